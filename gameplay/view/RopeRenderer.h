#pragma once

#include "gameplay/view/RopePath.h"
#include "platform/math/Color.h"
#include "platform/render/ShadeStyle.h"
#include "platform/world/RopeRendererComponent.h"

#include <memory>
#include <string_view>
#include <vector>

/// The board's rope: a smooth shaded ribbon along the rope's particles (the curve RopePath makes
/// of them, so a crossing rises gently and a rope reeled in fast shows no coils) in its material's colour,
/// with a dark outline and a soft shadow on the board. The material's float "_RopeLimitFactor"
/// (0 to 1) tints it towards "_LimitColor" as the rope nears its stretch limit; the keyword
/// "_BOUNCE_OUTLINE" makes the outline pulse bright and wide. The material is the colour scheme's
/// rope material, shared by the ropes of one colour, so both show on all of them.
class RopeRenderer : public pr::RopeRendererComponent {
public:
    static constexpr std::string_view LimitFactorProperty = "_RopeLimitFactor";
    static constexpr std::string_view LimitColorProperty = "_LimitColor";
    static constexpr std::string_view BounceOutlineKeyword = "_BOUNCE_OUTLINE";
    /// The tint when the material names none.
    static constexpr pr::Color DefaultLimitColor = pr::Color(1.0f, 0.16f, 0.12f);
    /// How far each side of a cut is drawn back from it, in rope radii.
    static constexpr float CutGapInRadii = 1.5f;
    /// Seconds of one outline pulse.
    static constexpr float OutlinePulsePeriod = 0.8f;
    /// A piece whose particles all lie within this many pixels of where they were when its curve
    /// was last made draws that curve again: a rope at rest still settles by far less than a
    /// pixel, and the same drawing frame after frame is what the renderer can keep.
    static constexpr float StillPixels = 0.1f;

    explicit RopeRenderer(std::shared_ptr<pr::Material> material = nullptr)
        : pr::RopeRendererComponent(std::move(material)) {}

    void Render(pr::RenderContext& context) override;

protected:
    pr::ShadeStyle StyleOf(float pixelsPerUnit) const override;
    void RenderUnder(pr::RenderContext& context, const std::vector<pr::Vector3>& points,
                     float width) override;

private:
    /// 0 to 1 through the outline pulse while the keyword is on, else 0.
    float OutlinePulse() const;

    /// Draws the particles in `_piece`, drawn back from a cut at either end, as piece `index` of
    /// the rope in this frame.
    void DrawPiece(pr::RenderContext& context, size_t index, bool cutAtStart, bool cutAtEnd);
    /// The curve of `_piece` (piece `index`): the one made last time while its particles stay
    /// within `still` of where they were then, else a new one.
    const std::vector<pr::Vector3>& CurveOf(size_t index, float radius, float still);

    /// A piece's particles when its curve was made, and the curve.
    struct DrawnPiece {
        std::vector<pr::Vector3> particles;
        std::vector<pr::Vector3> curve;
    };

    RopePath _path;
    std::vector<pr::Vector3> _piece;
    std::vector<DrawnPiece> _drawn;
};
