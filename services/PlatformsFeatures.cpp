#include "services/PlatformsFeatures.h"

#include "core/SaveFiles.h"
#include "engine/Log.h"
#include "services/Leaderboards.h"

#include <memory>

namespace Keldrin {
namespace {

Engine::FileSystem*& Files() {
    static Engine::FileSystem* files = nullptr;
    return files;
}
Engine::FileSystem& FilesOrLocal() { return Files() ? *Files() : Engine::LocalFileSystem::Shared(); }

int& ReviewRequestCount() {
    static int count = 0;
    return count;
}

void WriteDownload(const std::string& filePath, const std::vector<uint8_t>& data) {
    Engine::FileSystem& files = FilesOrLocal();
    try {
        files.Write(filePath, data);
    } catch (const Engine::FileError& e) {
        Engine::Log::Warning(std::string("Couldn't write the cloud save: ") + e.what());
        try {
            files.Delete(filePath);
        } catch (const Engine::FileError&) {
            // Half a file is what is being removed; failing to remove it leaves nothing worse.
        }
        return;
    }
    PlatformsFeatures::CloudSaveDownloaded.Raise();
}

} // namespace

void PlatformsFeatures::SetFileSystem(Engine::FileSystem* files) { Files() = files; }

void PlatformsFeatures::PlayGamesLogged() {
    _isInitialized = true;
    GetCloudSave(SaveFiles::Cloud(), SaveFiles::CloudKey);
}

bool PlatformsFeatures::GetCloudSave(const std::string& filePath, const std::string& key) {
    IGamesPlatform* platform = Leaderboards::Platform();
    if (!_isInitialized || !platform) {
        return false;
    }
    platform->OpenSavedGame(key, [filePath, key](SavedGameStatus opened) {
        IGamesPlatform* signedIn = Leaderboards::Platform();
        if (opened != SavedGameStatus::Success || !signedIn) {
            return;
        }
        signedIn->ReadSavedGame(key, [filePath](SavedGameStatus read, std::vector<uint8_t> data) {
            Engine::Log::Info(std::string("Cloud Save Read: ") + SavedGameStatusName(read));
            if (read != SavedGameStatus::Success) {
                return;
            }
            // Only a completed read lets uploads start: after a failed one the cloud may hold a
            // richer copy than ours. An empty saved game is a read like any other.
            _isLoadChecked = true;
            WriteDownload(filePath, data);
        });
    });
    return false;
}

void PlatformsFeatures::SendCloudSave(std::span<const uint8_t> data, const std::string& key, int32_t progress) {
    IGamesPlatform* platform = Leaderboards::Platform();
    if (!_isInitialized || !_isLoadChecked || !platform) {
        return;
    }
    std::vector<uint8_t> bytes(data.begin(), data.end());
    platform->OpenSavedGame(key, [key, bytes = std::move(bytes), progress](SavedGameStatus opened) mutable {
        IGamesPlatform* signedIn = Leaderboards::Platform();
        if (opened != SavedGameStatus::Success || !signedIn) {
            return;
        }
        signedIn->CommitSavedGame(key, std::move(bytes), progress, [](SavedGameStatus written) {
            Engine::Log::Info(std::string("Cloud Save Written: ") + SavedGameStatusName(written));
        });
    });
}

Engine::Routine PlatformsFeatures::RequestReview() {
    ++ReviewRequestCount();
    Engine::Log::Info("[PlatformsFeatures] In-app review requested");
    IGamesPlatform* platform = Leaderboards::Platform();
    if (!platform) {
        co_return;
    }
    auto answer = std::make_shared<std::optional<std::optional<ReviewInfo>>>();
    platform->RequestReviewFlow([answer](std::optional<ReviewInfo> info) { *answer = std::move(info); });
    // A plain pointer: the frame's own `answer` keeps it alive, and the awaited temporary stays trivial.
    const auto* waited = answer.get();
    co_await Engine::WaitUntil{[waited] { return waited->has_value(); }};
    if (!**answer) {
        co_return;
    }
    _playReviewInfo = **answer;
    if (IGamesPlatform* now = Leaderboards::Platform()) {
        now->LaunchReviewFlow(*_playReviewInfo, [] { Engine::Log::Info("[PlatformsFeatures] In-app review flow ended"); });
    }
}

int PlatformsFeatures::ReviewRequests() { return ReviewRequestCount(); }

void PlatformsFeatures::Reset() {
    _isInitialized = false;
    _isLoadChecked = false;
    _playReviewInfo.reset();
    _routine = {};
}

} // namespace Keldrin
