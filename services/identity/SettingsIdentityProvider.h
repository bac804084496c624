#pragma once
// The desktop's identity provider: a random identifier made on first use and kept in the settings
// store, so every run of this installation reports the same one.

#include "engine/SettingsStore.h"
#include "services/identity/IdentityProvider.h"

namespace Keldrin::Identity {

class SettingsIdentityProvider final : public IdentityProvider {
public:
    static constexpr const char* Key = "application_identity";

    explicit SettingsIdentityProvider(Engine::SettingsStore& settings) : _settings(&settings) {}

    void GetAppId(SuccessCallback onSuccess, ErrorCallback onError) override;

private:
    Engine::SettingsStore* _settings;
};

} // namespace Keldrin::Identity
