/*
 * Keeps the channel and the scheduled and displayed lists in memory, and saves them together
 * through Write after each change to any of them. The constructor reads the same format back and
 * sorts due notifications into the displayed list. Fire times are local seconds in memory and ISO
 * text in the file, converted by the LocalIsoText and ParseLocalIsoText pair. The id of an opened
 * notification and the permission count are not saved.
 */
#include "services/FileNotificationsService.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"

#include <cstdio>

namespace Keldrin {

namespace {
Engine::Json ToJson(const ScheduledNotification& n) {
    return {{"id", n.Id}, {"title", n.Title}, {"text", n.Text}, {"delay", n.DelaySeconds},
        {"fire_time", FileNotificationsService::LocalIsoText(n.FireTime)}, {"small_icon", n.SmallIcon},
        {"intent_data", n.IntentData}, {"accent_color", n.AccentColor}};
}

// The first five fields are required and throw when missing or of the wrong type; icon, intent
// data and accent colour may be absent. A throw here makes the constructor drop the whole list,
// not just this entry.
ScheduledNotification FromJson(const Engine::Json& j) {
    ScheduledNotification n;
    n.Id = j.at("id").get<std::string>();
    n.Title = j.at("title").get<std::string>();
    n.Text = j.at("text").get<std::string>();
    n.DelaySeconds = j.at("delay").get<double>();
    auto fire = FileNotificationsService::ParseLocalIsoText(j.at("fire_time").get<std::string>());
    if (!fire) {
        throw std::runtime_error("bad fire_time of " + n.Id);
    }
    n.FireTime = *fire;
    n.SmallIcon = j.value("small_icon", "");
    n.IntentData = j.value("intent_data", "");
    if (j.contains("accent_color")) {
        n.AccentColor = j.at("accent_color").get<std::array<float, 4>>();
    }
    return n;
}
} // namespace

FileNotificationsService::FileNotificationsService(Engine::FileSystem& files, std::string path)
    : _files(&files), _path(std::move(path)) {
    try {
        if (_path.empty() || !_files->Exists(_path)) {
            // No path or no file yet is a normal first start, so it leaves the lists empty without
            // a warning.
            return;
        }
        auto bytes = _files->ReadAll(_path);
        Engine::Json json = Engine::Resources::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), _path);
        if (json.contains("channel") && json["channel"].is_object()) {
            const auto& c = json["channel"];
            _channel = NotificationChannel{c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                c.at("description").get<std::string>(), c.value("importance", NotificationChannel::DefaultImportance)};
        }
        // Read once so that every entry is judged against the same moment. An entry due exactly
        // now counts as displayed. The move reaches the file only with the next Write.
        const int64_t now = Engine::WallClock::LocalNow();
        for (const auto& entry : json.value("displayed", Engine::Json::array())) {
            _displayed.push_back(FromJson(entry));
        }
        for (const auto& entry : json.at("scheduled")) {
            ScheduledNotification n = FromJson(entry);
            (n.FireTime <= now ? _displayed : _scheduled).push_back(std::move(n));
        }
    } catch (const std::exception& e) {
        // A damaged list only loses reminders; start empty and write a sound one on the next change.
        Engine::Log::Warning(std::string("[FileNotificationsService] Ignoring ") + _path + ": " + e.what());
        // Entries read before the failure are dropped too, so a half-read file never leaves a
        // partial list.
        _channel.reset();
        _scheduled.clear();
        _displayed.clear();
    }
}

void FileNotificationsService::RegisterChannel(const NotificationChannel& channel) {
    _channel = channel;
    Write();
}

void FileNotificationsService::Schedule(const ScheduledNotification& notification) {
    // Ids are not compared, so scheduling the same id twice keeps two entries.
    _scheduled.push_back(notification);
    Write();
}

void FileNotificationsService::CancelAllScheduled() {
    _scheduled.clear();
    Write();
}

void FileNotificationsService::CancelAllDisplayed() {
    _displayed.clear();
    Write();
}

std::optional<std::string> FileNotificationsService::GetLastIntent() {
    auto id = std::move(_openedFrom);
    // Moving from an optional leaves it holding a value, so without this reset a second call would
    // report an intent again.
    _openedFrom.reset();
    return id;
}

bool FileNotificationsService::IsValidIntent(const std::string& id) {
    if (id.empty() || id.size() > MaxIntentLength) {
        return false;
    }
    for (char c : id) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned they fail the second. Non-ASCII text is refused either way.
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

std::string FileNotificationsService::LocalIsoText(int64_t localSeconds) {
    Engine::DateTime d = Engine::WallClock::ToDate(localSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second);
    return text;
}

std::optional<int64_t> FileNotificationsService::ParseLocalIsoText(const std::string& text) {
    Engine::DateTime d;
    char tail = 0;
    // The trailing %c catches leftovers: "2026-12-29T10:15:00" fills six fields, the same text
    // with a "Z" fills seven, and one without seconds fills five. Only six is accepted.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &d.Year, &d.Month, &d.Day, &d.Hour, &d.Minute, &d.Second, &tail) != 6) {
        return std::nullopt;
    }
    return Engine::WallClock::FromDate(d);
}

void FileNotificationsService::Write() {
    if (_path.empty()) {
        return;
    }
    // Without a channel this stays null in the file, and the constructor's is_object test skips
    // it.
    Engine::Json channel = nullptr;
    if (_channel) {
        channel = {{"id", _channel->Id}, {"name", _channel->Name}, {"description", _channel->Description},
            {"importance", _channel->Importance}};
    }
    Engine::Json scheduled = Engine::Json::array();
    for (const auto& n : _scheduled) {
        scheduled.push_back(ToJson(n));
    }
    Engine::Json displayed = Engine::Json::array();
    for (const auto& n : _displayed) {
        displayed.push_back(ToJson(n));
    }
    std::string text = Engine::Json{{"channel", channel}, {"scheduled", scheduled}, {"displayed", displayed}}.dump(2);
    try {
        // The new text goes to a temporary file first, so a failed write leaves the previous list
        // in place. A file error is only logged, and the change stays in memory.
        _files->Write(_path + ".tmp", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        _files->Rename(_path + ".tmp", _path);
    } catch (const Engine::FileError& e) {
        Engine::Log::Warning(std::string("[FileNotificationsService] ") + e.what());
    }
}

} // namespace Keldrin
