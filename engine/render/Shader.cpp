/*
 * Maps shader names to a GPU program and a starting render queue through a fixed table. The table
 * is built on the first lookup and lives until the program exits, so the pointers given out by the
 * lookup stay valid and can be compared.
 */
#include "engine/render/Shader.h"

#include <array>

namespace Engine {
namespace {

// Several names may share one program and differ only in name or queue. The queue offsets order
// the blended layers: stars at 2600, water at 2900, glow at 2950, other transparent shaders at
// 3000.
const std::array<Shader, 15>& BuiltIns() {
    static const std::array<Shader, 15> shaders = {
        Shader("Keldrin/Block", ShaderProgram::Block, RenderQueue::Geometry),
        Shader("Keldrin/BlockShadows", ShaderProgram::Block, RenderQueue::Geometry),
        Shader("Keldrin/Translucent", ShaderProgram::Translucent, RenderQueue::Transparent),
        Shader("Keldrin/LitTextured", ShaderProgram::LitTextured, RenderQueue::Geometry),
        Shader("Keldrin/Unlit", ShaderProgram::Unlit, RenderQueue::Geometry),
        Shader("Keldrin/UnlitTransparent", ShaderProgram::Unlit, RenderQueue::Transparent),
        Shader("Keldrin/AdditiveGlow", ShaderProgram::AdditiveGlow, RenderQueue::Transparent),
        Shader("Keldrin/Blit", ShaderProgram::Blit, RenderQueue::Overlay),
        Shader("Keldrin/Ground", ShaderProgram::Ground, RenderQueue::Geometry),
        Shader("Keldrin/GroundShadows", ShaderProgram::Ground, RenderQueue::Geometry),
        // The sea goes after the opaque world and before the tower's glass.
        Shader("Keldrin/Water", ShaderProgram::Water, RenderQueue::Transparent - 100),
        Shader("Keldrin/Planet", ShaderProgram::Planet, RenderQueue::Geometry),
        Shader("Keldrin/Glow", ShaderProgram::Glow, RenderQueue::Transparent - 50),
        // Stars and other far additive sprites: before the sea and the glow shells.
        Shader("Keldrin/Stars", ShaderProgram::AdditiveGlow, RenderQueue::LastOpaque + 100),
        Shader("Keldrin/UIGrayscale", ShaderProgram::UnlitGrayscale, RenderQueue::Transparent),
    };
    return shaders;
}

} // namespace

Shader::Shader(std::string name, ShaderProgram program, int renderQueue)
    : _name(std::move(name)), _program(program), _renderQueue(renderQueue) {}

// The match is exact and case-sensitive.
const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : BuiltIns()) {
        if (shader.Name() == name) {
            return &shader;
        }
    }
    return nullptr;
}

// Dereferences the lookup unchecked, so this name has to stay in the table.
const Shader& Shader::Default() { return *Find("Keldrin/LitTextured"); }

} // namespace Engine
