#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/RendererComponent.h"

#include <string_view>
#include <vector>

/// The fan of the shuffle, drawn on an object that sits on the level camera: a round fan at the
/// bottom of the view with spinning blades in a cage, and streaks of wind blowing up across the
/// board. It lies in a plane facing the camera, part way down to the board, so it shows over
/// everything on it. The animator on the same object slides it in and out ("_Show", 0 below the
/// view to 1 in place), turns the blades ("_Spin", turns) and blows the wind ("_Wind", 0 to 1).
class FanRenderer : public pr::RendererComponent {
public:
    static constexpr std::string_view ShowProperty = "_Show";
    static constexpr std::string_view SpinProperty = "_Spin";
    static constexpr std::string_view WindProperty = "_Wind";
    /// Where the fan's plane lies, as a share of the camera's height above the board.
    static constexpr float PlaneDepth = 0.5f;

    /// Where the fan's hub is on the screen's plane, in shares of the view's half height from
    /// its middle (+ up); with the fan slid in, the lower part of the view.
    pr::Vector2 HubInView() const;

    void Render(pr::RenderContext& context) override;

private:
    /// A point of the fan's plane: `view` in shares of the view's half height from its middle.
    pr::Vector3 World(pr::Vector2 view) const;
    float Property(std::string_view name) const;
    void DrawWind(pr::RenderContext& context, float wind, float time);
    void DrawFan(pr::RenderContext& context, pr::Vector2 hub, float turns);

    // Set at the start of each Render from the drawing camera.
    pr::Vector3 _origin;
    pr::Vector3 _right;
    pr::Vector3 _up;
    pr::Vector3 _facing;
    float _halfHeight = 1;
    float _aspect = 1;
    float _pixelsPerShare = 1;
    std::vector<pr::Vector3> _points;
    std::vector<pr::Vector3> _rim;
};
