#include "services/PlatformsFeatures.h"

#include "engine/Log.h"

namespace Keldrin {
namespace {

GamesService*& CurrentService() {
    static GamesService* service = nullptr;
    return service;
}

} // namespace

void PlatformsFeatures::SetGamesService(GamesService* service) { CurrentService() = service; }

GamesService* PlatformsFeatures::Service() { return CurrentService(); }

void PlatformsFeatures::GetCloudSave(const std::string& filePath, const std::string& key) {
    if (GamesService* service = CurrentService()) {
        service->GetCloudSave(filePath, key);
    }
}

void PlatformsFeatures::SendCloudSave(std::span<const uint8_t> data, const std::string& key, int32_t progress) {
    if (GamesService* service = CurrentService()) {
        service->SendCloudSave(data, key, progress);
    }
}

namespace {
int& ReviewRequestCount() {
    static int count = 0;
    return count;
}
} // namespace

void PlatformsFeatures::RequestReview() {
    ++ReviewRequestCount();
    Engine::Log::Info("[PlatformsFeatures] In-app review requested");
}

int PlatformsFeatures::ReviewRequests() { return ReviewRequestCount(); }

} // namespace Keldrin
