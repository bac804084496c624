#pragma once
// A file system for tests that passes calls to a real one and fails or corrupts chosen calls.

#include "engine/Files.h"

#include <array>
#include <functional>
#include <mutex>

namespace Engine {

enum class FileOp { Exists, Length, ReadAll, Write, SyncFile, SyncDirectory, Rename, Copy, Delete, CreateDirectories, Count };

class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner);

    void FailNext(FileOp op, FileErrorKind kind, int times = 1, int skip = 0); // Fails `times` calls after `skip` passing ones
    void CorruptNextWrites(int times = 1);                                     // The next writes store one flipped byte
    void OnCall(std::function<void(FileOp op, const std::string& path)> hook); // Runs before every call (barriers in tests)
    int Calls(FileOp op) const;                                                // Calls of an operation so far
    void Reset();                                                              // No faults, counts at zero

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

private:
    struct Fault {
        int skip = 0;
        int times = 0;
        FileErrorKind kind = FileErrorKind::Io;
    };
    void Enter(FileOp op, const std::string& path);  // Counts, runs the hook, throws an injected fault

    FileSystem& _inner;
    mutable std::mutex _mutex;
    std::array<Fault, static_cast<size_t>(FileOp::Count)> _faults{};
    std::array<int, static_cast<size_t>(FileOp::Count)> _calls{};
    int _corruptWrites = 0;
    std::function<void(FileOp, const std::string&)> _hook;
};

} // namespace Engine
