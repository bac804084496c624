#pragma once
// The no-connection overlay: shown while the device reports no network at all, with a spinner
// turning half a turn a second.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <functional>

namespace Engine::UI {
class Text;
}

namespace Keldrin {

class Localization;

class NoInternet : public Engine::Injectable<NoInternet> {
public:
    static void Fields(Engine::UI::Binder<NoInternet>& b);
    void Construct(Localization& localization);
    // Where reachability is read (tests); the engine's network state when unset.
    void SetReachability(std::function<bool()> isReachable) { _isReachable = std::move(isReachable); }
    bool IsForegroundShown() const { return _isForegroundShown; }

protected:
    void Start() override;
    void Update() override;

private:
    void Follow();

    Localization* _localization = nullptr;
    Engine::Transform* _loadingSpin = nullptr;
    Engine::GameObject* _foreground = nullptr;
    Engine::UI::Text* _text = nullptr;
    bool _isForegroundShown = false;
    std::function<bool()> _isReachable;
};

} // namespace Keldrin
