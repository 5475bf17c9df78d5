/*
 * Destroys the whole object on waking, not just this component.
 */
#include "foundation/ui/widgets/UIWidgetDestroyInRelease.h"

#include "platform/scene/GameObject.h"

void UIWidgetDestroyInRelease::Awake() { GetGameObject().Destroy(); }
