#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/ropes/RopeElement.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

struct GameElementsFigureData;
struct RopeColorSchemeData;

/// One coloured rope on the board, made of rope elements chained through shared pins. Its root
/// object is the rope's identity for the free-rope check: every element's physics rope hangs
/// below it.
class RopeComponent : public pr::Component {
public:
    explicit RopeComponent(std::vector<pr::Ref<RopeElement>> ropeElements)
        : _ropeElements(std::move(ropeElements)) {}

    const std::vector<pr::Ref<RopeElement>>& RopeElements() const { return _ropeElements; }

    void Initialize();
    void ApplyColorScheme(const RopeColorSchemeData& scheme,
                          const std::vector<GameElementsFigureData>& figuresScheme);
    void SetRopeOutlineBounceAnimationActive(bool isActive);
    /// Every element collapses at once; when the first of them has finished, `onComplete` runs
    /// (once) and the rope is disposed.
    void RemoveRopeFromGameField(std::function<void()> onComplete);
    void SwapMarkedPinsState();
    bool IsAnimating() const;
    bool IsAnyPinMoving() const;
    void Dispose();
    void OnRopeElementTearedHandler(RopeElement& element);

    /// Raised when the rope's last element was torn: the field removes the whole rope.
    Event<RopeComponent&> OnRopeFullyTeared;

private:
    template <class Visit> void ForEachElement(Visit&& visit) const {
        for (const auto& element : _ropeElements)
            if (RopeElement* live = element.Get()) visit(*live);
    }

    std::vector<pr::Ref<RopeElement>> _ropeElements;
};
