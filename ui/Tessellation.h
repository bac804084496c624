#pragma once

#include "engine/Object.h"

namespace Keldrin {

// The speech cloud's gentle wobble while it talks.
class Tessellation : public Engine::Component {
public:
    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool enable) { _isEnable = enable; }

protected:
    void Update() override;

private:
    float _period = 6.2831855f;
    float _timeX = 0.0f;
    float _timeY = 0.0f;
    float _rotation = 0.0f;
    bool _isEnable = false;
};

} // namespace Keldrin
