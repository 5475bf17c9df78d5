/*
 * Maps a cell's flat centre onto the world, its y becoming world z at height 0; the size is
 * unused.
 */
#include "gameplay/grid/GridUserComponent.h"

#include "platform/scene/GameObject.h"

void GridUserComponent::FitToCellCenter(pr::Vector2 center, pr::Vector2 /*size*/) {
    pr::Transform& transform = GetTransform();
    transform.SetPosition({center.x, 0, center.y});
    transform.SetLocalScale(pr::Vector3::One());
}

void GridUserComponent::Dispose() { pr::Destroy(GetGameObject()); }
