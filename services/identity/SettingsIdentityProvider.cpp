#include "services/identity/SettingsIdentityProvider.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace Keldrin::Identity {

namespace {
// A version-4 UUID from the system's entropy.
std::string NewIdentifier() {
    std::random_device device;
    std::uniform_int_distribution<uint32_t> word;
    uint32_t w[4] = {word(device), word(device), word(device), word(device)};
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
        w[2] & 0xFFFFu, w[3]);
    return text;
}
} // namespace

void SettingsIdentityProvider::GetAppId(SuccessCallback onSuccess, ErrorCallback onError) {
    std::string id = _settings->GetString(Key);
    if (id.empty()) {
        id = NewIdentifier();
        if (!_settings->SetString(Key, id)) {
            // An id that is not kept would change every run: better no id than a wandering one.
            onError("Couldn't store the identity in " + _settings->Name());
            return;
        }
    }
    onSuccess(id);
}

} // namespace Keldrin::Identity
