/*
 * Keeps one shared record of the drawable size and the sleep setting behind static accessors; the
 * portrait defaults are what callers read until SetSize runs.
 */
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

struct ScreenState {
    int width = 540;
    int height = 1170;
    bool neverSleep = true;
};

ScreenState& State() {
    static ScreenState s;
    return s;
}

} // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

bool Screen::NeverSleep() { return State().neverSleep; }
void Screen::SetNeverSleep(bool neverSleep) { State().neverSleep = neverSleep; }

} // namespace Engine
