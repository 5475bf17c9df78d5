#pragma once

#include <functional>
#include <map>
#include <string>

namespace quendel {

/// The currencies whose current amounts each heartbeat carries: a name and a getter each.
class HeartbeatCurrentValues {
public:
    using Getter = std::function<float()>;

    /// A name is added once: a second add is logged as an error and the first getter stays.
    bool Add(const std::string& name, Getter getter);
    const std::map<std::string, Getter>& Values() const { return _values; }

private:
    std::map<std::string, Getter> _values;
};

} // namespace quendel
