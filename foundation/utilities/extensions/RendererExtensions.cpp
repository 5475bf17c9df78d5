/*
 * Makes renderers let go of their materials, for one renderer or for an object's subtree, and can
 * destroy the object afterwards.
 */
#include "foundation/utilities/extensions/RendererExtensions.h"

#include "platform/render/RendererComponent.h"
#include "platform/scene/GameObject.h"

bool RendererExtensions::IsCloneOrInstance(const pr::Material* material) {
    if (!material) return false;
    const std::string& name = material->Name();
    return name.find("(Clone)") != std::string::npos || name.find("(Instance)") != std::string::npos;
}

void RendererExtensions::ClearMaterials(pr::RendererComponent* renderer, bool isShared) {
    if (!renderer) return;
    // In shared mode a renderer without a material also stops here, since null does not count as a
    // copy.
    if (isShared && !IsCloneOrInstance(renderer->SharedMaterial().get())) return;
    renderer->SetSharedMaterial(nullptr);
}

void RendererExtensions::ClearMaterials(pr::GameObject& object, bool isShared) {
    for (pr::RendererComponent* renderer : object.GetComponentsInChildren<pr::RendererComponent>(false))
        ClearMaterials(renderer, isShared);
}

void RendererExtensions::DestroyWithMaterials(pr::GameObject& object) {
    // Runs while the object and its children are still there to be searched for renderers.
    ClearMaterials(object, false);
    object.Destroy();
}
