#pragma once

namespace pr {

/// How a tween with several loops runs each next loop.
enum class LoopType {
    /// From the start again.
    Restart,
    /// Back and forth.
    Yoyo,
    /// From where the previous loop ended, by the same change (not for rotations).
    Incremental,
};

/// The phase of the frame that moves a tween.
enum class UpdateType { Normal, Late, Fixed };

/// What ends a tween bound to an object.
enum class LinkBehaviour { KillOnDisable, KillOnDestroy };

/// How much the tween service writes to the log.
enum class TweenLogBehaviour { Default, ErrorsOnly };

} // namespace pr
