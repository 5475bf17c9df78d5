#include "gameplay/levels/StandardPinColliders.h"

namespace {

// The body stays below the lift height of a picked pin, so a lifted pin clears the others.
constexpr float kBodyRadius = 0.08f;
constexpr float kBodyHeight = 0.4f;
// The tie sits where the rope ends lie on the board.
constexpr float kTieRadius = 0.06f;
constexpr float kTieHeight = 0.05f;

} // namespace

std::vector<PinColliderTemplate> StandardPinColliders::For(bool isMiddlePin) {
    std::vector<PinColliderTemplate> colliders{Body(), Tie()};
    if (isMiddlePin) colliders.push_back(Tie());
    return colliders;
}

PinColliderTemplate StandardPinColliders::Body() {
    PinColliderTemplate body;
    body.Shape = PinColliderShape::Capsule;
    body.Center = {0, kBodyHeight / 2, 0};
    body.Radius = kBodyRadius;
    body.Height = kBodyHeight;
    return body;
}

PinColliderTemplate StandardPinColliders::Tie() {
    PinColliderTemplate tie;
    tie.Shape = PinColliderShape::Sphere;
    tie.Center = {0, kTieHeight, 0};
    tie.Radius = kTieRadius;
    return tie;
}
