/*
 * Implements the file operations over POSIX calls and reports failures as FileError, with the
 * errno kept and sorted into a kind. Descriptors are held by Fd, so an exception midway still
 * closes them. Write leaves its data unflushed: a caller that needs it to survive a power cut
 * calls SyncFile, and SyncDirectory on the parent folder after creating or renaming a file. Copy
 * flushes the new file's bytes itself.
 */
#include "engine/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

// Closes a descriptor when it leaves scope; errors of the close are reported by Close().
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    // Two owners of one descriptor would close it twice, and the second close could hit a file
    // opened since under the same number.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    int Close() {
        int rc = ::close(_fd);
        // Given up even when close fails, so the destructor does not close the number again.
        _fd = -1;
        return rc;
    }

private:
    int _fd;
};

// A signal can interrupt open, which is then simply retried. O_CLOEXEC keeps the descriptor out of
// programs started by exec; the mode 0644 matters only when O_CREAT makes a new file, and the
// umask still applies.
int OpenOrThrow(const std::string& path, int flags, const char* operation) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        ThrowFileError(errno, operation, path);
    }
    return fd;
}

// write may accept fewer bytes than asked: if it takes 6 of 10, the next call starts at offset 6
// with 4 left. Empty data makes no call at all.
void WriteAllOrThrow(int fd, std::span<const uint8_t> data, const std::string& path) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFileError(errno, "write", path);
        }
        done += static_cast<size_t>(n);
    }
}

void SyncOrThrow(int fd, const std::string& path, const char* operation) {
    if (::fsync(fd) != 0) {
        ThrowFileError(errno, operation, path);
    }
}

// EINTR is not treated as a failure, and the close is not repeated because Fd has already dropped
// the number.
void CloseOrThrow(Fd& fd, const std::string& path) {
    // A delayed write error (NFS, quota) can surface only here.
    if (fd.Close() != 0 && errno != EINTR) {
        ThrowFileError(errno, "close", path);
    }
}

} // namespace

FileError::FileError(FileErrorKind kind, int error, const std::string& message)
    : std::runtime_error(message), _kind(kind), _errno(error) {}

const char* FileError::KindName(FileErrorKind kind) {
    switch (kind) {
    case FileErrorKind::NotFound: return "not found";
    case FileErrorKind::DiskFull: return "disk full";
    case FileErrorKind::CrossDevice: return "cross-device";
    case FileErrorKind::Io: return "I/O error";
    }
    return "?";
}

FileErrorKind FileErrorKindFromErrno(int error) {
    switch (error) {
    case ENOENT:
    // A parent in the path that is not a folder means the file cannot be there, so it counts as
    // missing.
    case ENOTDIR: return FileErrorKind::NotFound;
    case ENOSPC:
    case EDQUOT: return FileErrorKind::DiskFull;
    case EXDEV: return FileErrorKind::CrossDevice;
    default: return FileErrorKind::Io;
    }
}

void ThrowFileError(int error, const std::string& operation, const std::string& path) {
    throw FileError(FileErrorKindFromErrno(error), error,
        "Couldn't " + operation + " \"" + path + "\": " + std::strerror(error));
}

// stat follows symbolic links, so a link to a regular file counts. A folder gives false, and so
// does any failure of stat, such as a parent that may not be searched; nothing is thrown.
bool LocalFileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t LocalFileSystem::Length(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        ThrowFileError(errno, "get the length of", path);
    }
    return static_cast<int64_t>(st.st_size);
}

std::vector<uint8_t> LocalFileSystem::ReadAll(const std::string& path) {
    Fd fd(OpenOrThrow(path, O_RDONLY, "open"));
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        ThrowFileError(errno, "read", path);
    }
    std::vector<uint8_t> bytes;
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that has grown since, or reports size 0, is still read to its end.
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFileError(errno, "read", path);
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

void LocalFileSystem::Write(const std::string& path, std::span<const uint8_t> data) {
    // O_TRUNC empties an existing file before the first byte is written, so a failure after this
    // leaves it empty or short. To keep the old contents until the new ones are complete, write to
    // another name and Rename.
    Fd fd(OpenOrThrow(path, O_WRONLY | O_CREAT | O_TRUNC, "create"));
    WriteAllOrThrow(fd.Get(), data, path);
    CloseOrThrow(fd, path);
}

void LocalFileSystem::SyncFile(const std::string& path) {
    // A read-only descriptor is enough: fsync flushes the file's data, including what was written
    // through descriptors closed earlier.
    Fd fd(OpenOrThrow(path, O_RDONLY, "open"));
    SyncOrThrow(fd.Get(), path, "flush");
}

void LocalFileSystem::SyncDirectory(const std::string& path) {
    Fd fd(OpenOrThrow(path, O_RDONLY | O_DIRECTORY, "open the folder"));
    SyncOrThrow(fd.Get(), path, "flush the folder");
}

void LocalFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        ThrowFileError(errno, "rename to \"" + to + "\"", from);
    }
}

void LocalFileSystem::Copy(const std::string& from, const std::string& to) {
    // Reading the source first means a missing or unreadable one throws before the destination is
    // truncated. The whole file is held in memory meanwhile.
    std::vector<uint8_t> bytes = ReadAll(from);
    Fd fd(OpenOrThrow(to, O_WRONLY | O_CREAT | O_TRUNC, "create"));
    WriteAllOrThrow(fd.Get(), bytes, to);
    SyncOrThrow(fd.Get(), to, "flush");
    CloseOrThrow(fd, to);
}

bool LocalFileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) {
        return true;
    }
    if (errno == ENOENT) {
        return false;
    }
    ThrowFileError(errno, "delete", path);
}

// Makes each prefix in turn: "a/b/c" gives "a", "a/b" and "a/b/c". For "/a" the first prefix is
// empty and is skipped.
void LocalFileSystem::CreateDirectories(const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::string partial;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        partial = path.substr(0, slash == std::string::npos ? path.size() : slash);
        start = slash == std::string::npos ? path.size() + 1 : slash + 1;
        if (partial.empty()) {
            continue;
        }
        // EEXIST is accepted because parents usually exist already and another thread may create
        // one at the same moment.
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            ThrowFileError(errno, "create the folder", partial);
        }
    }
    struct stat st {};
    // EEXIST is also what mkdir reports for a regular file of that name, so the final path must
    // prove to be a folder.
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        ThrowFileError(ENOTDIR, "create the folder", path);
    }
}

LocalFileSystem& LocalFileSystem::Shared() {
    static LocalFileSystem instance;
    return instance;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", so the result can be opened as a
// folder.
std::string ParentDirectory(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// A path ending in a slash gives an empty name.
std::string FileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace Engine
