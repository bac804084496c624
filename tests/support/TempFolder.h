#pragma once
// A fresh folder under the system's temp folder, removed with everything in it at the end of a test.

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace TestSupport {

class TempFolder {
public:
    // In `base`, the system's temp folder unless told otherwise.
    explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        static std::atomic<int> counter{0};
        _path = base /
            ("keldrin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

} // namespace TestSupport
