#pragma once

#include "platform/scene/Component.h"

namespace pr {

class RopeActorComponent;

/// The length cursor of the rope on the same object: where particles are added or removed (0 at
/// the first particle, 1 at the last) and on which side. Length changes are applied by the
/// solver at the start of its next step.
class RopeCursorComponent : public Component {
public:
    explicit RopeCursorComponent(float cursorMu = 0.5f, bool direction = true);

    /// Asks for a signed change of the rope's rest length.
    void ChangeLength(float delta);
    float CursorMu() const { return _cursorMu; }
    bool Direction() const { return _direction; }
    /// True: new particles appear after the cursor particle; false: before it.
    void SetDirection(bool direction);
    RopeActorComponent* Actor() const;

protected:
    void Awake() override { Apply(); }

private:
    void Apply();

    float _cursorMu;
    bool _direction;
};

} // namespace pr
