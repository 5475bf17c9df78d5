#pragma once

#include <functional>

namespace pr {
class GameObject;
}

namespace pr::clients {

/// The consent platform's form as a small panel: what is asked, and "Accept all" / "Reject all".
namespace ConsentFormPanel {
/// The panel's root; `onChoice` gets true for accept all.
GameObject& Build(std::function<void(bool accepted)> onChoice);
inline constexpr const char* kAcceptButton = "AcceptAll";
inline constexpr const char* kRejectButton = "RejectAll";
} // namespace ConsentFormPanel

} // namespace pr::clients
