#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/RendererComponent.h"

#include <string_view>
#include <vector>

/// The scissors of the cut, drawn on their blade part: two steel blades crossing at a screw, with
/// round handles, lying in the part's local x-z plane with the tips along +z and the cut point at
/// the part's origin, part way along the blades. The animator on the scissors' root opens the
/// blades ("_Open", 0 shut to 1 open) and fades the whole ("_Fade", 1 seen to 0 gone).
class ScissorsRenderer : public pr::RendererComponent {
public:
    static constexpr std::string_view OpenProperty = "_Open";
    static constexpr std::string_view FadeProperty = "_Fade";
    /// Half the angle between the blades when fully open, in degrees.
    static constexpr float OpenHalfAngle = 20;
    /// Local height of the blades above their part (times the part's scale in the world).
    static constexpr float Height = 0.3f;

    /// Opening and fade as the animator has them now (open and seen without an animator).
    float Openness() const;
    float Opacity() const;

    void Render(pr::RenderContext& context) override;

private:
    void DrawHalf(pr::RenderContext& context, float side, float angle, float alpha, float ppu);
    /// A local (x, z) point of one half turned by `angle` degrees about the screw, to the world.
    pr::Vector3 World(pr::Vector2 local, float angle, float height) const;

    std::vector<pr::Vector3> _points;
};
