#include "services/CrashReporter.h"

namespace Keldrin {

void CrashReporter::RecordException(std::string_view type, std::string_view message) {
    WriteKeys();
    ++_reports;
    _file.Append({{"type", "non_fatal"}, {"exception", type}, {"message", message}});
}

void CrashReporter::Log(std::string_view line) {
    WriteKeys();
    _file.Append({{"type", "log"}, {"line", line}});
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    _keysChanged = true;
    for (Key& k : _keys) {
        if (k.name == key) {
            k.value.assign(value);
            k.changed = true;
            return;
        }
    }
    _keys.push_back({std::string(key), std::string(value), true});
}

std::optional<std::string> CrashReporter::CustomKey(std::string_view key) const {
    for (const Key& k : _keys) {
        if (k.name == key) {
            return k.value;
        }
    }
    return std::nullopt;
}

void CrashReporter::WriteKeys() {
    if (!_keysChanged) {
        return;
    }
    _keysChanged = false;
    for (Key& k : _keys) {
        if (k.changed) {
            k.changed = false;
            _file.Append({{"type", "key"}, {"key", k.name}, {"value", k.value}});
        }
    }
}

} // namespace Keldrin
