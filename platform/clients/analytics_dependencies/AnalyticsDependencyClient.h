#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace pr::clients {

class ClientHub;
class Journal;

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

/// Stand-in for the first analytics provider's "check and fix dependencies": Available after a
/// short delay. Scenario section "analytics_dependencies": "check" (an outcome; a failure answers
/// UnavailableOther, "never" never answers).
class AnalyticsDependencyClient {
public:
    static constexpr const char* kName = "analytics_dependencies";

    explicit AnalyticsDependencyClient(ClientHub& hub);
    ~AnalyticsDependencyClient();
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);

private:
    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
};

} // namespace pr::clients
