/*
 * Routes file operations through Enter, which counts the call, runs the test's hook and throws if
 * a fault is due; otherwise the wrapped file system does the work. Write adds two behaviours of
 * its own: a failed write still stores half the data, and a corrupted one succeeds with a changed
 * byte. Fault plans, counters and the hook share one mutex, so tests can set them while other
 * threads make calls.
 */
#include "engine/FaultyFileSystem.h"

#include <cerrno>

namespace Engine {
namespace {

// ThrowFileError takes an errno and sorts it again, so each code here must map back to the kind it
// came from: DiskFull gives ENOSPC, which sorts to DiskFull.
int ErrnoFor(FileErrorKind kind) {
    switch (kind) {
    case FileErrorKind::NotFound: return ENOENT;
    case FileErrorKind::DiskFull: return ENOSPC;
    case FileErrorKind::CrossDevice: return EXDEV;
    case FileErrorKind::Io: return EIO;
    }
    return EIO;
}

// The words complete the "Couldn't ..." message of ThrowFileError, so an injected read failure
// starts with: Couldn't read (injected).
const char* OpName(FileOp op) {
    switch (op) {
    case FileOp::Exists: return "check";
    case FileOp::Length: return "get the length of";
    case FileOp::ReadAll: return "read";
    case FileOp::Write: return "write";
    case FileOp::SyncFile: return "flush";
    case FileOp::SyncDirectory: return "flush the folder";
    case FileOp::Rename: return "rename";
    case FileOp::Copy: return "copy";
    case FileOp::Delete: return "delete";
    case FileOp::CreateDirectories: return "create the folder";
    case FileOp::Count: break;
    }
    return "?";
}

} // namespace

FaultyFileSystem::FaultyFileSystem(FileSystem& inner) : _inner(inner) {}

void FaultyFileSystem::FailNext(FileOp op, FileErrorKind kind, int times, int skip) {
    std::lock_guard lock(_mutex);
    // Replaces any earlier plan for this operation rather than adding to it; times = 0 cancels it.
    _faults[static_cast<size_t>(op)] = Fault{skip, times, kind};
}

void FaultyFileSystem::CorruptNextWrites(int times) {
    std::lock_guard lock(_mutex);
    _corruptWrites = times;
}

void FaultyFileSystem::OnCall(std::function<void(FileOp, const std::string&)> hook) {
    std::lock_guard lock(_mutex);
    _hook = std::move(hook);
}

int FaultyFileSystem::Calls(FileOp op) const {
    std::lock_guard lock(_mutex);
    return _calls[static_cast<size_t>(op)];
}

void FaultyFileSystem::Reset() {
    std::lock_guard lock(_mutex);
    _faults = {};
    _calls = {};
    _corruptWrites = 0;
    _hook = nullptr;
}

// With skip 1 and times 2, the first call passes, the second and third fail and the fourth passes.
// Failing calls are counted too.
void FaultyFileSystem::Enter(FileOp op, const std::string& path) {
    std::function<void(FileOp, const std::string&)> hook;
    bool fail = false;
    FileErrorKind kind = FileErrorKind::Io;
    {
        std::lock_guard lock(_mutex);
        ++_calls[static_cast<size_t>(op)];
        // The copy stays callable even if OnCall or Reset replaces the hook while it runs.
        hook = _hook;
        Fault& f = _faults[static_cast<size_t>(op)];
        if (f.skip > 0) {
            --f.skip;
        } else if (f.times > 0) {
            --f.times;
            fail = true;
            kind = f.kind;
        }
    }
    // The hook runs outside the lock: a barrier in it may wait for another thread's call.
    if (hook) {
        hook(op, path);
    }
    if (fail) {
        ThrowFileError(ErrnoFor(kind), std::string(OpName(op)) + " (injected)", path);
    }
}

bool FaultyFileSystem::Exists(const std::string& path) {
    Enter(FileOp::Exists, path);
    return _inner.Exists(path);
}

int64_t FaultyFileSystem::Length(const std::string& path) {
    Enter(FileOp::Length, path);
    return _inner.Length(path);
}

std::vector<uint8_t> FaultyFileSystem::ReadAll(const std::string& path) {
    Enter(FileOp::ReadAll, path);
    return _inner.ReadAll(path);
}

// An injected failure of 5 bytes stores the first 2 and rethrows. It leaves before the corruption
// count is touched, so that count is spent only on writes that get past Enter.
void FaultyFileSystem::Write(const std::string& path, std::span<const uint8_t> data) {
    try {
        Enter(FileOp::Write, path);
    } catch (const FileError&) {
        // A failed write leaves a partial file behind, as a full disk does.
        _inner.Write(path, data.first(data.size() / 2));
        throw;
    }
    bool corrupt = false;
    {
        std::lock_guard lock(_mutex);
        if (_corruptWrites > 0) {
            --_corruptWrites;
            corrupt = true;
        }
    }
    // An empty write has no byte to flip, yet it has already used up one of the planned
    // corruptions.
    if (corrupt && !data.empty()) {
        std::vector<uint8_t> copy(data.begin(), data.end());
        // Flips one bit of the middle byte, index 5 of 10. The length stays the same, so only a
        // check of the contents can notice.
        copy[copy.size() / 2] ^= 0x40;
        _inner.Write(path, copy);
        return;
    }
    _inner.Write(path, data);
}

void FaultyFileSystem::SyncFile(const std::string& path) {
    Enter(FileOp::SyncFile, path);
    _inner.SyncFile(path);
}

void FaultyFileSystem::SyncDirectory(const std::string& path) {
    Enter(FileOp::SyncDirectory, path);
    _inner.SyncDirectory(path);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    // The hook and the injected error see the source path only; Copy does the same.
    Enter(FileOp::Rename, from);
    _inner.Rename(from, to);
}

void FaultyFileSystem::Copy(const std::string& from, const std::string& to) {
    Enter(FileOp::Copy, from);
    _inner.Copy(from, to);
}

bool FaultyFileSystem::Delete(const std::string& path) {
    Enter(FileOp::Delete, path);
    return _inner.Delete(path);
}

void FaultyFileSystem::CreateDirectories(const std::string& path) {
    Enter(FileOp::CreateDirectories, path);
    _inner.CreateDirectories(path);
}

} // namespace Engine
