#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

/// Marks its graphic's vertices as changed every frame, so the mesh (and a gradient on it) is
/// rebuilt each frame.
class SetDirty : public pr::Component {
public:
    /// Set before the component wakes; else the graphic on the same object is taken.
    void SetGraphic(pr::Graphic* graphic) { _graphic = graphic; }

protected:
    void Awake() override;
    void Update() override;

private:
    pr::Ref<pr::Graphic> _graphic;
};
