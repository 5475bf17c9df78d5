#pragma once

#include <filesystem>

namespace pr {
class IPreferenceStore;
}
namespace pr::clients {
class ClientHub;
}

namespace quendel {

/// What the program hands the SDK before its root is made: the resources folder with the settings
/// assets, the device preference store and the outside clients. Borrowed: each must outlive the
/// SDK root (the program keeps them until the engine has shut down).
class SdkEnvironment {
public:
    struct Parts {
        std::filesystem::path resourcesRoot;
        pr::IPreferenceStore* preferences = nullptr;
        pr::clients::ClientHub* clients = nullptr;
    };

    static void Set(const Parts& parts);
    /// Forgets the parts (after the engine has shut down, and between tests).
    static void Clear();

    static const std::filesystem::path& ResourcesRoot();
    /// The device store; an in-memory one when the program gave none, so reads never fail.
    static pr::IPreferenceStore& Preferences();
    /// None when the program gave no outside clients: every module then finds its client missing.
    static pr::clients::ClientHub* Clients();
};

} // namespace quendel
