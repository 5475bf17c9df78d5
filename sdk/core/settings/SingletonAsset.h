#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quendel {

/// Loads a JSON asset of the resources folder once: the file's text, or none with a message.
std::unique_ptr<std::string> LoadAssetText(std::string_view fileName);
/// The warning of an asset that is missing, through the SDK log.
void WarnAssetMissing(std::string_view assetName);

/// An asset of type T loaded on first use from the resources folder (T::FileName, read by
/// T::FromJsonText); a missing or unreadable one is a warning and a T with its code defaults.
template <class T> class SingletonAsset {
public:
    static T& Instance() {
        std::unique_ptr<T>& cached = Cached();
        if (!cached) cached = TryLoad();
        if (!cached) {
            WarnAssetMissing(T::AssetName);
            cached = std::make_unique<T>();
        }
        return *cached;
    }
    static bool DoesInstanceExist() {
        std::unique_ptr<T>& cached = Cached();
        if (!cached) cached = TryLoad();
        return cached != nullptr;
    }
    /// Forgets the loaded instance (between tests).
    static void Reset() { Cached().reset(); }

private:
    static std::unique_ptr<T>& Cached() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static std::unique_ptr<T> TryLoad() {
        std::unique_ptr<std::string> text = LoadAssetText(T::FileName);
        return text ? T::FromJsonText(*text) : nullptr;
    }
};

} // namespace quendel
