#pragma once

#include <functional>
#include <string_view>

namespace pr {

/// Runs `callback` so that nothing it throws goes further: the exception is logged as
/// "<what> failed: <message>". Returns false when it threw. For callbacks run by the frame loop.
bool CallContained(const std::function<void()>& callback, std::string_view what);

} // namespace pr
