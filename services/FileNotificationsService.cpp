#include "services/FileNotificationsService.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Keldrin {

FileNotificationsService::FileNotificationsService(Engine::FileSystem& files, std::string path)
    : _files(&files), _path(std::move(path)) {
    try {
        if (_path.empty() || !_files->Exists(_path)) {
            return;
        }
        auto bytes = _files->ReadAll(_path);
        Engine::Json json = Engine::Resources::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), _path);
        for (const auto& entry : json.at("scheduled")) {
            _scheduled.push_back({entry.at("id").get<std::string>(), entry.at("title").get<std::string>(),
                entry.at("text").get<std::string>(), entry.at("delay").get<double>()});
        }
    } catch (const std::exception& e) {
        // A damaged list only loses reminders; start empty and write a sound one on the next change.
        Engine::Log::Warning(std::string("[FileNotificationsService] Ignoring ") + _path + ": " + e.what());
        _scheduled.clear();
    }
}

void FileNotificationsService::Schedule(const ScheduledNotification& notification) {
    _scheduled.push_back(notification);
    Write();
}

void FileNotificationsService::CancelAllScheduled() {
    _scheduled.clear();
    Write();
}

void FileNotificationsService::Write() {
    if (_path.empty()) {
        return;
    }
    Engine::Json list = Engine::Json::array();
    for (const auto& n : _scheduled) {
        list.push_back({{"id", n.Id}, {"title", n.Title}, {"text", n.Text}, {"delay", n.DelaySeconds}});
    }
    std::string text = Engine::Json{{"scheduled", list}}.dump(2);
    try {
        _files->Write(_path + ".tmp", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        _files->Rename(_path + ".tmp", _path);
    } catch (const Engine::FileError& e) {
        Engine::Log::Warning(std::string("[FileNotificationsService] ") + e.what());
    }
}

} // namespace Keldrin
