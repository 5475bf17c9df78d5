/*
 * Watches the collapse start rotation each frame and uses its presence as the signal to hold the
 * drawn children. The first held frame saves their local rotations, each held frame overwrites
 * their world rotations, and the first frame without a start rotation puts the saved ones back.
 * Saved rotations are matched by child order, so drawn children must not be added, removed or
 * reordered during a collapse.
 */
#include "gameplay/pins/PinCollapseLook.h"

#include "platform/math/Mathf.h"
#include "platform/render/RendererComponent.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

pr::Quaternion PinCollapseLook::UprightOf(const pr::Quaternion& body, const pr::Quaternion& start,
                                          float side) {
    pr::Vector3 was = start * pr::Vector3::Up(), now = body * pr::Vector3::Up();
    // Rounding can push the dot product just past 1, where acos gives NaN. A body tipped on its
    // side has cosine 0, which makes 90 degrees.
    float cosine = std::clamp(pr::Vector3::Dot(was, now), -1.0f, 1.0f);
    float tipped = std::acos(cosine) * 180 / pr::Mathf::Pi;
    return pr::Quaternion::AngleAxis(side * tipped, pr::Vector3::Up()) * start;
}

void PinCollapseLook::LateUpdate() {
    const PinDotweenAnimationsComponent* animations = _animations.Get();
    const auto& start = animations ? animations->CollapseStartRotation() : std::nullopt;
    if (start) {
        // Saved once, before the first turn; saving later would store rotations already changed
        // here.
        if (!_holding) KeepLocalRotations();
        _holding = true;
        TurnDrawnParts(UprightOf(GetTransform().Rotation(), *start, animations->CollapseSide()));
    } else if (_holding) {
        _holding = false;
        RestoreLocalRotations();
    }
}

template <class Visit> void PinCollapseLook::ForEachDrawnPart(Visit visit) {
    pr::Transform& pin = GetTransform();
    for (size_t i = 0; i < pin.ChildCount(); ++i) {
        pr::Transform& child = pin.GetChild(i);
        if (child.GetGameObject().GetComponent<pr::RendererComponent>()) visit(child);
    }
}

void PinCollapseLook::KeepLocalRotations() {
    _localRotations.clear();
    ForEachDrawnPart([this](pr::Transform& part) { _localRotations.push_back(part.LocalRotation()); });
}

void PinCollapseLook::RestoreLocalRotations() {
    size_t i = 0;
    ForEachDrawnPart([this, &i](pr::Transform& part) {
        if (i < _localRotations.size()) part.SetLocalRotation(_localRotations[i++]);
    });
}

void PinCollapseLook::TurnDrawnParts(const pr::Quaternion& rotation) {
    size_t i = 0;
    ForEachDrawnPart([this, &i, &rotation](pr::Transform& part) {
        // Each part keeps its own turn within the pin, taken from the upright pin.
        pr::Quaternion own = i < _localRotations.size() ? _localRotations[i++] : pr::Quaternion::Identity();
        // Set in world space, so the tumbling of the parent body does not show in the part.
        part.SetRotation(rotation * own);
    });
}
