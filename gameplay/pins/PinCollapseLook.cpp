#include "gameplay/pins/PinCollapseLook.h"

#include "platform/math/Mathf.h"
#include "platform/render/RendererComponent.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

pr::Quaternion PinCollapseLook::UprightOf(const pr::Quaternion& body, const pr::Quaternion& start,
                                          float side) {
    pr::Vector3 was = start * pr::Vector3::Up(), now = body * pr::Vector3::Up();
    float cosine = std::clamp(pr::Vector3::Dot(was, now), -1.0f, 1.0f);
    float tipped = std::acos(cosine) * 180 / pr::Mathf::Pi;
    return pr::Quaternion::AngleAxis(side * tipped, pr::Vector3::Up()) * start;
}

void PinCollapseLook::LateUpdate() {
    const PinDotweenAnimationsComponent* animations = _animations.Get();
    const auto& start = animations ? animations->CollapseStartRotation() : std::nullopt;
    if (start) {
        TurnDrawnParts(UprightOf(GetTransform().Rotation(), *start, animations->CollapseSide()), false);
        _holding = true;
    } else if (_holding) {
        TurnDrawnParts(pr::Quaternion::Identity(), true);
        _holding = false;
    }
}

void PinCollapseLook::TurnDrawnParts(const pr::Quaternion& rotation, bool followBody) {
    pr::Transform& pin = GetTransform();
    for (size_t i = 0; i < pin.ChildCount(); ++i) {
        pr::Transform& child = pin.GetChild(i);
        if (!child.GetGameObject().GetComponent<pr::RendererComponent>()) continue;
        if (followBody)
            child.SetLocalRotation(rotation);
        else
            child.SetRotation(rotation);
    }
}
