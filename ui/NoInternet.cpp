/*
 * Polls the reachability once a frame and switches the overlay only when the answer changes, so
 * its activation is not rewritten every frame; the spinner turns only while the overlay counts as
 * shown.
 */
#include "ui/NoInternet.h"

#include "core/Localization.h"
#include "engine/Network.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace Keldrin {

void NoInternet::Fields(Engine::UI::Binder<NoInternet>& b) {
    b.Optional("loadingSpin", &NoInternet::_loadingSpin);
    b.Optional("foreground", &NoInternet::_foreground);
    b.Optional("text", &NoInternet::_text);
}

void NoInternet::Construct(Localization& localization) { _localization = &localization; }

void NoInternet::Start() {
    if (_text && _localization) _text->SetText((*_localization)["no_internet"]);
    _isForegroundShown = !_isForegroundShown;   // Forces the first comparison to apply the state
    Follow();
}

void NoInternet::Update() { Follow(); }

void NoInternet::Follow() {
    bool wanted = !(_isReachable ? _isReachable() : Engine::Network::IsReachable());
    if (wanted != _isForegroundShown) {
        _isForegroundShown = wanted;
        if (_foreground) _foreground->SetActive(wanted);
    }
    if (_isForegroundShown && _loadingSpin) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: a 0.02 s frame
        // turns it 3.6 degrees.
        _loadingSpin->Rotate(glm::vec3(0.0f, 0.0f, 1.0f), -180.0f * Engine::Time::DeltaTime());
    }
}

} // namespace Keldrin
