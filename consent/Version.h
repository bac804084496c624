#pragma once
// A version number of two to four numeric parts ("1.0", "6.1.0"); its text is the parts joined by dots.

#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class Version {
public:
    Version(int major, int minor, int build = -1, int revision = -1);
    static Version Parse(std::string_view text);           // Throws std::invalid_argument naming the text

    int Major() const { return _parts[0]; }
    int Minor() const { return _parts[1]; }
    int Build() const { return _parts.size() > 2 ? _parts[2] : -1; }
    std::string ToString() const;

private:
    explicit Version(std::vector<int> parts) : _parts(std::move(parts)) {}
    std::vector<int> _parts;
};

} // namespace Vantor
