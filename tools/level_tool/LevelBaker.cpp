/*
 * Plays a copy of a level on a private engine until its ropes lie still, then copies the particle
 * state of each rope element back into the level. The engine has to exist and have its scene
 * loaded before the level is built, and the states have to be captured before the engine shuts
 * down. The frame loop ends on enough resting steps or on the frame limit, and the state is
 * captured in both cases, with the result telling which one it was.
 */
#include "tools/level_tool/LevelBaker.h"

#include "gameplay/builder/LevelBuilder.h"
#include "gameplay/ropes/RopeSerializationHelper.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kBakeScene = "Bake";

bool IsRestored(const GameFieldManager& field) {
    for (const auto& rope : field.Ropes())
        for (const auto& element : rope->RopeElements())
            if (!element->RopeControl()->IsRestored()) return false;
    return true;
}

// Without ropes this is 0, which counts as resting.
float FastestParticle(const GameFieldManager& field) {
    const pr::IRopeSolver& solver = field.RopesSolver()->Solver();
    float fastest = 0;
    for (const auto& rope : field.Ropes())
        for (const auto& element : rope->RopeElements())
            for (int particle : element->RopeControl()->Rope()->SolverIndices())
                fastest = std::max(fastest, solver.Velocity(particle).XYZ().Magnitude());
    return fastest;
}

} // namespace

LevelBaker::Result LevelBaker::Bake(const LevelTemplate& level, const ColorSchemesSettings& settings,
                                    std::string_view levelName) {
    Result result{level};
    // The shape is made afresh from the pins, as an unbaked level gets it.
    for (RopeTemplate& rope : result.Level.Ropes)
        for (RopeElementTemplate& element : rope.Elements)
            element.RopeSaveData.reset();

    pr::ManualClock clock;
    pr::ManualPacer pacer(clock);
    pr::Engine engine(clock, pacer);
    engine.Scenes().RegisterScene(kBakeScene, [](pr::Scene&) {});
    engine.Scenes().LoadSceneAdditive(kBakeScene);
    LevelBuilder::Options options;
    options.LevelName = std::string(levelName);
    BuiltLevel built = LevelBuilder::Build(result.Level, settings, std::move(options));
    GameFieldManager& field = *built.Field;
    field.Initialize(*built.Camera);

    int restingSteps = 0;
    int64_t lastStep = -1;
    // 30 seconds at 60 frames each give at most 1800 frames, which ends the loop for ropes that
    // keep moving.
    const int64_t maxFrames = static_cast<int64_t>(MaxSeconds * 60);
    for (int64_t frame = 0; frame < maxFrames && restingSteps < RestingSteps; ++frame) {
        engine.RunFrame();
        int64_t step = built.Solver->CompletedSteps();
        // A frame may complete no new solver step. Counting it would let one slow step pass for
        // several, so a step number is counted once, and only after every element is restored.
        if (step == lastStep || !IsRestored(field)) continue;
        lastStep = step;
        // One fast particle starts the count again from 0.
        restingSteps = FastestParticle(field) < RestingSpeed ? restingSteps + 1 : 0;
    }
    result.Settled = restingSteps >= RestingSteps;
    result.Seconds = pr::Time::GameTime();

    for (size_t r = 0; r < result.Level.Ropes.size(); ++r) {
        // The built ropes and elements are matched to the template by index, so both must have the
        // same order.
        const auto& elements = field.Ropes().at(r)->RopeElements();
        for (size_t e = 0; e < elements.size(); ++e) {
            result.Level.Ropes[r].Elements[e].RopeSaveData =
                RopeSerializationHelper::Capture(*elements[e]->RopeControl()->Rope());
            ++result.Elements;
        }
    }
    engine.Shutdown();
    return result;
}
