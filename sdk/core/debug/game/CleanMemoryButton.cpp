/*
 * Measures the allocated memory, waits for the end of the frame, returns free heap memory to the
 * system and logs both amounts.
 */
#include "sdk/core/debug/game/CleanMemoryButton.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"
#include "sdk/core/debug/game/UsedMemory.h"

#include <fmt/format.h>
#include <malloc.h>

namespace DebugPanel {

void CleanMemoryButton::Awake() {
    if (pr::Button* button = GetGameObject().GetComponent<pr::Button>())
        _click = button->OnClick().Connect([this] { Clean(); });
}

void CleanMemoryButton::Clean() { pr::Forget(CleanRoutine()); }

// The routine uses no member of the button, so it does not depend on the button still existing
// after the wait.
pr::Task<void> CleanMemoryButton::CleanRoutine() {
    const uint64_t before = UsedMemory::AllocatedBytes();
    // Objects and assets let go this frame are freed at its end.
    co_await pr::EndOfFrame();
    // Trimming before the wait would miss what the end of the frame frees. Zero asks for no spare
    // space to be kept at the top of the heap.
    malloc_trim(0);
    pr::Log::Info(fmt::format("Memory cleaned: {} MB allocated before, {} MB after",
                              before / UsedMemory::Megabyte,
                              UsedMemory::AllocatedBytes() / UsedMemory::Megabyte));
}

} // namespace DebugPanel
