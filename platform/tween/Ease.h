#pragma once

namespace pr {

/// The shapes a tween can take from start to end (the usual Penner set).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress for a linear progress `t` in [0, 1]; 0 at 0 and 1 at 1 for every ease, in
/// between it may leave [0, 1] (back, elastic).
float EaseValue(Ease ease, float t);

} // namespace pr
