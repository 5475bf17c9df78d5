#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/Button.h"

#include <vector>

namespace quendel {

/// A row of tab buttons: a click on button i gives it the selected look and every other button
/// the plain look (the fill colour of each button's image). It listens only while enabled.
class ButtonsComponent final : public pr::Component {
public:
    ButtonsComponent(std::vector<pr::Ref<pr::Button>> buttons, pr::Color plain, pr::Color selected)
        : _buttons(std::move(buttons)), _plain(plain), _selected(selected) {}

    /// Gives button `index` the selected look and the others the plain one.
    void Select(size_t index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<pr::Ref<pr::Button>> _buttons;
    pr::Color _plain, _selected;
    std::vector<pr::ScopedConnection> _clicks;
};

} // namespace quendel
