/*
 * Loads the best available save and writes new ones, on the calling thread or on a pool thread. A
 * save is first encoded into a numbered snapshot, then written under one file lock that skips
 * snapshots older than the last one written, and finally reported back so that errors are shown
 * and the newest data goes to the cloud. Tournaments follow the same path without backup or
 * upload. The destructor waits for background writes, and an alive flag held by the coroutines
 * keeps them from touching a destroyed object.
 */
#include "core/SaveStorage.h"

#include "core/SaveFiles.h"
#include "core/SaveFormat.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/Analytics.h"
#include "services/PlatformsFeatures.h"

#include <limits>

namespace Keldrin {
namespace {

constexpr const char* Prefix = "[SaveStorage]";

// Standard Base64 with padding. Empty input gives an empty string.
std::string Base64(const std::vector<uint8_t>& bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three bytes, four characters each: 4 bytes need 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        out += Alphabet[v >> 18];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    // One byte left: its 8 bits fill two characters, the second padded with zero bits, so 0xFF
    // becomes "/w==".
    if (i + 1 == bytes.size()) {
        uint32_t v = uint32_t{bytes[i]} << 16;
        out += Alphabet[v >> 18];
        out += Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        // Two bytes left: 16 bits fill three characters and one '=' completes the group.
        uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8;
        out += Alphabet[v >> 18];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

void LogError(const std::exception& e) { Engine::Log::Exception(e, Prefix); }

// An exception_ptr can be inspected only by rethrowing it, and it must not be null. Anything not
// derived from std::exception has no text to log.
void LogError(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogError(ex);
    } catch (...) {
        Engine::Log::Error(std::string(Prefix) + " unknown exception");
    }
}

} // namespace

SaveStorage::SaveStorage(Localization& localization, MessagePopup& messages)
    : SaveStorage(localization, messages, Engine::LocalFileSystem::Shared()) {}

std::unique_ptr<SaveStorage> SaveStorage::Make(Localization& localization, MessagePopup& messages,
    Engine::FileSystem& files) {
    return std::unique_ptr<SaveStorage>(new SaveStorage(localization, messages, files));
}

// The lowest float as the last upload time lets the first upload pass the period test, whatever
// the clock says.
SaveStorage::SaveStorage(Localization& localization, MessagePopup& messages, Engine::FileSystem& files)
    : _localization(localization), _messages(messages), _files(files),
      _lastCloudSaveTime(std::numeric_limits<float>::lowest()) {
    // The handler captures this, so it must be removed before the object goes; Dispose does that.
    _downloadHandle = PlatformsFeatures::CloudSaveDownloaded.Add([this] { OnCloudSaveDownloaded(); });
}

// First no new download events, then no main-thread continuations, then a wait for pool writes
// that still use the lock and the file system. The wait cannot block itself by holding up the main
// thread, because the coroutines call EndBackground before they switch back to it.
SaveStorage::~SaveStorage() {
    Dispose();
    *_alive = false;
    std::unique_lock lock(_fileLock);
    _backgroundDone.wait(lock, [this] { return _backgroundWrites == 0; });
}

// May be called more than once: clearing the handle makes a later call, including the
// destructor's, do nothing.
void SaveStorage::Dispose() {
    if (_downloadHandle.Valid()) {
        PlatformsFeatures::CloudSaveDownloaded.Remove(_downloadHandle);
        _downloadHandle = {};
    }
}

int32_t SaveStorage::CountFloors(const SaveData& save) {
    uint32_t floors = 0;
    for (const LocationSettings& location : save.Locations) {
        floors += static_cast<uint32_t>(location.FloorsHistory.size());
    }
    return static_cast<int32_t>(floors);
}

// Reads the cloud and local saves independently, so damage to one does not stop the other from
// loading. An empty result means a new game.
std::optional<SaveData> SaveStorage::Load() {
    PlatformsFeatures::GetCloudSave(SaveFiles::Cloud(), SaveFiles::CloudKey);

    std::optional<SaveData> cloud;
    try {
        const std::string& path = SaveFiles::Cloud();
        if (_files.Exists(path)) {
            // An empty cloud file holds no save, so it is removed instead of being reported as
            // damaged.
            if (_files.Length(path) <= 0) {
                _files.Delete(path);
            } else {
                cloud = SaveFormat::Read(path, _files);
            }
        }
    } catch (const std::exception& e) {
        LogError(e);
        Analytics::LogCrashlytics("Couldn't load cloud save: " + Analytics::ExceptionText(e));
        cloud.reset();
    }

    std::optional<SaveData> local;
    try {
        local = LoadLocal();
    } catch (const std::exception& e) {
        LogError(e);
        Analytics::LogCrashlytics(std::string("All local savings are corrupted, ") +
            (cloud ? "loading the cloud one" : "starting a new game"));
        local.reset();
    }

    // With neither save at hand, a new game must not be uploaded over progress that may still
    // arrive from the cloud. OnCloudSaveDownloaded lifts the hold.
    _isCloudUploadHeld = !cloud && !local;
    if (cloud && local) {
        // The save with more floors wins and a tie goes to the local one: 120 against 120 keeps
        // local, while 121 in the cloud replaces it.
        return CountFloors(*cloud) > CountFloors(*local) ? std::move(cloud) : std::move(local);
    }
    return cloud ? std::move(cloud) : std::move(local);
}

// Returns the first readable file in the order main, temp, backup. Missing and empty files are
// skipped silently, so an empty result means there was nothing to read, while an exception means
// that what was there could not be read.
std::optional<SaveData> SaveStorage::LoadLocal() {
    std::exception_ptr lastError;
    for (const std::string* path : {&SaveFiles::Main(), &SaveFiles::Temp(), &SaveFiles::Backup()}) {
        try {
            if (!_files.Exists(*path) || _files.Length(*path) == 0) {
                continue;
            }
            return SaveFormat::Read(*path, _files);
        } catch (const std::exception& e) {
            LogError(e);
            Analytics::LogCrashlytics("Couldn't load saving " + Engine::FileName(*path) + ": " +
                Analytics::ExceptionText(e));
            // Later saves reuse these paths, so the damaged file is copied aside before that can
            // happen.
            KeepCorruptedCopy(*path);
            lastError = std::current_exception();
        }
    }
    if (lastError) {
        std::rethrow_exception(lastError);
    }
    return std::nullopt;
}

// A failed copy is only logged, so that LoadLocal can go on to the next file.
void SaveStorage::KeepCorruptedCopy(const std::string& path) {
    try {
        _files.Copy(path, path + ".corrupted");
    } catch (const std::exception& e) {
        LogError(e);
    }
}

void SaveStorage::OnCloudSaveDownloaded() {
    // Cleared before the early returns below, since the hold ends with the download event even if
    // it brought no usable save.
    _isCloudUploadHeld = false;
    try {
        // Without listeners there is nobody to receive the save, so the file is not read.
        if (CloudSaveLoaded.Empty()) {
            return;
        }
        const std::string& path = SaveFiles::Cloud();
        if (!_files.Exists(path)) {
            return;
        }
        if (_files.Length(path) == 0) {
            _files.Delete(path);
            return;
        }
        SaveData save = SaveFormat::Read(path, _files);
        CloudSaveLoaded.Raise(save);
    } catch (const std::exception& e) {
        LogError(e);
        Analytics::LogCrashlytics(Analytics::ExceptionText(e));
        Analytics::SendCrash(e);
    }
}

// Encodes at once, so later changes to the settings cannot reach a write that is still waiting on
// a pool thread.
std::optional<SaveStorage::SaveSnapshot> SaveStorage::CreateSnapshot(const SaveData& settings) {
    try {
        SaveSnapshot snapshot;
        snapshot.Data = SaveFormat::Write(settings, snapshot.Progress);
        // Numbered only after encoding succeeds. Tournaments draw from the same counter, so the
        // numbers of main saves rise but may have gaps.
        snapshot.Generation = ++_lastSnapshotGeneration;
        return snapshot;
    } catch (const std::exception& e) {
        LogError(e);
        Analytics::SendCrash(e);
        return std::nullopt;
    }
}

// Errors are returned, not thrown, so SaveAsync can carry them from the pool thread to the main
// thread.
std::exception_ptr SaveStorage::WriteSaving(const SaveSnapshot& snapshot) {
    if (_beforeFileLock) {
        _beforeFileLock(snapshot.Generation);
    }
    std::lock_guard lock(_fileLock);
    // Pool threads may take the lock out of order. If generation 4 is written first, 3 is skipped
    // when its turn comes and reported without an error.
    if (_lastWrittenGeneration >= snapshot.Generation) {
        return nullptr;
    }
    try {
        WriteAtomically(snapshot.Data, SaveFiles::Temp(), SaveFiles::Main(), &SaveFiles::Backup());
        // Set only after success, so a failed write does not block other snapshots.
        _lastWrittenGeneration = snapshot.Generation;
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// Both callers hold _fileLock, which keeps two writes from sharing the temp file. The new data is
// complete and checked there before the old save is touched.
void SaveStorage::WriteAtomically(const std::vector<uint8_t>& data, const std::string& tempPath,
    const std::string& path, const std::string* backupPath) {
    const std::string folder = Engine::ParentDirectory(path);
    _files.Write(tempPath, data);
    _files.SyncFile(tempPath);
    // Reading the file back catches a bad write while the previous save is still in place.
    if (_files.ReadAll(tempPath) != data) {
        throw Engine::FileError(Engine::FileErrorKind::Io, 0,
            "Saving verification failed: written data differs from the snapshot");
    }
    if (!_files.Exists(path)) {
        _files.Rename(tempPath, path);
        // Without this a crash could lose the rename.
        _files.SyncDirectory(folder);
        return;
    }
    // Copied before the rename, which replaces the old save.
    if (backupPath) {
        _files.Copy(path, *backupPath);
    }
    try {
        _files.Rename(tempPath, path);
    } catch (const Engine::FileError& e) {
        Engine::Log::Warning(std::string(Prefix) + " File.Replace failed, falling back to copy: " + e.what());
        // The copy rewrites the save in place and may break off midway. The temp file stays
        // behind, so for the main save LoadLocal still finds a whole version there.
        _files.Copy(tempPath, path);
        return;
    }
    _files.SyncDirectory(folder);
}

void SaveStorage::OnSavingWritten(const SaveSnapshot& snapshot, std::exception_ptr error) {
    if (error) {
        HandleWriteError(error, "persistent_manager.save");
        return;
    }
    // A snapshot overtaken by a newer write, whether skipped or written before it, is older than
    // what is on disk: uploading it would send stale progress (the newer write's outcome uploads).
    if (_isCloudUploadHeld || _lastWrittenGeneration != snapshot.Generation) {
        return;
    }
    double now = Engine::Time::RealtimeSinceStartup();
    if (now - static_cast<double>(_lastCloudSaveTime) > AndroidCloudSavePeriod) {
        // A save within the period is not queued for upload; the first one after it sends its own,
        // newer data.
        _lastCloudSaveTime = static_cast<float>(now);
        SendToCloud(snapshot);
    }
}

void SaveStorage::SendToCloud(const SaveSnapshot& snapshot) {
    // The verified snapshot, not the file: a fall-back copy on a pool thread may be rewriting it.
    PlatformsFeatures::SendCloudSave(snapshot.Data, SaveFiles::CloudKey, snapshot.Progress);
}

bool SaveStorage::IsDiskFull(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const Engine::FileError& fe) {
        return fe.Kind() == Engine::FileErrorKind::DiskFull;
    } catch (...) {
        return false;
    }
}

// Falls back to the key, so an alert can still be shown when the lookup throws.
std::string SaveStorage::Text(std::string_view key) const {
    try {
        return _localization[key];
    } catch (const std::exception& e) {
        LogError(e);
        return std::string(key);
    }
}

void SaveStorage::HandleWriteError(std::exception_ptr e, const char* point) {
    if (IsDiskFull(e)) {
        // Saves recur, so a full disk is announced once and later failures of this kind return
        // quietly.
        if (_isDiskFullAlertShown) {
            return;
        }
        _isDiskFullAlertShown = true;
        _messages.Show(Text("disk_full"), Text("not_enough_space"));
        return;
    }
    LogError(e);
    Analytics::LogCrashlytics(point);
    Analytics::SendCrash(e);
}

// Shares the lock with main saves but compares against its own last generation, so a newer main
// save does not cause a tournament to be skipped.
std::exception_ptr SaveStorage::WriteTournament(const std::vector<uint8_t>& data, int64_t generation) {
    if (_beforeFileLock) {
        _beforeFileLock(generation);
    }
    std::lock_guard lock(_fileLock);
    if (_lastWrittenTournamentGeneration >= generation) {
        return nullptr;
    }
    try {
        WriteAtomically(data, SaveFiles::TempTournament(), SaveFiles::Tournament(), nullptr);
        _lastWrittenTournamentGeneration = generation;
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// Called before the switch to the pool, so the destructor counts a write that has not started yet.
void SaveStorage::BeginBackground() {
    std::lock_guard lock(_fileLock);
    ++_backgroundWrites;
}

void SaveStorage::EndBackground() {
    // Notified under the lock: the destructor may free the condition variable as soon as it is released.
    std::lock_guard lock(_fileLock);
    --_backgroundWrites;
    _backgroundDone.notify_all();
}

void SaveStorage::Save(const SaveData& settings) {
    std::optional<SaveSnapshot> snapshot = CreateSnapshot(settings);
    if (!snapshot) {
        return;
    }
    // The write finishes before OnSavingWritten is entered. It may overtake a queued SaveAsync,
    // whose older snapshot is then skipped.
    OnSavingWritten(*snapshot, WriteSaving(*snapshot));
}

Engine::Task<void> SaveStorage::SaveAsync(const SaveData& settings) {
    std::optional<SaveSnapshot> snapshot = CreateSnapshot(settings);
    if (!snapshot) {
        co_return;
    }
    // A copy of the shared pointer lives in the coroutine, so the flag can be read after the
    // object is gone.
    std::shared_ptr<bool> alive = _alive;
    BeginBackground();
    co_await Engine::Tasks::SwitchToThreadPool();
    std::exception_ptr error = WriteSaving(*snapshot);
    // The last use of the object on the pool thread: once the count reaches zero the destructor
    // may finish.
    EndBackground();
    co_await Engine::Tasks::SwitchToMainThread();
    if (*alive) {
        OnSavingWritten(*snapshot, error);
    }
}

// An encoding failure leaves before a generation is taken. The outer try also catches what the
// error handling itself may throw.
void SaveStorage::SaveTournament(const TournamentFeature::Tournament& tournament) {
    try {
        std::vector<uint8_t> data;
        try {
            data = SaveFormat::WriteTournament(tournament);
        } catch (const std::exception& e) {
            LogError(e);
            Analytics::SendCrash(e);
            return;
        }
        int64_t generation = ++_lastSnapshotGeneration;
        if (std::exception_ptr error = WriteTournament(data, generation)) {
            HandleWriteError(error, "persistent_manager.save_tournament");
        }
    } catch (const std::exception& e) {
        LogError(e);
        Analytics::SendCrash(e);
    }
}

Engine::Task<void> SaveStorage::SaveTournamentAsync(const TournamentFeature::Tournament& tournament) {
    std::vector<uint8_t> data;
    try {
        data = SaveFormat::WriteTournament(tournament);
    } catch (const std::exception& e) {
        LogError(e);
        Analytics::SendCrash(e);
        co_return;
    }
    int64_t generation = ++_lastSnapshotGeneration;
    std::shared_ptr<bool> alive = _alive;
    BeginBackground();
    co_await Engine::Tasks::SwitchToThreadPool();
    std::exception_ptr error = WriteTournament(data, generation);
    EndBackground();
    co_await Engine::Tasks::SwitchToMainThread();
    // Tournaments are not sent to the cloud, so only a failure needs handling here.
    if (*alive && error) {
        HandleWriteError(error, "persistent_manager.save_tournament");
    }
}

std::optional<TournamentFeature::Tournament> SaveStorage::LoadTournament() {
    try {
        return SaveFormat::ReadTournament(SaveFiles::Tournament(), _files);
    } catch (const Engine::FileError& e) {
        // No file simply means no tournament was saved, so it is not logged as an error.
        if (e.Kind() == Engine::FileErrorKind::NotFound) {
            return std::nullopt;
        }
        LogError(e);
        Analytics::LogCrashlytics("Couldn't load tournament saving: " + Analytics::ExceptionText(e));
    } catch (const std::exception& e) {
        LogError(e);
        Analytics::LogCrashlytics("Couldn't load tournament saving: " + Analytics::ExceptionText(e));
    }
    return std::nullopt;
}

std::optional<std::string> SaveStorage::ReadSavingAsBase64() {
    std::vector<uint8_t> bytes;
    {
        // The lock keeps the read from meeting a write in progress; the encoding needs only the
        // copied bytes and runs after it is released.
        std::lock_guard lock(_fileLock);
        if (!_files.Exists(SaveFiles::Main())) {
            return std::nullopt;
        }
        bytes = _files.ReadAll(SaveFiles::Main());
    }
    return Base64(bytes);
}

} // namespace Keldrin
