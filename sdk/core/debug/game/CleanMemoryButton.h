#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/tasks/Task.h"

namespace DebugPanel {

/// A button that gives memory back: released assets are let go at the end of the frame, then the
/// allocator returns its free memory to the system; the two amounts are logged.
class CleanMemoryButton final : public pr::Component {
public:
    /// Starts the clean-up; it finishes at the end of the frame.
    void Clean();

protected:
    void Awake() override;

private:
    static pr::Task<void> CleanRoutine();
    pr::ScopedConnection _click;
};

} // namespace DebugPanel
