/*
 * Builds, parses and prints version numbers held as a list of parts; both ways in leave at least
 * two, which Major and Minor index without a check.
 */
#include "consent/Version.h"

#include <charconv>
#include <stdexcept>

namespace Vantor {

Version::Version(int major, int minor, int build, int revision) : _parts{major, minor} {
    // A negative build ends the number, so a revision given without a build is dropped: (1, 2, -1,
    // 5) is "1.2".
    if (build >= 0) {
        _parts.push_back(build);
        if (revision >= 0) {
            _parts.push_back(revision);
        }
    }
}

Version Version::Parse(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that doesn't fit and reports overflow, so "1.2b"
        // fails on end, a huge part on error and "1..2" on the empty part.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a version of 2 to 4 numbers");
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a version of 2 to 4 numbers");
    }
    return Version(std::move(parts));
}

std::string Version::ToString() const {
    std::string text;
    for (size_t i = 0; i < _parts.size(); ++i) {
        text += (i ? "." : "") + std::to_string(_parts[i]);
    }
    return text;
}

} // namespace Vantor
