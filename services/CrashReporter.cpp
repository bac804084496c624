#include "services/CrashReporter.h"

namespace Keldrin {

void CrashReporter::RecordException(std::string_view type, std::string_view message) {
    ++_reports;
    _file.Append({{"type", "non_fatal"}, {"exception", type}, {"message", message}});
}

void CrashReporter::Log(std::string_view line) { _file.Append({{"type", "log"}, {"line", line}}); }

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    _keys[std::string(key)] = std::string(value);
    _file.Append({{"type", "key"}, {"key", key}, {"value", value}});
}

} // namespace Keldrin
