/*
 * Runs one view at a time from Open to Close, with a panel when interactive and a timer when
 * headless. Closing takes two steps: RequestClose asks the owner, and the owner's call to Close
 * ends the view.
 */
#include "platform/clients/web_view/WebViewClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/common/PanelKit.h"
#include "platform/scene/GameObject.h"

namespace pr::clients {

namespace {
GameObject& BuildPanel(const std::string& url, std::function<void()> onClose) {
    GameObject& root = PanelKit::Overlay("WebView");
    Transform& panel = PanelKit::Panel(root.GetTransform(), {500, 860}).GetTransform();
    PanelKit::FilledButton(panel, WebViewClient::kCloseButton, "CLOSE", Color::White(), Color::Black(),
                           {170, 395}, {140, 50}, std::move(onClose));
    PanelKit::Label(panel, "Address", url, 18, PanelKit::kQuiet, {0, 330}, {460, 60});
    PanelKit::Label(panel, "Page", "The page opens here in the released game.", 22, PanelKit::kInk, {0, 0},
                    {440, 200});
    return root;
}
} // namespace

WebViewClient::WebViewClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}

WebViewClient::~WebViewClient() {
    // A headless or closed view has no panel, hence the check.
    if (GameObject* panel = _panel.Get()) panel->Destroy();
}

bool WebViewClient::Open(const std::string& url, Callbacks callbacks) {
    _journal->Write("open", {{"url", url}});
    if (_open) return false;
    _open = true;
    _callbacks = std::move(callbacks);
    // Delayed answers carry this number to recognise their own view. If view 1 is closed and view
    // 2 opened before view 1's timer fires, the timer holds 1, the count is 2, and nothing
    // happens.
    const uint64_t opened = ++_openCount;
    if (_hub.IsInteractive()) _panel = Ref<GameObject>(BuildPanel(url, [this] { RequestClose(); }));
    const Outcome load = _hub.GetScenario().OutcomeOf(kName, "load");
    // Only a failure is reported; a successful load calls nothing back.
    if (!load.Succeeds() && load.Answers())
        _hub.Answer(load.delaySeconds, [this, load, opened] {
            if (_open && opened == _openCount && _callbacks.onLoadError)
                _callbacks.onLoadError(load.code != 0 ? load.code : 404,
                                       load.message.empty() ? "not found" : load.message);
        });
    // With no button to press, the timer stands in for the user and takes the same path through
    // RequestClose.
    if (!_hub.IsInteractive())
        _hub.Answer(_hub.GetScenario().Number(kName, "closeAfterSeconds", 1.0), [this, opened] {
            if (_open && opened == _openCount) RequestClose();
        });
    return true;
}

void WebViewClient::RequestClose() {
    if (!_open) return;
    _journal->Write("closeRequested");
    // With a callback the view stays open until the owner calls Close; without one it closes at
    // once.
    if (_callbacks.onCloseRequested)
        _callbacks.onCloseRequested();
    else
        Close();
}

void WebViewClient::Close() {
    if (!_open) return;
    _open = false;
    _callbacks = {};
    if (GameObject* panel = _panel.Get()) panel->Destroy();
    _panel = {};
}

} // namespace pr::clients
