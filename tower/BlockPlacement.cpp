/*
 * Turns a block's placement parameters into a position and rotation, with mirror factors expressed
 * as turns instead of negative scales; Live joins the two into the matrix that the mesh bakes use.
 */
#include "tower/BlockPlacement.h"

#include "engine/Object.h"
#include "tower/MeshBlock.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Keldrin {

// Symmetry selects what a mirror factor adds to the yaw: with symmetry 2, D = 90 and Xs = -1 give
// 180. With symmetry 0, or no block, Xs and Zs change nothing, but Ys = -1 still pitches by 180.
glm::vec3 BlockPlacement::Euler(const MeshBlock* block, const BlockType& p) {
    const int32_t symmetry = block ? block->Symmetry : 0;
    float yaw = static_cast<float>(p.D);
    if (p.Xs == 0 && p.Zs == 0 && p.Ys == 0) {
        return {0.0f, yaw, 0.0f};
    }
    if (symmetry == 2) {
        if (p.Xs == -1 && p.Zs == -1) {
            yaw += 180.0f;
        } else if (p.Xs == -1) {
            yaw += 90.0f;
        } else if (p.Zs == -1) {
            yaw -= 90.0f;
        }
        if (p.Ys == -1) {
            yaw += 90.0f;
        }
    } else if (symmetry == 1 && p.Xs == -1) {
        yaw += 180.0f;
    }
    return {p.Ys == -1 ? 180.0f : 0.0f, yaw, 0.0f};
}

glm::vec3 BlockPlacement::Position(const BlockType& p, glm::vec3 cell) {
    // The half turn sends heights 0 to 1 down to -1 to 0, so the block is raised by one.
    return cell + glm::vec3(0.0f, p.Ys == -1 ? 1.0f : 0.0f, 0.0f);
}

glm::mat4 BlockPlacement::Live(const MeshBlock* block, const BlockType& p, glm::vec3 cell) {
    glm::vec3 position = Position(p, cell);
    glm::quat rotation = Engine::EulerToQuat(Euler(block, p));
    if (block && block->Type == BlockModelType::Door) {
        // Shifted along its own axes, then closed about its hinge: the closing keeps only the yaw.
        position += rotation * glm::vec3(DoorOffset, 0.0f, DoorOffset);
        rotation = Engine::EulerToQuat({0.0f, Engine::QuatToEuler(rotation).y + ClosedTurn, 0.0f});
    }
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

glm::mat4 BlockPlacement::Live(const BlockInfo& info) {
    const BlockType& p = info.Parameters;
    // Y counts from the floor's base: Y = 2 with Offset = 10 is row 12.
    return Live(info.Block, p, glm::vec3(static_cast<float>(p.X), static_cast<float>(p.Y + info.Offset), static_cast<float>(p.Z)));
}

} // namespace Keldrin
