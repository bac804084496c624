#pragma once
// One analytics backend: events sent before it is ready wait in order and go out when it becomes ready.

#include "engine/Resources.h"
#include "services/JsonLinesFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

class AnalyticsBackend {
public:
    AnalyticsBackend(std::string name, std::string path) : _name(std::move(name)), _file(std::move(path)) {}
    virtual ~AnalyticsBackend() = default;

    const std::string& Name() const { return _name; }
    bool IsReady() const { return _ready; }
    void SetReady();                                                  // Sends the waiting events in order
    void Send(std::string_view event, Engine::Json parameters = Engine::Json::object());
    size_t QueuedEvents() const { return _queue.size(); }
    const JsonLinesFile& File() const { return _file; }

protected:
    void Record(Engine::Json record);                                 // A line of the backend's own (activation, switches)

private:
    std::string _name;
    JsonLinesFile _file;
    bool _ready = false;
    std::vector<Engine::Json> _queue;
};

} // namespace Keldrin
