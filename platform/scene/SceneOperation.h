#pragma once

#include <memory>

namespace pr {

/// The progress of a scene load or unload: done once the engine has carried it out.
class SceneOperation {
public:
    SceneOperation() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->done; }
    /// Done without effect: the scene was unknown, not loaded, or its builder failed.
    bool Failed() const { return _state->failed; }

    void Finish(bool failed = false) {
        _state->done = true;
        _state->failed = failed;
    }

private:
    struct State {
        bool done = false;
        bool failed = false;
    };
    std::shared_ptr<State> _state;
};

} // namespace pr
