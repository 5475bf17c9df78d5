/*
 * Passes rope-wide requests on to the rope's live elements and folds their answers into one.
 * Initialize subscribes to the tears; a torn element then either collapses alone and leaves the
 * list or, as the last one, raises OnRopeFullyTeared. Full removal collapses the elements together
 * and ends in Dispose.
 */
#include "gameplay/ropes/RopeComponent.h"

#include "gameplay/colors/BoardMaterials.h"
#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <memory>

void RopeComponent::Initialize() {
    ForEachElement([this](RopeElement& element) {
        element.OnRopeElementTeared.Add({this, &RopeComponent::OnRopeElementTearedHandler});
        element.Initialize();
    });
}

void RopeComponent::ApplyColorScheme(const RopeColorSchemeData& scheme,
                                     const std::vector<GameElementsFigureData>& figuresScheme) {
    std::shared_ptr<pr::Material> pinMaterial = BoardMaterials::Get(scheme.PinMaterial);
    std::shared_ptr<pr::Material> ropeMaterial = BoardMaterials::Get(scheme.RopeMaterial);
    ForEachElement(
        [&](RopeElement& element) { element.ApplyColorScheme(pinMaterial, ropeMaterial, figuresScheme); });
}

void RopeComponent::SetRopeOutlineBounceAnimationActive(bool isActive) {
    ForEachElement(
        [isActive](RopeElement& element) { element.SetRopeOutlineBounceAnimationActive(isActive); });
}

void RopeComponent::RemoveRopeFromGameField(std::function<void()> onComplete) {
    pr::Ref<RopeComponent> self(this);
    // The copies of finish share this flag, so the first element to finish runs onComplete and
    // Dispose, and later ones return.
    auto finished = std::make_shared<bool>(false);
    auto finish = [self, finished, onComplete] {
        if (*finished) return;
        *finished = true;
        if (onComplete) onComplete();
        if (RopeComponent* rope = self.Get()) rope->Dispose();
    };
    // An element without both pins finishes inside this very call, so the loop runs over a copy
    // that changes to the member list can't disturb.
    std::vector<pr::Ref<RopeElement>> elements = _ropeElements;
    for (const auto& element : elements)
        if (RopeElement* live = element.Get()) live->CollapseRopeElement(finish, true);
}

void RopeComponent::SwapMarkedPinsState() {
    ForEachElement([](RopeElement& element) { element.SwapMarkedPinsState(); });
}

bool RopeComponent::IsAnimating() const {
    bool animating = false;
    ForEachElement(
        [&animating](const RopeElement& element) { animating = animating || element.IsAnimating(); });
    return animating;
}

bool RopeComponent::IsAnyPinMoving() const {
    bool moving = false;
    ForEachElement([&moving](const RopeElement& element) { moving = moving || element.IsAnyPinMoving(); });
    return moving;
}

void RopeComponent::Dispose() {
    std::vector<pr::Ref<RopeElement>> elements = _ropeElements;
    for (const auto& element : elements) {
        RopeElement* live = element.Get();
        if (!live) continue;
        // Unsubscribing first keeps a late tear from reaching a rope that is going away.
        live->OnRopeElementTeared.Remove({this, &RopeComponent::OnRopeElementTearedHandler});
        live->Dispose();
    }
    pr::Destroy(GetGameObject());
}

// With three elements, the first two tears shrink the list to two and then one; the third finds
// one entry and leaves it listed for the full removal.
void RopeComponent::OnRopeElementTearedHandler(RopeElement& element) {
    element.OnRopeElementTeared.Remove({this, &RopeComponent::OnRopeElementTearedHandler});
    if (_ropeElements.size() < 2) {
        OnRopeFullyTeared.Invoke(*this);
        return;
    }
    pr::Ref<RopeElement> torn(element);
    element.CollapseRopeElement(nullptr, false);
    // From here the rope's queries and Dispose pass over this element, even while its collapse
    // still plays.
    std::erase_if(_ropeElements, [&torn](const pr::Ref<RopeElement>& entry) { return entry == torn; });
}
