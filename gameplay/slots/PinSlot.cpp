/*
 * Keeps one grid slot's state, made up of a fixed lock, an optional pin and the blocking held by
 * its InteractionBehaviour, and passes changes on to its meshes and animations. Awake hands the
 * starting state to the behaviour, and later queries read blocking from there rather than from a
 * copy. The parts are Refs that may be empty, so each use checks for null and a slot lacking a
 * part simply skips that step.
 */
#include "gameplay/slots/PinSlot.h"

#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/scene/GameObject.h"

namespace {
void SetShown(const pr::Ref<pr::MeshRendererComponent>& mesh, bool isShown) {
    if (pr::MeshRendererComponent* renderer = mesh.Get()) renderer->GetGameObject().SetActive(isShown);
}
void SetMesh(const pr::Ref<pr::MeshRendererComponent>& mesh, const std::string& name) {
    if (pr::MeshRendererComponent* renderer = mesh.Get()) renderer->SetMesh(name);
}
} // namespace

PinSlot::PinSlot(Parts parts)
    : _animations(std::move(parts.animations)), _slotMesh(std::move(parts.slotMesh)),
      _isLocked(parts.isLocked), _pinInSlot(std::move(parts.pinInSlot)),
      _interactionBehaviour(std::move(parts.interactionBehaviour)), _lockedMesh(std::move(parts.lockedMesh)),
      _unlockedMesh(std::move(parts.unlockedMesh)), _selectedHighlight(std::move(parts.selectedHighlight)),
      _startHighlight(std::move(parts.startHighlight)) {}

void PinSlot::Awake() {
    if (::InteractionBehaviour* behaviour = _interactionBehaviour.Get())
        behaviour->Initialize(_isLocked, PinInSlot() != nullptr);
}

bool PinSlot::IsAvailable() const {
    const ::InteractionBehaviour* behaviour = _interactionBehaviour.Get();
    // A slot without a behaviour counts as not blocked.
    return !_isLocked && PinInSlot() == nullptr && !(behaviour && behaviour->IsBlocked());
}

bool PinSlot::TryAssignPinToSlot(AbstractPin& pin) {
    AbstractPin* current = PinInSlot();
    // Assigning the pin that is already here succeeds and aligns it again. Blocking is not tested,
    // so a caller that cares must ask IsAvailable first.
    if (_isLocked || (current && current != &pin)) return false;
    pin.AlignToSlot(GetTransform());
    _pinInSlot = pr::Ref<AbstractPin>(pin);
    return true;
}

void PinSlot::HighlightAsStartSlot(bool isActive) { SetShown(_startHighlight, isActive); }

void PinSlot::HighlightAsSelectedSlot(bool isActive) {
    if (SlotDotweenAnimationsComponent* animations = _animations.Get())
        animations->HighlightAsSelectedSlot(isActive);
    SetShown(_selectedHighlight, isActive);
}

void PinSlot::ApplyColorScheme(const std::vector<GameElementsFigureData>& figuresScheme) {
    const ::InteractionBehaviour* behaviour = _interactionBehaviour.Get();
    // A slot without a behaviour takes the scheme of figure 0. The first entry with the matching
    // id is applied; if none matches, the meshes stay as they are.
    int figureId = behaviour ? behaviour->FigureId() : 0;
    for (const GameElementsFigureData& figure : figuresScheme) {
        if (figure.FigureId != figureId) continue;
        // A marked slot gets the SelectedWhenBlocked highlight, whether or not it is blocked at
        // this moment.
        bool isMarked = behaviour && behaviour->SwapStateOnPlayerFinishMove();
        SetMesh(_lockedMesh, figure.SlotData.Locked);
        SetMesh(_unlockedMesh, figure.SlotData.Available);
        SetMesh(_selectedHighlight,
                isMarked ? figure.SlotData.SelectedWhenBlocked : figure.SlotData.Selected);
        SetMesh(_startHighlight, figure.SlotData.StartPinHighlight);
        return;
    }
}

void PinSlot::SwapStateIfMarked() {
    ::InteractionBehaviour* behaviour = _interactionBehaviour.Get();
    // Each call inverts the blocking of a marked slot, so two calls restore it; call it once per
    // finished move. The behaviour is also told whether a pin is present.
    if (behaviour && behaviour->SwapStateOnPlayerFinishMove())
        behaviour->Block(!behaviour->IsBlocked(), PinInSlot() != nullptr);
}

void PinSlot::Flip(float animationTime) {
    if (SlotDotweenAnimationsComponent* animations = _animations.Get()) animations->FlipSlot(animationTime);
}

void PinSlot::Dispose() {
    // The pin goes first, while the reference still leads to it, and the base call comes last
    // because it destroys the slot's object.
    if (AbstractPin* pin = PinInSlot()) pin->Dispose();
    if (SlotDotweenAnimationsComponent* animations = _animations.Get()) animations->StopFlipTween();
    _pinInSlot.Reset();
    GridUserComponent::Dispose();
}
