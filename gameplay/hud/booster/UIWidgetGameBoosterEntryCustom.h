/*
 * Keeps the scene references of one bar entry next to the state last shown, so the bar can ask an
 * entry for its id and stock instead of keeping its own copy. Clicks leave through OnButtonClick,
 * and the bar calls the public methods to change the look.
 */
#pragma once

#include "foundation/ui/widgets/UIButtonDelayedClick.h"
#include "foundation/utilities/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/signal/Signal.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

#include <string>

/// One button of the booster bar: locked before its level, with a count badge or the buy state,
/// a glow while it is requested or introduced, and a lock look while its booster acts.
class UIWidgetGameBoosterEntryCustom : public pr::Component {
public:
    // References to the entry's scene objects; contentLocked and contentAvailable are shown in
    // turn, as are contentHasCount and contentNoCount.
    struct Parts {
        pr::Ref<pr::RectTransform> myRect;
        pr::Ref<pr::Canvas> canvas;
        pr::Ref<pr::GameObject> glow;
        pr::Ref<UIButtonDelayedClick> buttonBooster;
        pr::Ref<pr::GameObject> contentLocked;
        pr::Ref<pr::Text> textAvailableFromLevelNumber;
        pr::Ref<pr::GameObject> contentAvailable;
        pr::Ref<pr::UIImage> icon;
        pr::Ref<pr::Text> textCount;
        pr::Ref<pr::GameObject> contentHasCount;
        pr::Ref<pr::GameObject> contentNoCount;
        pr::Ref<pr::GameObject> goUnderlayInGameLock;
        pr::Ref<pr::UIImage> iconInGameLock;
    };
    /// Sorting orders of the entry's canvas: above the booster overlays while highlighted.
    static constexpr int HighlightedSortingOrder = 100;
    static constexpr int NormalSortingOrder = -1;

    explicit UIWidgetGameBoosterEntryCustom(Parts parts) : _parts(std::move(parts)) {}

    void UpdateView(const std::string& boosterId, bool isAvailable, int count, const std::string& iconSmall);
    void SetCount(int count);
    void SetAvailableFromLevelNumber(int levelNumber);
    void LockInGame(bool isLocked);
    void Highlight(bool isOn);
    void SetInteractable(bool isInteractable);

    // Passes the entry itself, so one listener can serve every entry of the bar.
    Event<UIWidgetGameBoosterEntryCustom&> OnButtonClick;

    const std::string& BoosterId() const { return _cachedBoosterId; }
    // Tells whether any stock is left, not whether the level lock is off: after UpdateView with
    // isAvailable true and count 0 this is false while IsUnlocked() is true.
    bool IsAvailable() const { return _cachedCount > 0; }
    int Count() const { return _cachedCount; }
    bool IsUnlocked() const { return _cachedIsAvailable; }
    pr::RectTransform* Rect() const { return _parts.myRect.Get(); }
    pr::RectTransform* Icon() const;
    const Parts& GetParts() const { return _parts; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Show(const pr::Ref<pr::GameObject>& object, bool isShown);

    Parts _parts;
    std::string _cachedBoosterId;
    int _cachedCount = 0;
    bool _cachedIsAvailable = false;
    // Holds the link to the button's click, whose lambda captures a raw this; OnDisable cuts it.
    pr::ScopedConnection _clickListener;
};
