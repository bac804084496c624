#pragma once
// The games platform's cloud save and in-app review. The save storage decides when to move bytes;
// this only moves them between a local file and the signed-in platform.

#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "services/IGamesPlatform.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace Keldrin {

class PlatformsFeatures {
public:
    static inline Engine::Event<> CloudSaveDownloaded;   // A downloaded cloud save was written to its file

    static void SetFileSystem(Engine::FileSystem* files);  // None: the local one
    static void PlayGamesLogged();                          // Every successful sign-in: downloads the cloud save
    // Downloads the saved game `key` into filePath when signed in; the answer comes later, so false always.
    static bool GetCloudSave(const std::string& filePath, const std::string& key);
    // Commits these bytes as the saved game `key`, only once signed in and a download was read.
    static void SendCloudSave(std::span<const uint8_t> data, const std::string& key, int32_t progress);
    // Requests a review flow as a routine and launches it as soon as its info arrives.
    template <typename Owner>
    static void ShowRequestReview(Owner& owner) {
        if constexpr (std::is_base_of_v<Engine::Component, Owner>) {
            _routine = Engine::StartRoutine(owner, RequestReview());
        } else {
            _routine = Engine::StartRoutine(RequestReview());
        }
    }
    static int ReviewRequests();                            // Requests made in this run
    static bool IsInitialized() { return _isInitialized; }
    static bool IsLoadChecked() { return _isLoadChecked; }
    static void Reset();                                    // Signed out, nothing read (a new run, tests)

private:
    static Engine::Routine RequestReview();

    static inline bool _isInitialized = false;
    static inline bool _isLoadChecked = false;
    static inline std::optional<ReviewInfo> _playReviewInfo;
    static inline Engine::RoutineHandle _routine;
};

} // namespace Keldrin
