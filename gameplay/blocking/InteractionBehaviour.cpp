/*
 * Keeps a marked object's blocked flag, its visual and its OnBlock listeners in step by sending
 * changes through Block. Initialize comes first, as it decides whether the mark stands.
 */
#include "gameplay/blocking/InteractionBehaviour.h"

void InteractionBehaviour::Initialize(bool isMainObjectLocked, bool isHalfClosed) {
    if (_swapStateOnPlayerFinishMove && !isMainObjectLocked) {
        if (BlockingObjectVisual* visual = _visual.Get()) visual->SetActive(true);
        // Passing the current flag keeps the authored state but shows it and tells the listeners.
        Block(_isBlocked, isHalfClosed);
        return;
    }
    // A locked object never blocks, so it also stops toggling after moves.
    _isBlocked = false;
    _swapStateOnPlayerFinishMove = false;
    if (BlockingObjectVisual* visual = _visual.Get()) visual->Dispose();
    _visual.Reset();
}

void InteractionBehaviour::Block(bool isBlocked, bool playHalfCloseAnimation) {
    _isBlocked = isBlocked;
    if (BlockingObjectVisual* visual = _visual.Get())
        visual->SetVisualState(_isBlocked, playHalfCloseAnimation);
    OnBlock.Invoke(_isBlocked);
}

void InteractionBehaviour::SwapStateIfMarked(bool isHalfClose) {
    if (_swapStateOnPlayerFinishMove) Block(!_isBlocked, isHalfClose);
}
