#pragma once

#include "foundation/ui/IDataConsumer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

/// The logic of "MessagePopup": a short message shown at full opacity for a second, then faded
/// out; the opener closes the popup when told the showing is over.
class UIMessagePopup : public pr::Component, public IDataConsumer {
public:
    struct UIContext {
        std::string MessageText;
        /// Called once the message has faded out; every opener sets it.
        std::function<void()> OnCompletedShow;
    };

    static constexpr float ShowDurationInSec = 1.0f;
    static constexpr float FadeOutDurationInSec = 0.25f;

    void SetCanvasGroup(pr::CanvasGroup* group) { _canvasGroup = group; }
    void SetTextMessage(pr::Text* text) { _textMessage = text; }

    /// Takes only a UIContext; anything else, or no data, does nothing.
    void SetData(const std::any& dataProvider) override;

private:
    void Show(const UIContext& context);

    pr::Ref<pr::CanvasGroup> _canvasGroup;
    pr::Ref<pr::Text> _textMessage;
    pr::SequenceHandle _cachedSequence;
};
