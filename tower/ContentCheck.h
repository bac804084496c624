#pragma once
// Validates the whole content set under the resources root: that every table reads, that names
// refer to entries, and that every layout fits every palette it can meet. The layout tool runs it.

#include <string>
#include <vector>

namespace Keldrin {

class ContentCheck {
public:
    static constexpr const char* LayoutSourcesPath = "Floors/Layouts/Json/";

    // Every problem found, each naming the resource and the entry; empty when the set is sound.
    static std::vector<std::string> Run();
};

} // namespace Keldrin
