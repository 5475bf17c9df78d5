/*
 * Settles on a graphic once at waking; while none is alive, updates do nothing.
 */
#include "foundation/ui/effects/SetDirty.h"

#include "platform/scene/GameObject.h"

void SetDirty::Awake() {
    if (!_graphic) _graphic = GetComponent<pr::Graphic>();
}

void SetDirty::Update() {
    if (pr::Graphic* graphic = _graphic.Get()) graphic->SetVerticesDirty();
}
