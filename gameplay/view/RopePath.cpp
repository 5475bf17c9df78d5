#include "gameplay/view/RopePath.h"

#include <algorithm>
#include <cmath>

namespace {

using pr::Vector3;

/// Cross product of two x-z directions: the board as the camera sees it.
float CrossXZ(const Vector3& a, const Vector3& b) { return a.x * b.z - a.z * b.x; }

/// Where segments a-b and c-d cross seen from above, as the share along a-b; -1 when they do not.
float CrossingXZ(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    Vector3 r = b - a, s = d - c, ac = c - a;
    float denominator = CrossXZ(r, s);
    if (std::fabs(denominator) < 1e-12f) return -1;
    float t = CrossXZ(ac, s) / denominator, u = CrossXZ(ac, r) / denominator;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : -1;
}

float TurnCosine(const Vector3& before, const Vector3& at, const Vector3& after) {
    Vector3 in = at - before, out = after - at;
    in.y = out.y = 0;
    float lengths = in.Magnitude() * out.Magnitude();
    return lengths > 0 ? Vector3::Dot(in, out) / lengths : 1;
}

/// Cuts out the first loop shorter than `maxLoop` found from `from` on; whether there was one.
bool CutOneCoil(std::vector<Vector3>& points, float maxLoop, size_t from) {
    for (size_t i = from; i + 3 < points.size(); ++i) {
        float loop = 0;
        for (size_t j = i + 2; j + 1 < points.size(); ++j) {
            loop += Vector3::Distance(points[j - 1], points[j]);
            if (loop > maxLoop) break;
            float t = CrossingXZ(points[i], points[i + 1], points[j], points[j + 1]);
            if (t < 0) continue;
            points[i + 1] = Vector3::Lerp(points[i], points[i + 1], t);
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i + 2),
                         points.begin() + static_cast<std::ptrdiff_t>(j + 1));
            return true;
        }
    }
    return false;
}

/// Drops interior points that turn the path back on itself, until none is left.
void DropFolds(std::vector<Vector3>& points) {
    size_t k = 1;
    while (k + 1 < points.size()) {
        if (TurnCosine(points[k - 1], points[k], points[k + 1]) < RopePath::FoldCosine) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(k));
            if (k > 1) --k;
        } else {
            ++k;
        }
    }
}

/// Points so close together that they give the path no direction.
void DropDuplicates(std::vector<Vector3>& points, float distance) {
    if (points.size() < 3) return;
    size_t kept = 1;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (Vector3::Distance(points[kept - 1], points[i]) > distance) points[kept++] = points[i];
    points[kept++] = points.back();
    points.resize(kept);
}

/// Knot spacing of the centripetal spline: the square root of the distance, never zero.
float KnotStep(const Vector3& a, const Vector3& b) {
    return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-4f);
}

/// The Barry-Goldman pyramid of one span of a Catmull-Rom spline with knots t0..t3, at t.
Vector3 SplinePoint(const Vector3 (&p)[4], const float (&k)[4], float t) {
    auto lerp = [t](const Vector3& a, const Vector3& b, float ta, float tb) {
        return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
    };
    Vector3 a1 = lerp(p[0], p[1], k[0], k[1]), a2 = lerp(p[1], p[2], k[1], k[2]),
            a3 = lerp(p[2], p[3], k[2], k[3]);
    Vector3 b1 = lerp(a1, a2, k[0], k[2]), b2 = lerp(a2, a3, k[1], k[3]);
    return lerp(b1, b2, k[1], k[2]);
}

} // namespace

const std::vector<Vector3>& RopePath::Build(std::span<const Vector3> particles, float radius) {
    _cleaned.assign(particles.begin(), particles.end());
    RemoveFolds(_cleaned, CoilReachInRadii * radius);
    SmoothCourse(_cleaned, CoursePasses, CourseShiftInRadii * radius, _original);
    SmoothHeights(_cleaned, RiseReachInRadii * radius, _scratch);
    EaseCrossings(_cleaned, CrossingRiseInRadii * radius, CrossingPasses, _original);
    _curve.clear();
    CatmullRom(_cleaned, SamplesPerSpan, _curve);
    return _curve;
}

void RopePath::Shorten(std::vector<Vector3>& points, float length, bool atStart) {
    if (atStart) std::reverse(points.begin(), points.end());
    while (points.size() >= 2 && length > 0) {
        Vector3& last = points.back();
        const Vector3& before = points[points.size() - 2];
        float span = Vector3::Distance(before, last);
        if (span > length) {
            last = Vector3::Lerp(last, before, length / span);
            break;
        }
        length -= span;
        points.pop_back();
    }
    if (atStart) std::reverse(points.begin(), points.end());
}

void RopePath::RemoveFolds(std::vector<Vector3>& points, float maxLoop) {
    DropDuplicates(points, maxLoop * 1e-3f);
    size_t from = 0;
    while (CutOneCoil(points, maxLoop, from))
        from = 0;
    DropFolds(points);
}

