#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace quendel {

/// A text that shows one version when it starts: the application's ("Version"), the SDK's, the
/// engine's, or the build's ("Build:", the game's own widget). Needs a text on its object.
class VersionLabel final : public pr::Component {
public:
    enum class Kind { Application, Sdk, Engine, Build };

    explicit VersionLabel(Kind kind) : _kind(kind) {}
    static std::string TextOf(Kind kind);

protected:
    void Start() override;

private:
    Kind _kind;
};

} // namespace quendel
