#pragma once

#include "platform/math/Vector3.h"

#include <span>
#include <vector>

/// Turns a rope's particles into the curve the board draws: folds and small coils that a rope
/// reeled in fast can make are taken out, a step in height (where one rope lies over another)
/// becomes a smooth rise over a few particles without the sideways jog the climb leaves, and a centripetal
/// Catmull-Rom spline runs through what is left, so the ribbon shows no corners. Keeps its buffers: a steady
/// rope allocates nothing.
class RopePath {
public:
    /// Spline points between two particles (the particles themselves included once).
    static constexpr int SamplesPerSpan = 4;
    /// A turn sharper than this (the cosine of the angle between the way in and the way out) is a fold.
    static constexpr float FoldCosine = -0.5f;
    /// Coils whose loop is shorter than this many rope radii are cut out; longer loops are the rope's own.
    static constexpr float CoilReachInRadii = 10;
    /// Passes of the course smoothing, and how far it may move a point, in rope radii.
    static constexpr int CoursePasses = 2;
    static constexpr float CourseShiftInRadii = 0.5f;
    /// A rise in height spreads over this many rope radii to each side.
    static constexpr float RiseReachInRadii = 6;
    /// Where the drawn height rises this many radii above the rope's lowest, its course is wholly
    /// the crossing's wide smoothing (`EaseCrossings`), with this many passes.
    static constexpr float CrossingRiseInRadii = 1;
    static constexpr int CrossingPasses = 6;

    /// The drawn curve of `particles` (world positions in rope order) of a rope of `radius`.
    const std::vector<pr::Vector3>& Build(std::span<const pr::Vector3> particles, float radius);

    /// Takes `length` off the start (or the end) of the path, as far as it reaches.
    static void Shorten(std::vector<pr::Vector3>& points, float length, bool atStart);
    /// Takes out points where the path turns back on itself and loops shorter than `maxLoop`.
    static void RemoveFolds(std::vector<pr::Vector3>& points, float maxLoop);
    /// Evens out kinks a particle long seen from above (a few binomial passes, ends fixed), moving
    /// no point farther than `maxShift` from where the rope has it.
    static void SmoothCourse(std::span<pr::Vector3> points, int passes, float maxShift,
                             std::vector<pr::Vector3>& scratch);
    /// Raises the points round every higher stretch so that heights change over `reach` along
    /// the path with a smooth (smoothstep) profile; no point ends lower than it was.
    static void SmoothHeights(std::span<pr::Vector3> points, float reach, std::vector<float>& scratch);
    /// Where a rope climbs over another, the solver pushes it sideways as well as up, which
    /// shows from above as a jog. There the course (x and z) follows a wide smoothing of itself
    /// (`passes` of 1-2-1, ends fixed), blended in by how far the height, already smoothed, rises
    /// above the rope's lowest: not at all on the board, wholly from `fullRise` up.
    static void EaseCrossings(std::span<pr::Vector3> points, float fullRise, int passes,
                              std::vector<pr::Vector3>& scratch);
    /// Appends the centripetal Catmull-Rom spline through `points` to `out`, `samples` points a span.
    static void CatmullRom(std::span<const pr::Vector3> points, int samples, std::vector<pr::Vector3>& out);

private:
    std::vector<pr::Vector3> _cleaned;
    std::vector<float> _scratch;
    std::vector<pr::Vector3> _original;
    std::vector<pr::Vector3> _curve;
};
