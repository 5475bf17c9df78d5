#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/blocking/BlockingObjectVisual.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

/// What every slot and pin carries: its figure (which pins fit which slots) and, when it is
/// marked, a blocked state that toggles after each player move to another slot.
class InteractionBehaviour : public pr::Component {
public:
    /// `figureId` 0 means no figure; `swapStateOnPlayerFinishMove` marks the object.
    InteractionBehaviour(pr::Ref<BlockingObjectVisual> visual, int figureId, bool swapStateOnPlayerFinishMove,
                         bool isBlocked)
        : _visual(std::move(visual)), _figureId(figureId),
          _swapStateOnPlayerFinishMove(swapStateOnPlayerFinishMove), _isBlocked(isBlocked) {}

    bool IsBlocked() const { return _isBlocked; }
    int FigureId() const { return _figureId; }
    bool SwapStateOnPlayerFinishMove() const { return _swapStateOnPlayerFinishMove; }

    /// A marked object that is not locked shows its blocker in its authored state; any other
    /// object is never blocked and loses its blocker visual (no OnBlock then).
    void Initialize(bool isMainObjectLocked, bool isHalfClosed);
    void Block(bool isBlocked, bool playHalfCloseAnimation);
    /// A marked object turns to the other state.
    void SwapStateIfMarked(bool isHalfClose);

    /// Raised with the new blocked state at every Block.
    Event<bool> OnBlock;

private:
    pr::Ref<BlockingObjectVisual> _visual;
    int _figureId;
    bool _swapStateOnPlayerFinishMove;
    bool _isBlocked;
};
