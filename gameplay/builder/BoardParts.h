#pragma once

#include "gameplay/blocking/BlockingObjectVisual.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <string>

/// The small objects the board's pieces are made of: parts on their owner's layer, meshes shown
/// or hidden, and the blocker of a marked slot or pin.
class BoardParts {
public:
    static pr::GameObject& MakePart(const std::string& name, pr::GameObject& parent);
    static pr::Ref<pr::MeshRendererComponent> MakeMesh(const std::string& name, pr::GameObject& parent,
                                                       std::string mesh, bool isShown);
    static pr::Ref<BlockingObjectVisual> MakeBlocker(pr::GameObject& parent);
};
