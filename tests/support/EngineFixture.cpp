/*
 * Sets up an engine on a manual clock and advances it frame by frame until a target in game time
 * or fixed steps is reached.
 */
#include "tests/support/EngineFixture.h"

#include "platform/loop/FrameTiming.h"
#include "platform/loop/Time.h"

namespace pr::test {

EngineFixture::EngineFixture() : _engine(std::make_unique<Engine>(_clock, _pacer)) {
    Scenes().RegisterScene(kTestScene, [](Scene&) {});
    Scenes().LoadSceneAdditive(kTestScene);
}

EngineFixture::~EngineFixture() { _engine.reset(); }

void EngineFixture::TearDown() { _engine->Shutdown(); }

void EngineFixture::RunSeconds(double seconds) {
    // The target counts from the current time and whole frames are run, so the end may lie
    // slightly past it; 0 seconds runs no frame.
    int64_t until = _engine->TimeNow().gameUnits + FrameTiming::FromSeconds(seconds);
    while (_engine->TimeNow().gameUnits < until)
        RunFrames(1);
}

void EngineFixture::RunFixedSteps(int64_t steps) {
    int64_t until = _engine->TimeNow().fixedUnits + steps * FrameTiming::kFixedStepUnits;
    while (_engine->TimeNow().fixedUnits < until)
        RunFrames(1);
}

} // namespace pr::test
