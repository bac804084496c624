#pragma once
// Platform services facade; here the games service's cloud save.

#include "engine/Event.h"

#include <cstdint>
#include <span>
#include <string>

namespace Keldrin {

// The signed-in games service; none while the player is not signed in.
class GamesService {
public:
    virtual ~GamesService() = default;
    // Downloads the saved game `key` into filePath, then raises PlatformsFeatures::CloudSaveDownloaded on the main thread.
    virtual void GetCloudSave(const std::string& filePath, const std::string& key) = 0;
    // Commits these bytes as the saved game `key` with the played time set to progress minutes.
    virtual void SendCloudSave(std::span<const uint8_t> data, const std::string& key, int32_t progress) = 0;
};

class PlatformsFeatures {
public:
    static inline Engine::Event<> CloudSaveDownloaded;   // A downloaded cloud save was written to its file

    static void SetGamesService(GamesService* service);  // Signed in (a service) or out (none)
    static GamesService* Service();
    static void GetCloudSave(const std::string& filePath, const std::string& key);                    // Does nothing when signed out
    static void SendCloudSave(std::span<const uint8_t> data, const std::string& key, int32_t progress); // Does nothing when signed out
    // Starts the in-app store review request on that component; desktop: counted and logged.
    template <typename Owner>
    static void ShowRequestReview(Owner& owner) { (void)owner; RequestReview(); }
    static void RequestReview();
    static int ReviewRequests();                          // Requests made in this run
};

} // namespace Keldrin
