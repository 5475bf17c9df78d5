#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/FlatMesh.h"
#include "platform/render/RendererComponent.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The blocker over a marked slot or pin, drawn from the state of the AnimatorComponent on its
/// object: two doors that meet over it in "Full_Close", stand half apart round a pin in
/// "Semi_Open", and slide away and fade in "Semi_Open_To_Full_Open" and "Full_Open". Each state
/// carries the doors from where they were to its own opening over the state's length.
class BlockerRenderer : public pr::RendererComponent {
public:
    static constexpr std::string_view FullClose = "Full_Close";
    static constexpr std::string_view SemiOpen = "Semi_Open";
    static constexpr std::string_view SemiOpenToFullOpen = "Semi_Open_To_Full_Open";
    static constexpr std::string_view FullOpen = "Full_Open";

    BlockerRenderer();

    /// 0 closed, 0.5 half open, 1 open (also without an animator or in a state of another name).
    float Openness() const { return _openness; }
    /// Where a state takes the doors.
    static float OpennessOf(std::string_view state);

    void Render(pr::RenderContext& context) override;

protected:
    /// After the animator has moved on in the frame.
    void LateUpdate() override;

private:
    /// The closed doors, left then right.
    std::array<pr::FlatMeshPart, 2> _doors;
    std::vector<pr::Vector3> _points;
    std::string _state;
    float _lastNormalizedTime = 0;
    float _startOpenness = 1;
    float _openness = 1;
    bool _seenState = false;
};
