#pragma once
// Files of the persistent data folder: exists, length, read, write, flush to the device, rename,
// copy and delete, with operating-system errors sorted into the few kinds callers act on.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// What went wrong with a file, as far as a caller can act on it.
enum class FileErrorKind { NotFound, DiskFull, CrossDevice, Io };

// A failed file operation; the message names the operation and the path.
class FileError : public std::runtime_error {
public:
    FileError(FileErrorKind kind, int error, const std::string& message);
    FileErrorKind Kind() const { return _kind; }           // The sorted kind
    int Errno() const { return _errno; }                   // The operating system's code, 0 when none
    static const char* KindName(FileErrorKind kind);

private:
    FileErrorKind _kind;
    int _errno;
};

FileErrorKind FileErrorKindFromErrno(int error);           // ENOENT/ENOTDIR: NotFound; ENOSPC/EDQUOT: DiskFull; EXDEV: CrossDevice; else Io
[[noreturn]] void ThrowFileError(int error, const std::string& operation, const std::string& path);

// The file operations the game uses; a fault-injecting fake stands in for it in tests.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool Exists(const std::string& path) = 0;                                   // A regular file is there
    virtual int64_t Length(const std::string& path) = 0;                                // Size in bytes
    virtual std::vector<uint8_t> ReadAll(const std::string& path) = 0;                  // Every byte of the file
    virtual void Write(const std::string& path, std::span<const uint8_t> data) = 0;     // Creates or truncates, writes all, closes
    virtual void SyncFile(const std::string& path) = 0;                                 // Flushes the file's data to the device
    virtual void SyncDirectory(const std::string& path) = 0;                            // Flushes a folder's entries (renames, new files)
    virtual void Rename(const std::string& from, const std::string& to) = 0;            // Atomically replaces `to`
    virtual void Copy(const std::string& from, const std::string& to) = 0;              // Overwrites `to` with `from`'s bytes, flushed
    virtual bool Delete(const std::string& path) = 0;                                   // Removes the file; false when it was not there
    virtual void CreateDirectories(const std::string& path) = 0;                        // Makes a folder and its parents
};

// The real file system through POSIX calls.
class LocalFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    int64_t Length(const std::string& path) override;
    std::vector<uint8_t> ReadAll(const std::string& path) override;
    void Write(const std::string& path, std::span<const uint8_t> data) override;
    void SyncFile(const std::string& path) override;
    void SyncDirectory(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Copy(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& path) override;
    void CreateDirectories(const std::string& path) override;

    static LocalFileSystem& Shared();                      // One instance for callers without their own
};

std::string ParentDirectory(const std::string& path);      // The folder part of a path, "." when none
std::string FileName(const std::string& path);             // The name part of a path

} // namespace Engine
