#pragma once
// Haptic feedback by game event, silenced by one switch (the vibration preference).

#include <string>
#include <vector>

namespace Keldrin {

enum class HapticKind { Selection, Warning, LightImpact, MediumImpact, HeavyImpact, Handheld };

// The device's haptics. On the desktop it records what was asked for and plays nothing.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticKind kind) = 0;
};

class RecordingHaptics final : public IHaptics {
public:
    void Play(HapticKind kind) override { played.push_back(kind); }
    std::vector<HapticKind> played;
};

class Vibration {
public:
    static bool Enabled;                                   // True until the preference turns it off

    static void Block(bool isHold);                        // A falling block touches down
    static void Accept();
    static void FloorFinished();
    static void QueueIsEmpty();
    static void SelectFloorType();
    static void Close();
    static void Deny();
    static void Upgrade();
    static void Build();
    static void Evolve();

    static void SetHaptics(IHaptics* haptics);             // None: the recording desktop stand-in
    static IHaptics& Haptics();

private:
    static void Selection();
    static void Warning();
    static void LightImpact();
    static void MediumImpact();
    static void HeavyImpact();
    static void Handheld();
};

} // namespace Keldrin
