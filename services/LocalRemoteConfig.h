#pragma once
// The remote-configuration service as the desktop stands it in: a fetch reads a local JSON file on
// a pool thread, after a settable real-time delay or failing with a settable message. A missing
// file is a server without values; a malformed one is a failed fetch.

#include "services/IRemoteConfig.h"

#include <memory>
#include <optional>
#include <string>

namespace Keldrin {

// Always owned by a shared pointer: a running fetch keeps it alive.
class LocalRemoteConfig final : public IRemoteConfig, public std::enable_shared_from_this<LocalRemoteConfig> {
public:
    // An empty path is a server without values.
    explicit LocalRemoteConfig(std::string path = {}, double delaySeconds = 0.0, std::optional<std::string> failure = {})
        : _path(std::move(path)), _delay(delaySeconds), _failure(std::move(failure)) {}

    Engine::Task<void> SetDefaultsAsync(Engine::Json defaults) override;
    Engine::Task<void> FetchAsync(double cacheExpirationSeconds) override;
    Engine::Task<bool> ActivateAsync() override;
    std::optional<Engine::Json> GetValue(const std::string& key) const override;
    const std::string& Path() const { return _path; }
    int Fetches() const { return _fetches; }
    double LastCacheExpiration() const { return _lastCacheExpiration; }

private:
    std::string _path;
    double _delay;
    std::optional<std::string> _failure;
    Engine::Json _defaults = Engine::Json::object();
    std::optional<Engine::Json> _fetched;
    Engine::Json _active = Engine::Json::object();
    int _fetches = 0;
    double _lastCacheExpiration = -1.0;
};

} // namespace Keldrin
