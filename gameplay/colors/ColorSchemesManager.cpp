/*
 * Shuffles the rope colour schemes by sorting them on random keys from a seed kept per level
 * number.
 */
#include "gameplay/colors/ColorSchemesManager.h"

#include "platform/loop/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

int ColorSchemesManager::LevelNumber = -1;
int ColorSchemesManager::Seed = 0;

std::vector<RopeColorSchemeData> ColorSchemesManager::GetActiveRopesColorScheme(int levelNumber) const {
    if (levelNumber != LevelNumber) {
        LevelNumber = levelNumber;
        // Whole seconds are the seed: 12.7 gives 12.
        Seed = static_cast<int>(std::floor(pr::Time::RealtimeSinceStartup()));
    }
    // The generator is seeded afresh on each call, so the same seed and settings repeat the same
    // keys.
    std::mt19937 random(static_cast<uint32_t>(Seed));
    struct Keyed {
        uint32_t key;
        const RopeColorSchemeData* scheme;
    };
    std::vector<Keyed> keyed;
    for (const RopeColorSchemeData& scheme : _colorSchemesSettings.RopeColorSchemes)
        keyed.push_back({static_cast<uint32_t>(random() >> 1), &scheme});
    // Schemes with equal keys keep their settings order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<RopeColorSchemeData> ordered;
    for (const Keyed& entry : keyed)
        ordered.push_back(*entry.scheme);
    return ordered;
}
