/*
 * Builds a list of indices into the items and sorts that, leaving the items where they are. Items
 * without a mesh or a material are left out, so the order can be shorter than the input. Both
 * output vectors belong to the caller and keep their storage between calls.
 */
#include "engine/render/DrawOrder.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

void SortDrawOrder(const std::vector<RenderItem>& items, const glm::vec3& cameraPosition, std::vector<uint32_t>& order,
                   std::vector<float>& scratchDistances) {
    order.clear();
    // Indexed by item, not by place in the order; the slots of skipped items may hold old values
    // but are not read.
    scratchDistances.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const RenderItem& item = items[i];
        if (item.mesh == nullptr || item.material == nullptr) {
            continue;
        }
        glm::vec3 center = glm::vec3(item.localToWorld * glm::vec4(item.mesh->GetBounds().center, 1.0f));
        glm::vec3 d = center - cameraPosition;
        // The squared distance sorts the same way as the distance and saves a square root.
        scratchDistances[i] = glm::dot(d, d);
        order.push_back(uint32_t(i));
    }
    // Ties keep the submission order; std::sort with the index as the last key does that without the
    // buffer std::stable_sort allocates on every call.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        int qa = items[a].material->RenderQueue(), qb = items[b].material->RenderQueue();
        if (qa != qb) {
            return qa < qb;
        }
        // The queues are equal at this point, so one test settles the direction for both items.
        bool transparent = qa > RenderQueue::LastOpaque;
        if (scratchDistances[a] != scratchDistances[b]) {
            return transparent ? scratchDistances[a] > scratchDistances[b] : scratchDistances[a] < scratchDistances[b];
        }
        return a < b;
    });
}

} // namespace Engine
