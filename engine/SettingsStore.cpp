#include "engine/SettingsStore.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace Engine {

SettingsStore::SettingsStore() : _name("memory") {}

SettingsStore::SettingsStore(FileSystem& files, std::string path, bool readOnly)
    : _files(&files), _path(std::move(path)), _name(_path), _readOnly(readOnly) {
    Load();
}

bool SettingsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(it->second);
}

bool SettingsStore::SetInt(std::string_view key, int value) { return Change(key, value); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) { return Change(key, std::string(value)); }

bool SettingsStore::Change(std::string_view key, Value value) {
    if (_readOnly) {
        Log::Error("[SettingsStore] " + _name + " is read-only; not stored: " + std::string(key));
        return false;
    }
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return Save();
    }
    _dirty = true;
    return Save();
}

bool SettingsStore::DeleteKey(std::string_view key) {
    if (_readOnly) {
        Log::Error("[SettingsStore] " + _name + " is read-only; not deleted: " + std::string(key));
        return false;
    }
    auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
    return Save();
}

bool SettingsStore::DeleteAll() {
    if (_readOnly) {
        Log::Error("[SettingsStore] " + _name + " is read-only; not cleared");
        return false;
    }
    if (!_values.empty()) {
        _values.clear();
        _dirty = true;
    }
    return Save();
}

bool SettingsStore::Save() {
    if (_files == nullptr) {
        _dirty = false;
        return true;
    }
    if (!_dirty) {
        return true;
    }
    if (WriteFile()) {
        _dirty = false;
        return true;
    }
    return false;
}

bool SettingsStore::WriteFile() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) {
        if (std::holds_alternative<int>(value)) {
            json[key] = std::get<int>(value);
        } else {
            json[key] = std::get<std::string>(value);
        }
    }
    std::string text;
    try {
        // Strings that are not valid UTF-8 are written with replacement characters instead of failing.
        text = json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Exception(e, "[SettingsStore] Could not encode " + _name + ":");
        return false;
    }
    text.push_back('\n');
    const std::string temp = _path + ".tmp";
    try {
        _files->CreateDirectories(ParentDirectory(_path));
        _files->Write(temp, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        _files->SyncFile(temp);
        _files->Rename(temp, _path);
        _files->SyncDirectory(ParentDirectory(_path));
        return true;
    } catch (const std::exception& e) {
        Log::Error("[SettingsStore] Could not save " + _name + ": " + e.what());
        try {
            _files->Delete(temp);
        } catch (const std::exception&) {
        }
        return false;
    }
}

void SettingsStore::Load() {
    std::vector<uint8_t> bytes;
    try {
        if (!_files->Exists(_path)) {
            return;
        }
        bytes = _files->ReadAll(_path);
    } catch (const std::exception& e) {
        Log::Error("[SettingsStore] Could not read " + _name + ": " + e.what());
        return;
    }
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
        if (!json.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
    } catch (const std::exception& e) {
        Log::Error("[SettingsStore] " + _name + " is malformed, starting empty: " + e.what());
        if (!_readOnly) {
            // Kept aside so nothing is lost; the next change writes a fresh file.
            try {
                _files->Copy(_path, _path + ".corrupted");
            } catch (const std::exception& copyError) {
                Log::Error("[SettingsStore] Could not keep a copy of " + _name + ": " + copyError.what());
            }
        }
        return;
    }
    for (const auto& [key, value] : json.items()) {
        const bool fitsInt = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                                                        : value.is_number_integer() && value.get<int64_t>() >= INT_MIN &&
                                                              value.get<int64_t>() <= INT_MAX;
        if (fitsInt) {
            _values.emplace(key, static_cast<int>(value.get<int64_t>()));
        } else if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("[SettingsStore] " + _name + ": ignored key " + key + " (not an int or a string)");
        }
    }
}

} // namespace Engine
