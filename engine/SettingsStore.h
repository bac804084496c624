#pragma once
// Key-value device settings (ints and strings), each change written at once and atomically to a file.

#include "engine/Files.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// One key holds an int or a string; reading it as the other kind gives the default.
// A file store writes the whole set to "<path>.tmp", flushes it, renames it over the file and flushes
// the folder, so a crash leaves the old or the new settings, never a mix. A failed write is logged,
// keeps the value in memory and is retried by the next change or Save.
// A read-only store (the consent signals another component writes) refuses changes. Main thread only.
class SettingsStore {
public:
    SettingsStore();                                        // In memory only (tests)
    SettingsStore(FileSystem& files, std::string path, bool readOnly = false); // Loads the file; missing means empty
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::string& Name() const { return _name; }       // The file path, or "memory"
    bool IsReadOnly() const { return _readOnly; }
    void MakeReadOnly() { _readOnly = true; }               // Refuses changes from now on (a filled in-memory stand-in)

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool SetInt(std::string_view key, int value);           // Stores and writes at once; false when not written
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);                   // Removes and writes at once; false when not written
    bool DeleteAll();
    bool Save();                                            // Writes unsaved changes; true when the file is up to date

private:
    using Value = std::variant<int, std::string>;

    void Load();
    bool Change(std::string_view key, Value value);
    bool WriteFile();

    FileSystem* _files = nullptr;
    std::string _path;
    std::string _name;
    bool _readOnly = false;
    bool _dirty = false;
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace Engine
