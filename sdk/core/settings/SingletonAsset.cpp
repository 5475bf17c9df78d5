/*
 * Does the non-template work behind SingletonAsset: a failed load becomes a null pointer, which
 * the template turns into a warning and a default instance, while an empty file still counts as
 * loaded text.
 */
#include "sdk/core/settings/SingletonAsset.h"

#include "platform/assets/Resources.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

std::unique_ptr<std::string> LoadAssetText(std::string_view fileName) {
    const pr::Resources resources(SdkEnvironment::ResourcesRoot());
    pr::TextLoadResult text = resources.LoadText(fileName);
    return text ? std::make_unique<std::string>(std::move(*text.text)) : nullptr;
}

void WarnAssetMissing(std::string_view assetName) {
    Quendel::Logger().LogWarning("No instance of " + std::string(assetName) + " found, using default values");
}

} // namespace quendel
