/*
 * Records SIGINT and SIGTERM in a flag that the program polls, and puts the earlier handlers back
 * on request.
 */
#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace pr {

namespace {
std::atomic<bool> g_requested{false};
struct sigaction g_previousInterrupt {};
struct sigaction g_previousTerminate {};
bool g_installed = false;

void OnQuitSignal(int) { g_requested.store(true); }
} // namespace

void QuitSignals::Install() {
    // A second install would save `OnQuitSignal` itself as the previous handler, and `Restore`
    // could no longer bring back the real one.
    if (g_installed) return;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_previousInterrupt);
    sigaction(SIGTERM, &action, &g_previousTerminate);
    g_installed = true;
}

void QuitSignals::Restore() {
    if (!g_installed) return;
    sigaction(SIGINT, &g_previousInterrupt, nullptr);
    sigaction(SIGTERM, &g_previousTerminate, nullptr);
    g_installed = false;
}

bool QuitSignals::Requested() { return g_requested.load(); }
void QuitSignals::Clear() { g_requested.store(false); }

} // namespace pr
