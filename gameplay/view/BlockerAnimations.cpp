/*
 * Builds the blocker's animator controller in code: four states, each a two-key curve moving one
 * openness property between 0 (closed), 0.5 and 1 (open).
 */
#include "gameplay/view/BlockerAnimations.h"

#include <string>

namespace {
pr::AnimatorState Move(std::string_view name, float from, float to) {
    pr::AnimationCurve curve{std::string(BlockerAnimations::OpenProperty),
                             {{0, from}, {BlockerAnimations::Duration, to}}};
    return pr::AnimatorState{
        .name = std::string(name), .length = BlockerAnimations::Duration, .curves = {curve}};
}
} // namespace

std::shared_ptr<const pr::AnimatorController> BlockerAnimations::Controller() {
    // Built on the first call and shared by all later ones, hence const.
    static const std::shared_ptr<const pr::AnimatorController> controller = [] {
        auto c = std::make_shared<pr::AnimatorController>();
        c->AddState(Move(FullOpen, 0, 1));
        c->AddState(Move(FullClose, 1, 0));
        // Starts from fully open and closes halfway.
        c->AddState(Move(SemiOpen, 1, 0.5f));
        c->AddState(Move(SemiOpenToFullOpen, 0.5f, 1));
        return c;
    }();
    return controller;
}
