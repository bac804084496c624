/*
 * Builds up the path of a field as readers descend into a JSON value and turns a mismatch into an
 * exception that carries the path. The Read functions look a key up through FindKey, where a
 * missing or null key gives null and the caller's default stays. A value that is found goes
 * through a Parse function or a type check, which throws by Fail. Scalars are assigned only after
 * conversion, so a failed read leaves the caller's variable as it was.
 */
#include "tower/JsonField.h"

#include <limits>

namespace Keldrin {

JsonField JsonField::operator/(std::string_view key) const {
    return JsonField(_resource, _path.empty() ? std::string(key) : _path + "." + std::string(key));
}

JsonField JsonField::operator[](size_t index) const {
    return JsonField(_resource, _path + "[" + std::to_string(index) + "]");
}

void JsonField::Fail(const std::string& what) const {
    std::string where = "Resource \"" + _resource + "\"";
    if (!_path.empty()) {
        where += ", field \"" + _path + "\"";
    }
    throw Engine::ResourceError(where + ": " + what);
}

void RequireObject(const Engine::Json& value, const JsonField& at) {
    if (!value.is_object()) {
        at.Fail("must be an object");
    }
}

// The result points into object, so it holds only while object lives and is not changed.
const Engine::Json* FindKey(const Engine::Json& object, const char* key, const JsonField& at) {
    RequireObject(object, at);
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

int32_t ParseInt(const Engine::Json& value, const JsonField& at) {
    // True for signed and unsigned integers alike. A number written as 3.0 is held as a float and
    // is refused below.
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        // Tested before v is used: 18446744073709551615 becomes -1 as an int64_t and would pass
        // the signed range check.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            at.Fail("is out of the 32-bit integer range");
        }
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            at.Fail("is out of the 32-bit integer range");
        }
        return static_cast<int32_t>(v);
    }
    at.Fail("must be an integer");
}

std::string ParseString(const Engine::Json& value, const JsonField& at) {
    if (!value.is_string()) {
        at.Fail("must be a string");
    }
    return value.get<std::string>();
}

void ReadInt(const Engine::Json& object, const char* key, int32_t& out, const JsonField& at) {
    if (const Engine::Json* v = FindKey(object, key, at)) {
        out = ParseInt(*v, at / key);
    }
}

void ReadBool(const Engine::Json& object, const char* key, bool& out, const JsonField& at) {
    if (const Engine::Json* v = FindKey(object, key, at)) {
        if (!v->is_boolean()) {
            (at / key).Fail("must be true or false");
        }
        out = v->get<bool>();
    }
}

void ReadString(const Engine::Json& object, const char* key, std::string& out, const JsonField& at) {
    if (const Engine::Json* v = FindKey(object, key, at)) {
        out = ParseString(*v, at / key);
    }
}

// An absent key leaves the optional untouched, so a caller can tell it from a key holding an empty
// string.
void ReadString(const Engine::Json& object, const char* key, std::optional<std::string>& out, const JsonField& at) {
    if (const Engine::Json* v = FindKey(object, key, at)) {
        out = ParseString(*v, at / key);
    }
}

void ReadStrings(const Engine::Json& object, const char* key, std::vector<std::string>& out, const JsonField& at) {
    // A null entry inside the array is an error here, unlike a null key, which counts as absent.
    ReadArray(object, key, out, at, [](const Engine::Json& v, std::string& s, const JsonField& f) { s = ParseString(v, f); });
}

int32_t ParseEnum(const Engine::Json& value, std::span<const char* const> names, const JsonField& at) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (text == names[i]) {
                return static_cast<int32_t>(i);
            }
        }
        at.Fail("\"" + text + "\" is not a member");
    }
    if (value.is_number_integer()) {
        int32_t n = ParseInt(value, at);
        // With three names, 0 to 2 pass, while -1 and 3 fail.
        if (n < 0 || static_cast<size_t>(n) >= names.size()) {
            at.Fail(std::to_string(n) + " is not a member");
        }
        return n;
    }
    at.Fail("must be a member's number or name");
}

} // namespace Keldrin
