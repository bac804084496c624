/*
 * Writes events to a file once ready and holds them in _queue until then.
 */
#include "services/AnalyticsBackend.h"

namespace Keldrin {

void AnalyticsBackend::SetReady() {
    // A second call must not write another ready line.
    if (_ready) {
        return;
    }
    _ready = true;
    Record({{"type", "ready"}});
    std::vector<Engine::Json> waiting;
    // Empties _queue, so no waiting event is written twice.
    waiting.swap(_queue);
    for (Engine::Json& event : waiting) {
        _file.Append(event);
    }
}

void AnalyticsBackend::Send(std::string_view event, Engine::Json parameters) {
    Engine::Json record = {{"type", "event"}, {"event", event}, {"parameters", std::move(parameters)}};
    if (_ready) {
        _file.Append(record);
    } else {
        _queue.push_back(std::move(record));
    }
}

void AnalyticsBackend::Record(Engine::Json record) { _file.Append(record); }

} // namespace Keldrin
