#include "services/RemoteConfigLoader.h"

#include "engine/Log.h"
#include "services/InterstitialPolicy.h"

namespace Keldrin {

namespace {
Engine::Json& Values() {
    static Engine::Json values = Engine::Json::object();
    return values;
}
} // namespace

void RemoteConfigLoader::SetValues(Engine::Json values) { Values() = std::move(values); }

void RemoteConfigLoader::Start() {
    if (_fetched) {
        return;
    }
    _fetched = true;
    float cooldown = _policy->Cooldown();
    int firstLevel = _policy->FirstInterLevel();
    try {
        const Engine::Json& values = Values();
        if (values.contains("inter_cooldown")) {
            cooldown = values.at("inter_cooldown").get<float>();
        }
        if (values.contains("first_inter_level")) {
            firstLevel = values.at("first_inter_level").get<int>();
        }
    } catch (const std::exception& e) {
        // A wrong type keeps the defaults; the game plays on with them.
        Engine::Log::Exception(e, "[RemoteConfigLoader] Bad remote value:");
    }
    _policy->SetRemoteValues(cooldown, firstLevel);
    Engine::Log::Info("[RemoteConfigLoader] inter_cooldown=" + std::to_string(cooldown) + " first_inter_level=" + std::to_string(firstLevel));
}

} // namespace Keldrin
