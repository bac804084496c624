/*
 * Serves key-value settings that pass through two stages: a fetch parses the file into a waiting
 * set, and activation moves that set into the one lookups read. A lookup tries the activated
 * values first and the defaults second, so fetched values stay invisible until activation.
 */
#include "services/LocalRemoteConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Keldrin {

namespace {

// Runs on a pool thread: the text of the file, or none when there is no file.
std::optional<std::string> ReadFile(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

Engine::Task<void> LocalRemoteConfig::SetDefaultsAsync(Engine::Json defaults) {
    _defaults = std::move(defaults);
    co_return;
}

Engine::Task<void> LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds) {
    auto self = shared_from_this();
    ++_fetches;
    _lastCacheExpiration = cacheExpirationSeconds;
    if (_delay > 0.0) {
        co_await Engine::Tasks::DelayRealtime(_delay);
    }
    // Copied before the thread switch, so the pool thread reads no member of the service.
    std::string path = _path;
    co_await Engine::Tasks::SwitchToThreadPool();
    std::optional<std::string> text = ReadFile(path);
    co_await Engine::Tasks::SwitchToMainThread();
    if (self->_failure) {
        throw std::runtime_error(*self->_failure);
    }
    // Without a file this empty object is stored, so the next activation still returns true and
    // clears the earlier active values.
    Engine::Json values = Engine::Json::object();
    if (text) {
        values = Engine::Resources::ParseJson(*text, path);
        if (!values.is_object()) {
            throw std::runtime_error(path + ": must be an object of key to value");
        }
    }
    self->_fetched = std::move(values);
}

Engine::Task<bool> LocalRemoteConfig::ActivateAsync() {
    if (!_fetched) {
        co_return false;
    }
    _active = std::move(*_fetched);
    // Emptied after the move, so a second activation returns false until another fetch succeeds.
    _fetched.reset();
    co_return true;
}

std::optional<Engine::Json> LocalRemoteConfig::GetValue(const std::string& key) const {
    if (_active.contains(key)) {
        return _active[key];
    }
    if (_defaults.contains(key)) {
        return _defaults[key];
    }
    return std::nullopt;
}

} // namespace Keldrin
