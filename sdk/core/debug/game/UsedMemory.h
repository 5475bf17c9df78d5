#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace DebugPanel {

/// Shows the memory the program has allocated, in whole megabytes, each frame once it is 1 MB or
/// more. Needs a text on its object.
class UsedMemory final : public pr::Component {
public:
    static constexpr uint64_t Megabyte = 1048576;

    /// "<color=#FFFFFF>{0}</color>MB" with the whole megabytes; empty below 1 MB.
    static std::string TextFor(uint64_t allocatedBytes);
    /// The bytes the allocator has handed out and not had back.
    static uint64_t AllocatedBytes();

protected:
    void Update() override;
};

} // namespace DebugPanel
