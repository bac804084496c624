#include "services/PlatformsFeatures.h"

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

} // namespace Keldrin
