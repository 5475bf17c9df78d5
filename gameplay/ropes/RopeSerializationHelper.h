#pragma once

#include "gameplay/levels/RopeSerializationData.h"
#include "platform/assets/TextAsset.h"

#include <string>
#include <string_view>

namespace pr {
class RopeActorComponent;
}

/// The stored particle state of a rope element as text: a JSON object whose "Positions" and
/// "Velocities" are arrays of {"x", "y", "z", "w"}, entry i for the rope's i-th particle.
class RopeSerializationHelper {
public:
    /// Reads the text; false with the reason for text that holds no such state.
    static bool TryParse(std::string_view text, RopeSerializationData& data, std::string& error);
    static std::string Serialize(const RopeSerializationData& data);
    /// The state of the rope's particles now, in rope order.
    static RopeSerializationData Capture(const pr::RopeActorComponent& rope);
    /// Writes the stored state into the rope's particles. A rope outside a solver is left as it
    /// is; a text that cannot be read, or that holds fewer entries than the rope has particles,
    /// is logged and changes nothing.
    static void DeserializeRope(const pr::TextAsset& textAsset, pr::RopeActorComponent& rope);
};
