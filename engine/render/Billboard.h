#pragma once
// Turns its object to face the main camera just before each frame is drawn.

#include "engine/Object.h"

#include <vector>

namespace Engine {

class Billboard : public Component {
public:
    Billboard() = default;
    Billboard(const Billboard& other) : Component(other) {}
    ~Billboard() override;

    static const std::vector<Billboard*>& Enabled();
    void Face(const glm::quat& cameraRotation);             // Same rotation as the camera: the object's +z points away from it

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();
    bool _registered = false;
};

} // namespace Engine
