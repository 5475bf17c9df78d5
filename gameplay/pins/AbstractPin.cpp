/*
 * Disposing of a pin destroys its whole object, not just this component.
 */
#include "gameplay/pins/AbstractPin.h"

#include "platform/scene/GameObject.h"

void AbstractPin::Dispose() { pr::Destroy(GetGameObject()); }
