#include "foundation/ui/widgets/UIButtonScalable.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

void UIButtonScalable::DoPointerDown() {
    // Only without a pending click, so a release animation stopped here delivers nothing.
    _releaseTween.Kill();
    _pressTween.Kill();
    _pressTween = pr::Tweens::Scale(GetTransform(), _minScale, _duration).SetEase(pr::Ease::OutSine);
}

void UIButtonScalable::DoPointerUp() {
    _pressTween.Kill();
    pr::Ref<UIButtonScalable> self(this);
    _releaseTween =
        pr::Tweens::Scale(GetTransform(), 1.0f, _duration).SetEase(pr::Ease::OutBack).OnComplete([self] {
            if (self) self->OnCompletePointerUp();
        });
}
