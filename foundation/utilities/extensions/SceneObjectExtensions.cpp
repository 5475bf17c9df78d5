/*
 * Creates scene objects under a parent with a reset local placement, and works with their layers.
 * Both creating functions leave the reset to TransformExtensions.
 */
#include "foundation/utilities/extensions/SceneObjectExtensions.h"

#include "foundation/utilities/extensions/TransformExtensions.h"
#include "foundation/utilities/log/QDLog.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>
#include <string>

pr::GameObject* SceneObjectExtensions::InstantiateInParent(std::string_view templateName,
                                                           pr::Transform& parent, bool saveOffsets) {
    pr::GameObject* clone = pr::SceneManager::Current().Templates().Instantiate(templateName, &parent);
    if (!clone) {
        QDLog::LogError("No template named " + std::string(templateName));
        return nullptr;
    }
    clone->SetActive(true);
    auto* rect = dynamic_cast<pr::RectTransform*>(&clone->GetTransform());
    // Read before the reset below, which sets the local position and so would move the edges. A
    // plain transform gets zeros here that are never applied.
    const pr::Vector2 offsetMin = rect ? rect->OffsetMin() : pr::Vector2{};
    const pr::Vector2 offsetMax = rect ? rect->OffsetMax() : pr::Vector2{};
    TransformExtensions::SetParentAndResetTransform(clone->GetTransform(), &parent);
    // Restoring comes last, so the saved offsets win over the reset position; rotation and scale
    // stay reset.
    if (saveOffsets && rect) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
    return clone;
}

pr::RectTransform* SceneObjectExtensions::ConvertToRectTransform(pr::GameObject& object) {
    return dynamic_cast<pr::RectTransform*>(&object.GetTransform());
}

pr::GameObject& SceneObjectExtensions::CreateEmptyChild(pr::Transform& parent, std::string name) {
    pr::GameObject& child = pr::GameObject::Create(std::move(name), &parent);
    TransformExtensions::SetParentAndResetTransform(child.GetTransform(), &parent);
    return child;
}

void SceneObjectExtensions::ChangeLayerTo(pr::GameObject& object, std::string_view layerName) {
    const int layer = pr::Layers::NameToLayer(layerName);
    // A negative number marks an unknown name; throwing here leaves the object on its old layer.
    if (layer < 0) throw std::invalid_argument("no layer named " + std::string(layerName));
    object.SetLayer(layer);
}

bool SceneObjectExtensions::IsMatchLayerMask(const pr::GameObject& object, std::uint32_t layerMask) {
    // The remainder keeps the shift below 32, as a wider one is undefined. Layer 33 gives 33 % 32
    // = 1, so it matches a mask with bit value 2.
    return (layerMask & (1u << (static_cast<unsigned>(object.Layer()) % 32u))) != 0;
}
