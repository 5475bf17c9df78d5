/*
 * Answers the static time queries from the one TimeState currently attached, converting its
 * integer units to seconds where needed. The pointer is borrowed, so the owner must keep the state
 * alive until it is detached. With nothing attached, reads fall back to a default state whose
 * numbers are zero, apart from a time scale of 1.
 */
#include "platform/loop/Time.h"

#include "platform/loop/FrameTiming.h"
#include "platform/loop/IClock.h"

namespace pr {

namespace {
const TimeState* g_state = nullptr;
const TimeState& State() {
    static const TimeState idle;
    return g_state ? *g_state : idle;
}
float Seconds(int64_t units) { return static_cast<float>(FrameTiming::ToSeconds(units)); }
} // namespace

float Time::DeltaTime() {
    const TimeState& state = State();
    return state.inFixedStep ? FixedDeltaTime() : Seconds(state.deltaUnits);
}

float Time::UnscaledDeltaTime() {
    const TimeState& state = State();
    return state.inFixedStep ? FixedDeltaTime() : Seconds(state.unscaledDeltaUnits);
}

float Time::FixedDeltaTime() { return Seconds(FrameTiming::kFixedStepUnits); }

double Time::GameTime() {
    const TimeState& state = State();
    return FrameTiming::ToSeconds(state.inFixedStep ? state.fixedUnits : state.gameUnits);
}

// Unlike GameTime, this ignores inFixedStep and reads the frame's value throughout.
double Time::UnscaledGameTime() { return FrameTiming::ToSeconds(State().unscaledGameUnits); }
double Time::FixedTime() { return FrameTiming::ToSeconds(State().fixedUnits); }

double Time::RealtimeSinceStartup() {
    const TimeState& state = State();
    return state.clock ? state.clock->RealtimeSinceStart() : 0.0;
}

int64_t Time::FrameCount() { return State().frameCount; }
float Time::TimeScale() { return State().timeScale; }
bool Time::InFixedStep() { return State().inFixedStep; }

void Time::Attach(const TimeState* state) { g_state = state; }
void Time::Detach(const TimeState* state) {
    // Clears only a matching state, so a late Detach of an old one leaves a newer attachment in
    // place.
    if (g_state == state) g_state = nullptr;
}

} // namespace pr