void RopePath::SmoothCourse(std::span<Vector3> points, int passes, float maxShift,
                            std::vector<Vector3>& scratch) {
    size_t n = points.size();
    if (n < 3) return;
    scratch.resize(2 * n);
    std::copy(points.begin(), points.end(), scratch.begin());
    Vector3* original = scratch.data();
    Vector3* previous = scratch.data() + n;
    for (int pass = 0; pass < passes; ++pass) {
        std::copy(points.begin(), points.end(), previous);
        // (-1, 4, 10, 4, -1) / 16 takes out a zigzag from one particle to the next and keeps
        // curves of a few particles' span (it keeps every cubic); the particles beside the ends,
        // where it has no room, stay.
        for (size_t i = 2; i + 2 < n; ++i) {
            Vector3 smooth = (previous[i] * 10 + (previous[i - 1] + previous[i + 1]) * 4 - previous[i - 2] -
                              previous[i + 2]) /
                             16;
            points[i].x = smooth.x;
            points[i].z = smooth.z;
        }
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        Vector3 shift = points[i] - original[i];
        float length = shift.Magnitude();
        if (length > maxShift) points[i] = original[i] + shift * (maxShift / length);
    }
}

void RopePath::SmoothHeights(std::span<Vector3> points, float reach, std::vector<float>& scratch) {
    size_t n = points.size();
    if (n < 3 || reach <= 0) return;
    // Arc length along the path, then the heights raised, both in the scratch buffer.
    scratch.resize(2 * n);
    float* along = scratch.data();
    float* heights = scratch.data() + n;
    along[0] = 0;
    float base = points[0].y;
    for (size_t i = 1; i < n; ++i) {
        // Along the board, not counting the rise itself: a step is spread over the particles beside it.
        along[i] = along[i - 1] + std::hypot(points[i].x - points[i - 1].x, points[i].z - points[i - 1].z);
        base = std::min(base, points[i].y);
    }
    // Arc length grows along the path, so only the points within reach on either side count.
    auto raise = [&](size_t i, size_t j, float& h) {
        float d = std::fabs(along[i] - along[j]) / reach;
        if (d >= 1) return false;
        float bell = 1 - d * d * (3 - 2 * d);
        h = std::max(h, base + (points[j].y - base) * bell);
        return true;
    };
    for (size_t i = 0; i < n; ++i) {
        float h = points[i].y;
        size_t j = i + 1;
        while (j < n && raise(i, j, h))
            ++j;
        j = i;
        while (j > 0 && raise(i, j - 1, h))
            --j;
        heights[i] = h;
    }
    for (size_t i = 0; i < n; ++i)
        points[i].y = heights[i];
}

void RopePath::EaseCrossings(std::span<Vector3> points, float fullRise, int passes,
                             std::vector<Vector3>& scratch) {
    const size_t n = points.size();
    if (n < 3 || fullRise <= 0) return;
    float base = points[0].y, top = base;
    for (const Vector3& p : points) {
        base = std::min(base, p.y);
        top = std::max(top, p.y);
    }
    if (top <= base) return;
    scratch.resize(2 * n);
    Vector3* smooth = scratch.data();
    Vector3* previous = scratch.data() + n;
    std::copy(points.begin(), points.end(), smooth);
    for (int pass = 0; pass < passes; ++pass) {
        std::copy(smooth, smooth + n, previous);
        for (size_t i = 1; i + 1 < n; ++i)
            smooth[i] = (previous[i - 1] + previous[i] * 2 + previous[i + 1]) * 0.25f;
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        const float rise = std::clamp((points[i].y - base) / fullRise, 0.0f, 1.0f);
        const float weight = rise * rise * (3 - 2 * rise);
        points[i].x += (smooth[i].x - points[i].x) * weight;
        points[i].z += (smooth[i].z - points[i].z) * weight;
    }
}

void RopePath::CatmullRom(std::span<const Vector3> points, int samples, std::vector<Vector3>& out) {
    size_t n = points.size();
    if (n < 3) {
        out.insert(out.end(), points.begin(), points.end());
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends continue straight, mirrored about the end point.
        Vector3 p[4] = {i > 0 ? points[i - 1] : points[0] * 2 - points[1], points[i], points[i + 1],
                        i + 2 < n ? points[i + 2] : points[n - 1] * 2 - points[n - 2]};
        float k[4] = {0, 0, 0, 0};
        for (int s = 1; s < 4; ++s)
            k[s] = k[s - 1] + KnotStep(p[s - 1], p[s]);
        out.push_back(points[i]);
        for (int s = 1; s < samples; ++s) {
            float t = k[1] + (k[2] - k[1]) * static_cast<float>(s) / static_cast<float>(samples);
            out.push_back(SplinePoint(p, k, t));
        }
    }
    out.push_back(points[n - 1]);
}
