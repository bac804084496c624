#pragma once
// The attribution SDK as the desktop stands it in: start-up calls and ad-revenue records, written
// to its JSON-lines file.

#include "services/JsonLinesFile.h"

#include <map>
#include <string>
#include <string_view>

namespace Keldrin {

class AttributionSdk final {
public:
    explicit AttributionSdk(std::string path = {}) : _file(std::move(path)) {}

    // The keys are build settings: whether they were given is written, never the keys.
    void InitSdk(std::string_view devKey, std::string_view appId, const void* receiver);
    void SetCustomerUserId(std::string_view id);
    void SetIsDebug(bool debug);
    void StartSdk();
    void LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork, std::string_view currency,
        double revenue, const std::map<std::string, std::string>& additionalParameters);
    bool IsStarted() const { return _started; }
    const JsonLinesFile& File() const { return _file; }

private:
    JsonLinesFile _file;
    bool _started = false;
};

} // namespace Keldrin
