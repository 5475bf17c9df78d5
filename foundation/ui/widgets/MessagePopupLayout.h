#pragma once

namespace pr {
class Transform;
}
class UIPopup;

/// Builds "MessagePopup" under `parent` (a stretched rectangle of the interface): a dark banner in
/// the middle with one line of text. It lets taps through to what lies under it, and starts hidden.
UIPopup& BuildMessagePopup(pr::Transform& parent);
