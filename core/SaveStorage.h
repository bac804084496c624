#pragma once
// Moves the save files between memory and the device: loads the best of the local files and the
// cloud copy, writes through a verified temporary file with a backup, drops overtaken writes,
// reports failures, and uploads the main save to the cloud at most every 30 seconds.

#include "core/Localization.h"
#include "core/SaveData.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/Task.h"
#include "features/TournamentFeature.h"
#include "ui/MessagePopup.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Keldrin {

class SaveStorage {
public:
    static constexpr double AndroidCloudSavePeriod = 30.0;

    struct SaveSnapshot {
        std::vector<uint8_t> Data;   // The whole scrambled main file
        int32_t Progress = 0;        // Floors over all locations
        int64_t Generation = 0;
    };

    SaveStorage(Localization& localization, MessagePopup& messages);   // On the real file system
    // On other files (a fake in tests); not a constructor, so the container keeps to the one above.
    static std::unique_ptr<SaveStorage> Make(Localization& localization, MessagePopup& messages,
        Engine::FileSystem& files);
    ~SaveStorage();                                          // Disposes; waits for a background write in progress
    SaveStorage(const SaveStorage&) = delete;
    SaveStorage& operator=(const SaveStorage&) = delete;

    void Dispose();                                          // Stops listening to cloud downloads
    std::optional<SaveData> Load();                          // None means a new game
    void Save(const SaveData& settings);                     // Snapshot, write and outcome on the calling (main) thread
    Engine::Task<void> SaveAsync(const SaveData& settings);  // Snapshot now, write on a pool thread, outcome on the main thread
    void SaveTournament(const TournamentFeature::Tournament& tournament);
    Engine::Task<void> SaveTournamentAsync(const TournamentFeature::Tournament& tournament);
    std::optional<TournamentFeature::Tournament> LoadTournament();
    std::optional<std::string> ReadSavingAsBase64();         // The stored (scrambled) main file in Base64, none without one

    Engine::Event<const SaveData&> CloudSaveLoaded;          // A cloud copy that arrived after Load

    // The file step of every save: temporary file, flush, read-back check, backup, atomic replace
    // (or a plain copy when the replace fails). Call under _fileLock; the bench calls it directly.
    void WriteAtomically(const std::vector<uint8_t>& data, const std::string& tempPath, const std::string& path,
        const std::string* backupPath);

    // Tests: runs on the writing thread with the write's generation just before it takes _fileLock.
    void SetBeforeFileLockHook(std::function<void(int64_t generation)> hook) { _beforeFileLock = std::move(hook); }

private:
    SaveStorage(Localization& localization, MessagePopup& messages, Engine::FileSystem& files);
    static int32_t CountFloors(const SaveData& save);
    std::optional<SaveData> LoadLocal();
    void KeepCorruptedCopy(const std::string& path);
    void OnCloudSaveDownloaded();
    std::optional<SaveSnapshot> CreateSnapshot(const SaveData& settings);
    std::exception_ptr WriteSaving(const SaveSnapshot& snapshot);
    void OnSavingWritten(const SaveSnapshot& snapshot, std::exception_ptr error);
    void SendToCloud(const SaveSnapshot& snapshot);
    void HandleWriteError(std::exception_ptr e, const char* point);
    static bool IsDiskFull(std::exception_ptr e);
    std::exception_ptr WriteTournament(const std::vector<uint8_t>& data, int64_t generation);
    void BeginBackground();
    void EndBackground();
    std::string Text(std::string_view key) const;

    Localization& _localization;
    MessagePopup& _messages;
    Engine::FileSystem& _files;
    std::mutex _fileLock;
    int64_t _lastSnapshotGeneration = 0;
    // Changed under _fileLock; the main thread reads it without the lock to tell whether a snapshot
    // is still the newest on disk, so an outcome never waits for another write in progress.
    std::atomic<int64_t> _lastWrittenGeneration{0};
    int64_t _lastWrittenTournamentGeneration = 0;            // Under _fileLock
    float _lastCloudSaveTime;
    bool _isDiskFullAlertShown = false;
    bool _isCloudUploadHeld = false;

    Engine::EventHandle _downloadHandle;
    std::function<void(int64_t)> _beforeFileLock;
    int _backgroundWrites = 0;                               // Under _fileLock: pool writes not yet finished
    std::condition_variable _backgroundDone;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // Main thread: continuations after disposal do nothing
};

} // namespace Keldrin
