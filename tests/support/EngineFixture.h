#pragma once

#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace pr::test {

/// A fresh engine on the manual clock for each test, with an empty scene "Test" loaded and active
/// so objects can be made at once.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr const char* kTestScene = "Test";

    EngineFixture();
    ~EngineFixture() override;
    /// Shuts the engine down while the derived fixture's members still live, so the last
    /// OnDestroy calls may use them. A fixture overriding TearDown calls this one.
    void TearDown() override;

    Engine& GetEngine() { return *_engine; }
    ManualClock& Clock() { return _clock; }
    SceneManager& Scenes() { return _engine->Scenes(); }

    void RunFrames(int64_t count = 1) { _engine->RunFrames(count); }
    /// Whole frames until at least `seconds` of game time have passed since the call.
    void RunSeconds(double seconds);
    /// Frames until at least `steps` more fixed steps have run.
    void RunFixedSteps(int64_t steps);

private:
    ManualClock _clock;
    ManualPacer _pacer{_clock};
    std::unique_ptr<Engine> _engine;
};

} // namespace pr::test
