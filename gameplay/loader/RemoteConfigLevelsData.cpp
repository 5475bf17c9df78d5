/*
 * Searches the named sets in list order, passing over entries without a set, so such an entry
 * cannot hide a later one of the same name.
 */
#include "gameplay/loader/RemoteConfigLevelsData.h"

#include "foundation/ui/StringUtility.h"

std::shared_ptr<LevelsSettings> FindNamedLevelsSettings(const std::vector<RemoteConfigLevelsData>& named,
                                                        const std::string& name) {
    for (const RemoteConfigLevelsData& entry : named)
        if (entry.LevelsSettings &&
            StringUtility::Equals(entry.ConfigID, name, StringComparison::OrdinalIgnoreCase))
            return entry.LevelsSettings;
    return nullptr;
}
