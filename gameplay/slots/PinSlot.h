#pragma once

#include "gameplay/blocking/InteractionBehaviour.h"
#include "gameplay/grid/GridUserComponent.h"
#include "gameplay/pins/AbstractPin.h"
#include "gameplay/slots/SlotDotweenAnimationsComponent.h"
#include "platform/scene/Ref.h"
#include "platform/render/MeshRendererComponent.h"

#include <vector>

struct GameElementsFigureData;

/// One slot of the grid: it may hold one pin, may be locked for good, and when marked toggles
/// between blocked and free after each move.
class PinSlot : public GridUserComponent {
public:
    /// The slot's authored parts.
    struct Parts {
        pr::Ref<SlotDotweenAnimationsComponent> animations;
        pr::Ref<pr::MeshRendererComponent> slotMesh;
        bool isLocked = false;
        pr::Ref<AbstractPin> pinInSlot;
        pr::Ref<::InteractionBehaviour> interactionBehaviour;
        pr::Ref<pr::MeshRendererComponent> lockedMesh;
        pr::Ref<pr::MeshRendererComponent> unlockedMesh;
        pr::Ref<pr::MeshRendererComponent> selectedHighlight;
        pr::Ref<pr::MeshRendererComponent> startHighlight;
    };

    explicit PinSlot(Parts parts);

    ::InteractionBehaviour* InteractionBehaviour() const { return _interactionBehaviour.Get(); }
    AbstractPin* PinInSlot() const { return _pinInSlot.Get(); }
    bool IsLocked() const { return _isLocked; }
    /// Not locked, empty and not blocked.
    bool IsAvailable() const;

    /// False for a locked slot or one holding another pin; otherwise the pin goes in.
    bool TryAssignPinToSlot(AbstractPin& pin);
    /// Forgets the pin (the pin itself is untouched).
    void ClearPinSlot() { _pinInSlot.Reset(); }
    void HighlightAsStartSlot(bool isActive);
    void HighlightAsSelectedSlot(bool isActive);
    void ApplyColorScheme(const std::vector<GameElementsFigureData>& figuresScheme);
    void SwapStateIfMarked();
    void Flip(float animationTime);
    /// Disposes its pin, stops its flip and destroys its object.
    void Dispose() override;

protected:
    void Awake() override;

private:
    pr::Ref<SlotDotweenAnimationsComponent> _animations;
    pr::Ref<pr::MeshRendererComponent> _slotMesh;
    bool _isLocked;
    pr::Ref<AbstractPin> _pinInSlot;
    pr::Ref<::InteractionBehaviour> _interactionBehaviour;
    pr::Ref<pr::MeshRendererComponent> _lockedMesh;
    pr::Ref<pr::MeshRendererComponent> _unlockedMesh;
    pr::Ref<pr::MeshRendererComponent> _selectedHighlight;
    pr::Ref<pr::MeshRendererComponent> _startHighlight;
};
