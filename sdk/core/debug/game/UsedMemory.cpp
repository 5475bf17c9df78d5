#include "sdk/core/debug/game/UsedMemory.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "sdk/core/debug/ColorMarkup.h"

#include <fmt/format.h>
#include <malloc.h>

namespace DebugPanel {

std::string UsedMemory::TextFor(uint64_t allocatedBytes) {
    if (allocatedBytes < Megabyte) return {};
    return fmt::format("<color=#FFFFFF>{0}</color>MB", allocatedBytes / Megabyte);
}

uint64_t UsedMemory::AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void UsedMemory::Update() {
    const std::string text = TextFor(AllocatedBytes());
    if (text.empty()) return;
    // Our texts draw no markup, so the number is shown without its colour tag.
    if (pr::Text* label = GetGameObject().GetComponent<pr::Text>())
        label->SetText(quendel::ColorMarkup::Strip(text));
}

} // namespace DebugPanel
