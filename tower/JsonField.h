#pragma once
// Reading the JSON data tables into records: a key that is absent (or null) leaves the field at its
// default, keys without a field are ignored, an enumeration holds the member's number or name, maps
// keep the order of their keys. A value of the wrong kind throws Engine::ResourceError naming the
// resource and the field ("Resource \"blocks\", field \"Prefabs.chair.Symmetry\": ...").

#include "engine/Resources.h"
#include "tower/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

// Where a value sits: the resource and the path of the field inside it.
class JsonField {
public:
    explicit JsonField(std::string_view resource, std::string path = {}) : _resource(resource), _path(std::move(path)) {}

    JsonField operator/(std::string_view key) const;  // A field of this object
    JsonField operator[](size_t index) const;         // An entry of this array
    [[noreturn]] void Fail(const std::string& what) const;

    const std::string& Resource() const { return _resource; }
    const std::string& Path() const { return _path; }

private:
    std::string _resource;
    std::string _path;
};

// The value of a key, or null when the key is absent or the value is null. The object itself must
// be an object.
const Engine::Json* FindKey(const Engine::Json& object, const char* key, const JsonField& at);
void RequireObject(const Engine::Json& value, const JsonField& at);

void ReadInt(const Engine::Json& object, const char* key, int32_t& out, const JsonField& at);
void ReadBool(const Engine::Json& object, const char* key, bool& out, const JsonField& at);
void ReadString(const Engine::Json& object, const char* key, std::string& out, const JsonField& at);
void ReadString(const Engine::Json& object, const char* key, std::optional<std::string>& out, const JsonField& at);
void ReadStrings(const Engine::Json& object, const char* key, std::vector<std::string>& out, const JsonField& at);
int32_t ParseInt(const Engine::Json& value, const JsonField& at);
std::string ParseString(const Engine::Json& value, const JsonField& at);

// An enumeration whose members are numbered 0..names.size()-1 and named by names.
int32_t ParseEnum(const Engine::Json& value, std::span<const char* const> names, const JsonField& at);
template <typename E>
void ReadEnum(const Engine::Json& object, const char* key, E& out, std::span<const char* const> names, const JsonField& at) {
    if (const Engine::Json* v = FindKey(object, key, at)) {
        out = static_cast<E>(ParseEnum(*v, names, at / key));
    }
}

// An array whose entries are read by read(json, record, field).
template <typename T, typename F>
void ReadArray(const Engine::Json& object, const char* key, std::vector<T>& out, const JsonField& at, F&& read) {
    const Engine::Json* v = FindKey(object, key, at);
    if (!v) {
        return;
    }
    JsonField field = at / key;
    if (!v->is_array()) {
        field.Fail("must be an array");
    }
    out.clear();
    out.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        T item{};
        read((*v)[i], item, field[i]);
        out.push_back(std::move(item));
    }
}

// An object read as a map in file order; each value is read by read(json, record, field).
template <typename T, typename F>
void ReadMap(const Engine::Json& object, const char* key, OrderedMap<T>& out, const JsonField& at, F&& read) {
    const Engine::Json* v = FindKey(object, key, at);
    if (!v) {
        return;
    }
    JsonField field = at / key;
    if (!v->is_object()) {
        field.Fail("must be an object");
    }
    out.Clear();
    for (const auto& [name, value] : v->items()) {
        T item{};
        read(value, item, field / name);
        out.Set(name, std::move(item));
    }
}

} // namespace Keldrin
