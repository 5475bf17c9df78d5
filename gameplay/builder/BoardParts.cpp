/*
 * Makes child objects that take their parent's layer, and hangs meshes or a blocker on them.
 * MakeMesh and MakeBlocker both go through MakePart.
 */
#include "gameplay/builder/BoardParts.h"

#include "gameplay/builder/BoardLayout.h"
#include "gameplay/view/BlockerRenderer.h"
#include "platform/render/AnimatorComponent.h"

pr::GameObject& BoardParts::MakePart(const std::string& name, pr::GameObject& parent) {
    pr::GameObject& part = pr::GameObject::Create(name, &parent.GetTransform());
    part.SetLayer(parent.Layer());
    return part;
}

pr::Ref<pr::MeshRendererComponent> BoardParts::MakeMesh(const std::string& name, pr::GameObject& parent,
                                                        std::string mesh, bool isShown) {
    pr::GameObject& part = MakePart(name, parent);
    // isShown switches the whole object, not just its renderer, so a hidden part is shown later by
    // activating the object.
    part.SetActive(isShown);
    return pr::Ref<pr::MeshRendererComponent>(part.AddComponent<pr::MeshRendererComponent>(std::move(mesh)));
}

pr::Ref<BlockingObjectVisual> BoardParts::MakeBlocker(pr::GameObject& parent) {
    pr::GameObject& blocker = MakePart("Blocker", parent);
    blocker.AddComponent<BlockerRenderer>();
    // The animator is added before the visual, which takes a reference to it.
    auto& animator = blocker.AddComponent<pr::AnimatorComponent>(BoardLayout::BlockerAnimator());
    return pr::Ref<BlockingObjectVisual>(
        blocker.AddComponent<BlockingObjectVisual>(pr::Ref<pr::AnimatorComponent>(animator)));
}
