/*
 * Translates game events into a few haptic kinds and plays them on the current device. Each kind
 * checks Enabled when it is played, so the switch takes effect from the next event.
 */
#include "core/Vibration.h"

namespace Keldrin {
namespace {
// Borrowed, not owned: it must stay alive until SetHaptics replaces it.
IHaptics* g_haptics = nullptr;
} // namespace

bool Vibration::Enabled = true;

void Vibration::SetHaptics(IHaptics* haptics) { g_haptics = haptics; }

IHaptics& Vibration::Haptics() {
    // Created on first use and kept for the whole run, so its record keeps growing.
    static RecordingHaptics desktop;
    return g_haptics ? *g_haptics : desktop;
}

void Vibration::Block(bool isHold) {
    if (isHold) {
        LightImpact();
    } else {
        Selection();
    }
}

void Vibration::Accept() { LightImpact(); }
void Vibration::FloorFinished() { Handheld(); }
void Vibration::QueueIsEmpty() { Warning(); }
void Vibration::SelectFloorType() { Selection(); }
void Vibration::Close() { Selection(); }
void Vibration::Deny() { Selection(); }
void Vibration::Upgrade() { MediumImpact(); }
void Vibration::Build() { MediumImpact(); }
void Vibration::Evolve() { HeavyImpact(); }

// While disabled, Haptics is not even called, so nothing is recorded either.
void Vibration::Selection() { if (Enabled) Haptics().Play(HapticKind::Selection); }
void Vibration::Warning() { if (Enabled) Haptics().Play(HapticKind::Warning); }
void Vibration::LightImpact() { if (Enabled) Haptics().Play(HapticKind::LightImpact); }
void Vibration::MediumImpact() { if (Enabled) Haptics().Play(HapticKind::MediumImpact); }
void Vibration::HeavyImpact() { if (Enabled) Haptics().Play(HapticKind::HeavyImpact); }
void Vibration::Handheld() { if (Enabled) Haptics().Play(HapticKind::Handheld); }

} // namespace Keldrin
