#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace pr::clients {

class ClientHub;
class Journal;

/// Stand-in for the in-app web view: an in-game panel that shows the page's address with a close
/// button (headless: the view closes by itself after a while). Scenario section "web_view": "load"
/// (an outcome; a failure reports a load error and the view stays), "closeAfterSeconds" (headless).
class WebViewClient {
public:
    static constexpr const char* kName = "web_view";
    static constexpr const char* kCloseButton = "Close";

    struct Callbacks {
        std::function<void()> onCloseRequested;
        std::function<void(int statusCode, std::string message)> onLoadError;
    };

    explicit WebViewClient(ClientHub& hub);
    ~WebViewClient();

    /// Opens one view; a second open while one is shown replaces nothing and returns false.
    bool Open(const std::string& url, Callbacks callbacks);
    bool IsOpen() const { return _open; }
    /// The close button's work: the view asks its owner to close.
    void RequestClose();
    /// The owner closes the view.
    void Close();
    GameObject* Panel() const { return _panel.Get(); }

private:
    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    Callbacks _callbacks;
    bool _open = false;
    uint64_t _openCount = 0;
    Ref<GameObject> _panel;
};

} // namespace pr::clients
