#pragma once
// The crash-reporting service as the desktop stands it in: non-fatal reports, log lines and custom
// keys, written to its JSON-lines file. Keys travel with the next report or log line, as a real
// crash reporter sends them, and with the end of the run; setting one allocates nothing once its
// value has had that length before (a floor's recipe is set with every floor).

#include "services/JsonLinesFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

class CrashReporter {
public:
    explicit CrashReporter(std::string path = {}) : _file(std::move(path)) {}
    ~CrashReporter() { WriteKeys(); }
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    void RecordException(std::string_view type, std::string_view message);   // A non-fatal report
    void Log(std::string_view line);                                          // Kept with the next report
    void SetCustomKey(std::string_view key, std::string_view value);
    std::optional<std::string> CustomKey(std::string_view key) const;
    void WriteKeys();                                                         // The keys changed since last written
    size_t Reports() const { return _reports; }
    const JsonLinesFile& File() const { return _file; }

private:
    struct Key {
        std::string name;
        std::string value;
        bool changed = false;
    };

    JsonLinesFile _file;
    size_t _reports = 0;
    std::vector<Key> _keys;
    bool _keysChanged = false;
};

} // namespace Keldrin
