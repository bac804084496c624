#pragma once
// A material as the data describes it: shader, main texture, colours and keywords by name. The
// renderer makes its material from this record.

#include <glm/vec4.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Keldrin {

struct MaterialInfo {
    std::string Name;
    std::string Shader;                      // Shader name ("Block", "Unlit", ...)
    std::string MainTexture;                 // "_MainTex" texture resource path; empty for none
    glm::vec4 Color{1.0f, 1.0f, 1.0f, 1.0f}; // "_Color"
    glm::vec4 GlowColor{0.0f, 0.0f, 0.0f, 0.0f}; // "_GlowColor"
    std::vector<std::string> Keywords;       // Enabled shader keywords

    bool IsKeywordEnabled(const std::string& keyword) const {
        return std::find(Keywords.begin(), Keywords.end(), keyword) != Keywords.end();
    }
    void EnableKeyword(const std::string& keyword) {
        if (!IsKeywordEnabled(keyword)) {
            Keywords.push_back(keyword);
        }
    }
    void DisableKeyword(const std::string& keyword) {
        Keywords.erase(std::remove(Keywords.begin(), Keywords.end(), keyword), Keywords.end());
    }
};

} // namespace Keldrin
