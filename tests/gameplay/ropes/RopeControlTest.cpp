/*
 * Checks how a rope's control brings back a stored shape and how it reacts to stretch. A rope is
 * built with a shape the solver would not produce on its own; once started, it must grow to its
 * length, take that shape and only then be tied to its pins. Since the scripted solver leaves
 * particles where they are put, positions can be compared exactly and a stretch can be set by
 * hand.
 */
#include "gameplay/ropes/RopeControlComponent.h"
#include "platform/render/Material.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A rope element's control with a scripted solver, which never moves particles by itself.
namespace board_tests {
namespace {

/// One rope between pins one unit apart, its particles 0.1 apart at its maximum length.
std::string OneRope(float maxLength, int particleCount) {
    // The grid starts at x = -0.75 with cells 0.5 wide, so columns 0 and 2 have their centres at x
    // = -0.5 and 0.5. The other helpers use -0.5 as the begin pin's place.
    return R"({
      "grid": {"rows": 1, "columns": 3, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -0.75, "y": 0, "z": -0.25}},
      "pins": [{"id": "a", "slot": {"column": 0, "row": 0}}, {"id": "b", "slot": {"column": 2, "row": 0}}],
      "ropes": [{"elements": [{"begin": "a", "end": "b", "ropeMaxLength": )" +
           std::to_string(maxLength) + R"(, "particleCount": )" + std::to_string(particleCount) + R"(}]}]
    })";
}

/// A stored shape that no engine would build: a straight line 0.1 beside the pins, `count` particles.
RopeSerializationData OffsetLine(int count) {
    // The count must be at least two, as the spacing divides by count - 1. With 11 particles, x
    // runs from -0.5 to 0.5 in steps of 0.1.
    RopeSerializationData data(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        data.Positions[static_cast<size_t>(i)] = {-0.5f + static_cast<float>(i) / (count - 1), 0.05f, 0.1f,
                                                  1};
    return data;
}

class RopeControl : public BoardFixture {
protected:
    // The stored count is separate from the template's because a rope can grow past its maximum
    // length and then needs more particles than the template names.
    void BuildRope(float maxLength, int particleCount, int storedCount) {
        LevelTemplate rope = Parse(OneRope(maxLength, particleCount));
        stored = OffsetLine(storedCount);
        rope.Ropes[0].Elements[0].RopeSaveData = stored;
        Build(rope, std::make_unique<pr::ScriptedRopeSolver>());
    }
    RopeControlComponent& Control() const {
        return *Field().Ropes().front()->RopeElements().front()->RopeControl();
    }
    // Compares particle by particle, in the rope's own order and without tolerance. The counts are
    // compared first, so a rope that has not grown yet gives false instead of an index past the
    // end.
    bool MatchesStored() const {
        const pr::IRopeSolver& solver = level.Solver->Solver();
        auto particles = Control().Rope()->SolverIndices();
        if (particles.size() != stored.Positions.size()) return false;
        for (size_t i = 0; i < particles.size(); ++i)
            if (solver.Position(particles[i]) != stored.Positions[i]) return false;
        return true;
    }

    // Copy of the shape given to the template, kept for the comparison after the restore.
    RopeSerializationData stored;
};

struct LengthCase {
    const char* name;
    float maxLength;
    int particleCount;
    // The length expected after the restore: 1 + |maxLength - 1|. A maximum of 1.2 gives 1.2, and
    // so does 0.8, because the gap of 0.2 is added in either direction.
    float restLength;
};

class RopeRestore : public RopeControl, public ::testing::WithParamInterface<LengthCase> {};

// The stored shape needs a particle every 0.1 and one more for the end: 1.2 gives 13. The product
// is rounded because cutting off a value just below 12 would lose a particle.
TEST_P(RopeRestore, RopeGrowsByTheGapToItsMaximumThenTakesItsStoredShape) {
    // The engine lays the rope straight from pin to pin: one unit at 0.1 per particle.
    BuildRope(GetParam().maxLength, GetParam().particleCount,
              static_cast<int>(std::lround(GetParam().restLength * 10)) + 1);
    Start();
    ASSERT_TRUE(RunUntil([this] { return Control().IsRestored(); }, 1));
    EXPECT_NEAR(Control().Rope()->RestLength(), GetParam().restLength, 1e-3f);
    EXPECT_TRUE(MatchesStored());
}

INSTANTIATE_TEST_SUITE_P(Lengths, RopeRestore,
                         ::testing::Values(LengthCase{"AtItsMaximum", 1.0f, 11, 1.0f},
                                           LengthCase{"ShorterThanItsMaximum", 1.2f, 13, 1.2f},
                                           LengthCase{"LongerThanItsMaximumGrowsFurther", 0.8f, 9, 1.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RopeControl, StoredShapeWaitsForTheStepThatGrowsTheRope) {
    BuildRope(1.2f, 13, 13);
    RunFrames(3);
    ASSERT_TRUE(level.Solver->IsInitialized());
    // Frames of 5 ticks against steps of 6: start the restore before a frame without a step.
    const auto& time = GetEngine().TimeNow();
    // Runs on while the next step, 6 ticks after the last, falls within the next frame of 5. With
    // both clocks at 12 the next step is due at 18 and the frame ends at 17, so the loop stops
    // there.
    while (time.fixedUnits + 6 <= time.gameUnits + 5)
        RunFrames(1);
    // Called by hand so that the restore begins exactly before the frame without a step. That
    // frame must leave the rope unrestored; the step in a later one lets it finish.
    Control().Initialize();
    RunFrames(1);
    EXPECT_FALSE(Control().IsRestored()) << "the rope has not grown yet";
    ASSERT_TRUE(RunUntil([this] { return Control().IsRestored(); }, 1));
    EXPECT_TRUE(MatchesStored());
}

TEST_F(RopeControl, RopeHangsLooseUntilItsShapeIsRestored) {
    BuildRope(1.2f, 13, 13);
    auto attachments = Field()
                           .Ropes()
                           .front()
                           ->RopeElements()
                           .front()
                           ->GetGameObject()
                           .GetComponents<pr::RopeAttachmentComponent>();
    ASSERT_EQ(attachments.size(), 2u);
    std::vector<bool> tiedAtFirstStep;
    // Connected before the start so that the first step is seen. Later steps return at once, as
    // the attachments are enabled by the end and would hide their state at the first step.
    level.Solver->Solver().StepEnded().Connect([&](const pr::IRopeSolver&, float) {
        if (!tiedAtFirstStep.empty()) return;
        for (auto* attachment : attachments)
            tiedAtFirstStep.push_back(attachment->IsActiveAndEnabled());
    });
    Start();
    ASSERT_TRUE(RunUntil([this] { return Control().IsRestored(); }, 1));
    // The inner parentheses keep the macro from splitting its argument at the comma in the braces.
    EXPECT_EQ(tiedAtFirstStep, (std::vector<bool>{false, false}));
    for (auto* attachment : attachments)
        EXPECT_TRUE(attachment->IsActiveAndEnabled());
}

struct StretchCase {
    const char* name;
    float stretch;
    // The stretch divided by 0.7 and held between 0 and 1: 0.35 gives 0.5, 0.6 gives 6/7, and a
    // slack rope gives 0.
    float pinMoveConstrain;
    // Either off or on, unlike the constraint: still 0 at a stretch of 0.6 and 1 at 0.7.
    float tint;
};

class RopeStretch : public RopeControl, public ::testing::WithParamInterface<StretchCase> {
protected:
    /// Lays the rope straight along x from the begin pin, `stretch` longer than its rest length.
    void Stretch(float stretch) {
        // Moves only the particles and leaves the rest length alone, so the difference counts as
        // stretch. With 11 particles, a rest length of 1 and a stretch of 0.35, they lie 0.135
        // apart. A negative stretch puts them closer together than at rest.
        pr::IRopeSolver& solver = level.Solver->Solver();
        auto particles = Control().Rope()->SolverIndices();
        float length = Control().Rope()->RestLength() + stretch;
        for (size_t i = 0; i < particles.size(); ++i)
            solver.SetPosition(
                particles[i], {-0.5f + length * static_cast<float>(i) / (particles.size() - 1), 0.05f, 0, 1});
    }
};

TEST_P(RopeStretch, StretchHoldsThePinBackAndTintsTheSchemeMaterial) {
    // Must come before the rope is built, so that there is a colour scheme for it to take its
    // material from.
    settings.RopeColorSchemes.resize(1);
    BuildRope(1.0f, 11, 11);
    Start();
    ASSERT_TRUE(RunUntil([this] { return Control().IsRestored(); }, 1));
    Stretch(GetParam().stretch);
    EXPECT_NEAR(Control().PinMoveConstrain(), GetParam().pinMoveConstrain, 1e-4f);
    Control().HighlightRopeLimits(true);
    const auto& material = Control().Renderer()->SharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetFloat(RopeControlComponent::RopeLimitFactor), GetParam().tint);
    // The particles still lie stretched here, so a tint of 0 afterwards comes from the handler and
    // not from a rope gone slack.
    Field().Ropes().front()->RopeElements().front()->OnPinMoveFinishHandler(Pin("a"), false);
    EXPECT_EQ(material->GetFloat(RopeControlComponent::RopeLimitFactor), 0.0f) << "an insert clears the tint";
}

INSTANTIATE_TEST_SUITE_P(Stretches, RopeStretch,
                         ::testing::Values(StretchCase{"Slack", -0.2f, 0, 0}, StretchCase{"AtRest", 0, 0, 0},
                                           StretchCase{"Half", 0.35f, 0.5f, 0},
                                           StretchCase{"BelowTheTintOffset", 0.6f, 6.0f / 7.0f, 0},
                                           StretchCase{"PastTheTintOffset", 0.7f, 1, 1},
                                           StretchCase{"Far", 2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace board_tests
