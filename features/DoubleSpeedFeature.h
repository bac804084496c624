#pragma once
// Double build speed, bought with gems, without a cap; the only booster kept in the save.

#include "core/TextBuilder.h"
#include "core/TimeFeature.h"
#include "engine/Event.h"

#include <string>

namespace Keldrin {

class MeshController;
class UIController;

class DoubleSpeedFeature final : public TimeFeature {
public:
    DoubleSpeedFeature(UIController& ui, MeshController& mesh) : _ui(&ui), _mesh(&mesh) {}

    bool IsEnabled = false;
    Engine::Event<const std::string&> OnTime;

    // Adds time, starting the booster when off; no time at all starts nothing (a save taken in
    // its last second restores 0 s, which must not leave it running for ever).
    void AppendTime(int seconds);
    void Update();
    float Time() const { return _time; }
    const std::string& GetTimeString();

private:
    void End();

    UIController* _ui;
    MeshController* _mesh;
    float _lastSeconds = -1.0f;
    std::string _lastTimeString;
    bool _hasTimeString = false;
    TextBuilder _sb{16};
};

} // namespace Keldrin
