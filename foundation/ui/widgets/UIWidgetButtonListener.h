#pragma once

#include "foundation/ui/widgets/UIButtonDelayedClick.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/signal/Signal.h"
#include "platform/ui/Button.h"

/// The click event a widget listens to on each kind of button.
inline pr::Signal<>& ClickEventOf(pr::Button& button) { return button.OnClick(); }
inline pr::Signal<>& ClickEventOf(UIButtonDelayedClick& button) { return button.onClick(); }

/// The base of widgets that act when their button is clicked: subscribed while enabled. The button
/// defaults to the one on the widget's own object.
template <class TButton> class UIWidgetButtonListener : public pr::Component {
protected:
    void SetListenedButton(TButton* button) {
        Unsubscribe();
        _button = button;
        if (IsActiveAndEnabled()) Subscribe();
    }
    TButton* ListenedButton() const { return _button.Get(); }
    virtual void OnButtonClicked() = 0;

    void Awake() override {
        if (!_button) _button = GetComponent<TButton>();
    }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    void Subscribe() {
        TButton* button = _button.Get();
        if (!button || _connection.IsConnected()) return;
        _connection = ClickEventOf(*button).Connect([this] { OnButtonClicked(); });
    }
    void Unsubscribe() { _connection.Disconnect(); }

    pr::Ref<TButton> _button;
    pr::ScopedConnection _connection;
};
