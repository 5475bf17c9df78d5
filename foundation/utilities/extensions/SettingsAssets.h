#pragma once

namespace pr {
class Resources;
}

/// Where settings assets are looked for: the resources folder the program runs with. Set once at
/// start-up (null until then: every asset falls back to its defaults).
class SettingsAssets final {
public:
    /// `resources` must outlive every later asset lookup.
    static void SetResources(const pr::Resources* resources) { Slot() = resources; }
    static const pr::Resources* Resources() { return Slot(); }

private:
    static const pr::Resources*& Slot() {
        static const pr::Resources* resources = nullptr;
        return resources;
    }
};
