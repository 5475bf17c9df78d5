/*
 * Turns the engine's focus callbacks into foreground and background events. A focus change goes
 * from the listener component to ReportForeground, which posts it to the main thread, where the
 * matching event fires. Initialize has to run before handlers are added.
 */
#include "sdk/core/AppState.h"

#include "platform/scene/Ref.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"

namespace quendel {

namespace {
pr::Ref<AppStateListenerEngine>& Listener() {
    static pr::Ref<AppStateListenerEngine> listener;
    return listener;
}
} // namespace

void AppStateListenerEngine::OnApplicationFocus(bool hasFocus) { AppState::ReportForeground(hasFocus); }

void AppStateListenerEngine::OnDestroy() {
    _onForeground.Clear();
    _onBackground.Clear();
}

void AppState::Initialize(pr::GameObject& root) {
    // A second call does nothing while a listener lives, so one focus change isn't reported twice.
    if (Listener().Get()) return;
    Listener() = pr::Ref<AppStateListenerEngine>(root.AddComponent<AppStateListenerEngine>());
}

SdkEvent<>::Token AppState::AddOnForeground(SdkEvent<>::Handler handler) {
    AppStateListenerEngine* listener = Listener().Get();
    // Without a listener the handler is dropped, not kept for later, and the caller gets an empty
    // token.
    return listener ? listener->OnAppForeground().Add(std::move(handler)) : SdkEvent<>::Token{};
}

SdkEvent<>::Token AppState::AddOnBackground(SdkEvent<>::Handler handler) {
    AppStateListenerEngine* listener = Listener().Get();
    return listener ? listener->OnAppBackground().Add(std::move(handler)) : SdkEvent<>::Token{};
}

void AppState::ReportForeground(bool isForeground) {
    MainThreadDispatcher::Enqueue([isForeground] {
        // The listener is looked up on the main thread: it may be gone by the time the post runs.
        AppStateListenerEngine* listener = Listener().Get();
        if (!listener) return;
        (isForeground ? listener->OnAppForeground() : listener->OnAppBackground()).Invoke();
    });
}

// Forgets the listener without destroying its component; the next Initialize adds a new one.
void AppState::Reset() { Listener() = {}; }

} // namespace quendel
