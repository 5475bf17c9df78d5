#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/RendererComponent.h"

#include <vector>

/// Lines drawn in the world for a while, for seeing what a query found (debug builds only; in a
/// release build nothing is kept or drawn). The lines are drawn by one renderer in the persistent
/// scene, made on first use, on the default layer.
class DebugLines final : public pr::RendererComponent {
public:
    struct Line {
        pr::Vector3 from, to;
        pr::Color color;
        /// Unscaled game time at which it goes.
        double until;
    };

    /// A line from `from` to `to` shown for `seconds` of unscaled time. Needs a running engine.
    static void DrawLine(const pr::Vector3& from, const pr::Vector3& to, const pr::Color& color,
                         float seconds);
    /// A ray: from `from` along `direction`, as long as the direction.
    static void DrawRay(const pr::Vector3& from, const pr::Vector3& direction, const pr::Color& color,
                        float seconds);
    /// The lines still shown (none when no line was drawn in this run).
    static std::vector<Line> Lines();

    void Render(pr::RenderContext& context) override;

protected:
    void Update() override;

private:
    static DebugLines* Instance(bool make);
    std::vector<Line> _lines;
};
