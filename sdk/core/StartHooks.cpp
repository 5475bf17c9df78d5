/*
 * Keeps two lists of named hooks, one for each When value, in function-local statics; Add appends
 * to a list, and Run takes the whole list and calls it in order.
 */
#include "sdk/core/StartHooks.h"

#include "platform/threading/ContainedCall.h"

#include <utility>
#include <vector>

namespace quendel {

namespace {
struct Hook {
    std::string name;
    std::function<void()> run;
};
std::vector<Hook>& Group(StartHooks::When when) {
    static std::vector<Hook> before;
    static std::vector<Hook> after;
    return when == StartHooks::When::BeforeFirstScene ? before : after;
}
} // namespace

void StartHooks::Add(When when, std::string name, std::function<void()> hook) {
    Group(when).push_back({std::move(name), std::move(hook)});
}

void StartHooks::Run(When when) {
    // The list is emptied before the hooks run, so a hook that calls Add does not disturb the
    // loop; its addition waits for the next Run.
    std::vector<Hook> hooks = std::exchange(Group(when), {});
    for (const Hook& hook : hooks)
        pr::CallContained(hook.run, hook.name);
}

void StartHooks::Clear() {
    Group(When::BeforeFirstScene).clear();
    Group(When::AfterFirstScene).clear();
}

} // namespace quendel
