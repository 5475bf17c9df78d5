#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace pr::test {

/// An ordered list of "tag.Call" lines written by recording components.
struct CallLog {
    std::vector<std::string> calls;
    /// The calls since the last Take, and forgets them.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

/// A component that writes each life-cycle call it receives into a CallLog as "tag.Call".
class CallRecorder : public Component {
public:
    CallRecorder(CallLog& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Unfocus"); }

    void Note(const char* call) { _log.calls.push_back(_tag + "." + call); }

private:
    CallLog& _log;
    std::string _tag;
};

} // namespace pr::test
