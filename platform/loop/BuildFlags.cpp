/*
 * Keeps the debug flag in an atomic, so one thread may change it while others read it.
 */
#include "platform/loop/BuildFlags.h"

#include <atomic>

namespace pr {

namespace {
#ifdef NDEBUG
constexpr bool kBuiltForDebug = false;
#else
constexpr bool kBuiltForDebug = true;
#endif
std::atomic<bool> g_debugBuild{kBuiltForDebug};
} // namespace

bool BuildFlags::IsDebugBuild() { return g_debugBuild.load(); }
void BuildFlags::SetDebugBuild(bool debug) { g_debugBuild = debug; }

} // namespace pr
