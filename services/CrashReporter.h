#pragma once
// The crash-reporting service as the desktop stands it in: non-fatal reports, log lines and custom
// keys, written to its JSON-lines file.

#include "services/JsonLinesFile.h"

#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace Keldrin {

class CrashReporter {
public:
    explicit CrashReporter(std::string path = {}) : _file(std::move(path)) {}

    void RecordException(std::string_view type, std::string_view message);   // A non-fatal report
    void Log(std::string_view line);                                          // Kept with the next report
    void SetCustomKey(std::string_view key, std::string_view value);
    size_t Reports() const { return _reports; }
    const std::map<std::string, std::string, std::less<>>& CustomKeys() const { return _keys; }
    const JsonLinesFile& File() const { return _file; }

private:
    JsonLinesFile _file;
    size_t _reports = 0;
    std::map<std::string, std::string, std::less<>> _keys;
};

} // namespace Keldrin
