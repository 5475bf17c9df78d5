/*
 * Holds the program's parts in a function-local static that is made on first use, with an
 * in-memory preference store behind it.
 */
#include "sdk/core/SdkEnvironment.h"

#include "platform/prefs/MemoryPreferenceStore.h"

namespace quendel {

namespace {
SdkEnvironment::Parts& Current() {
    static SdkEnvironment::Parts parts;
    return parts;
}
pr::MemoryPreferenceStore& Fallback() {
    static pr::MemoryPreferenceStore store;
    return store;
}
} // namespace

void SdkEnvironment::Set(const Parts& parts) { Current() = parts; }
void SdkEnvironment::Clear() {
    Current() = {};
    // The fallback store outlives a run, so it is emptied to keep its values out of the next one.
    Fallback().DeleteAll();
}
const std::filesystem::path& SdkEnvironment::ResourcesRoot() { return Current().resourcesRoot; }
pr::IPreferenceStore& SdkEnvironment::Preferences() {
    // Chosen on each call: a reference obtained before Set keeps pointing at the earlier store.
    return Current().preferences ? *Current().preferences : Fallback();
}
pr::clients::ClientHub* SdkEnvironment::Clients() { return Current().clients; }

} // namespace quendel
