#include "platform/ropes/ChainSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pr {
namespace {

/// Strain the passes after the solve add without holding anything (rounding, a floor's lift).
constexpr float kNoHold = 1e-5f;

float Distance(const Vector4& a, const Vector4& b) {
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

void ChainSolver::Clear() {
    _particles.clear();
    _chainStart.clear();
    _rest.clear();
    _compliance.clear();
    _alphaTilde.clear();
    _lambda.clear();
    _linkOfEntry.clear();
    _held.clear();
    _freeSubsteps.clear();
    _solvedLength.clear();
}

void ChainSolver::BeginChain(int particle) {
    _chainStart.push_back(_particles.size());
    _particles.push_back(particle);
    _linkOfEntry.push_back(-1);
}

void ChainSolver::Link(int particle, float rest, float compliance) {
    _linkOfEntry.back() = static_cast<int>(_rest.size());
    _particles.push_back(particle);
    _linkOfEntry.push_back(-1);
    const int first = _particles[_particles.size() - 2];
    _rest.push_back(rest);
    _compliance.push_back(compliance < 0 ? 0 : compliance);
    // Stretch held against contacts survives a rebuild of the chains.
    auto f = static_cast<std::size_t>(first);
    _held.push_back(f < _heldByParticle.size() ? _heldByParticle[f] : 0.0f);
    _freeSubsteps.push_back(0);
    _solvedLength.push_back(rest);
}

void ChainSolver::PrepareSubstep(float h) {
    _h = h;
    const float invH2 = 1.0f / (h * h);
    _alphaTilde.resize(_compliance.size());
    for (std::size_t k = 0; k < _compliance.size(); ++k)
        _alphaTilde[k] = _compliance[k] * invH2;
    _lambda.assign(_compliance.size(), 0.0f);
}

void ChainSolver::ResetMultipliers() { std::fill(_lambda.begin(), _lambda.end(), 0.0f); }

void ChainSolver::Solve(std::vector<Vector4>& positions, const float* w) {
    Vector4* x = positions.data();
    ForEachChain([&](std::size_t first, std::size_t last) { SolveChain(first, last, x, w); });
}

void ChainSolver::StretchTautSpans(const int* p, std::size_t m, Vector4* x, const float* w, float* target) {
    // Between two held particles that are farther apart than the rope between them, no shape
    // meets the lengths: the linearised system turns singular there, and its solutions swing
    // the particles from side to side. Such a span is pulled straight and stretches evenly, so it
    // is laid on the line between its ends, each link stretched by the same share.
    std::size_t lastHeld = SIZE_MAX;
    float lengthSince = 0;
    for (std::size_t k = 0; k <= m; ++k) {
        if (k > 0) lengthSince += target[k - 1];
        if (w[p[k]] != 0) continue;
        if (lastHeld != SIZE_MAX && lengthSince > 0) {
            const Vector4 a = x[p[lastHeld]], b = x[p[k]];
            const float span = Distance(a, b);
            if (span > lengthSince) {
                const float scale = span / lengthSince;
                float along = 0;
                for (std::size_t j = lastHeld; j < k; ++j) {
                    target[j] *= scale;
                    if (j > lastHeld) {
                        const float t = along / span;
                        Vector4& xj = x[p[j]];
                        xj.x = a.x + (b.x - a.x) * t, xj.y = a.y + (b.y - a.y) * t,
                        xj.z = a.z + (b.z - a.z) * t;
                    }
                    along += target[j];
                }
            }
        }
        lastHeld = k;
        lengthSince = 0;
    }
}

void ChainSolver::SolveChain(std::size_t first, std::size_t last, Vector4* x, const float* w) {
    // Links k = 0 .. m-1 join entries first + k and first + k + 1.
    const std::size_t m = last - first - 1;
    const int* p = _particles.data() + first;
    const std::size_t link0 = static_cast<std::size_t>(_linkOfEntry[first]);
    const float* rest = _rest.data() + link0;
    const float* alpha = _alphaTilde.data() + link0;
    float* lambda = _lambda.data() + link0;
    if (_normal.size() < m) _normal.resize(m), _upper.resize(m), _rhs.resize(m), _target.resize(m);
    Vector4* n = _normal.data();
    float* upper = _upper.data();
    float* rhs = _rhs.data();

    float* target = _target.data();
    const float* held = _held.data() + link0;
    for (std::size_t k = 0; k < m; ++k)
        target[k] = rest[k] * (1 + held[k]);
    StretchTautSpans(p, m, x, w, target);
    for (std::size_t k = 0; k < m; ++k) {
        const Vector4& a = x[p[k]];
        const Vector4& b = x[p[k + 1]];
        float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        float len = std::sqrt(dx * dx + dy * dy + dz * dz);
        float inv = len > 1e-9f ? 1.0f / len : 0.0f;
        n[k] = Vector4(dx * inv, dy * inv, dz * inv, len - target[k]);
    }
    // Forward sweep of the Thomas algorithm. The system is symmetric and, wherever a link has a
    // free end or a compliance, positive definite; a link between two carried particles without
    // compliance has nothing to move and solves to zero.
    float prevUpper = 0, prevRhs = 0;
    for (std::size_t k = 0; k < m; ++k) {
        const float wa = w[p[k]], wb = w[p[k + 1]];
        float diag = wa + wb + alpha[k];
        float off = 0; // coupling with the next link through their shared particle
        if (k + 1 < m) off = -wb * (n[k].x * n[k + 1].x + n[k].y * n[k + 1].y + n[k].z * n[k + 1].z);
        float b = -n[k].w - alpha[k] * lambda[k];
        // The coupling with the link before shares particle k with weight wa.
        float offBefore =
            k > 0 ? -wa * (n[k - 1].x * n[k].x + n[k - 1].y * n[k].y + n[k - 1].z * n[k].z) : 0.0f;
        diag -= offBefore * prevUpper;
        b -= offBefore * prevRhs;
        if (!(diag > 1e-20f)) {
            upper[k] = 0, rhs[k] = 0;
        } else {
            const float inv = 1.0f / diag;
            upper[k] = off * inv, rhs[k] = b * inv;
        }
        prevUpper = upper[k], prevRhs = rhs[k];
    }
    // Back substitution gives each link's multiplier change; rhs[k] holds it afterwards.
    for (std::size_t k = m - 1; k-- > 0;)
        rhs[k] -= upper[k] * rhs[k + 1];
    // Every particle moves along its two links: x_k += w_k (n_{k-1} dl_{k-1} - n_k dl_k).
    for (std::size_t k = 0; k <= m; ++k) {
        const float wk = w[p[k]];
        float before = k > 0 ? rhs[k - 1] : 0.0f, after = k < m ? rhs[k] : 0.0f;
        if (k < m) lambda[k] += after;
        float sx = 0, sy = 0, sz = 0;
        if (k > 0) sx += n[k - 1].x * before, sy += n[k - 1].y * before, sz += n[k - 1].z * before;
        if (k < m) sx -= n[k].x * after, sy -= n[k].y * after, sz -= n[k].z * after;
        if (wk == 0) continue;
        Vector4& xk = x[p[k]];
        xk.x += wk * sx, xk.y += wk * sy, xk.z += wk * sz;
    }
}

void ChainSolver::RecordLengths(const std::vector<Vector4>& positions) {
    const Vector4* x = positions.data();
    ForEachChain([&](std::size_t first, std::size_t last) {
        const int* p = _particles.data() + first;
        float* solved = _solvedLength.data() + static_cast<std::size_t>(_linkOfEntry[first]);
        for (std::size_t k = 0; k + 1 < last - first; ++k)
            solved[k] = Distance(x[p[k]], x[p[k + 1]]);
    });
}

void ChainSolver::HoldStretch(const std::vector<Vector4>& positions, const float* w, HoldShares shares) {
    const Vector4* x = positions.data();
    ForEachChain([&](std::size_t first, std::size_t last) {
        const int* p = _particles.data() + first;
        const std::size_t m = last - first - 1;
        const std::size_t link0 = static_cast<std::size_t>(_linkOfEntry[first]);
        // A rope slides over what it touches, so its tension and stretch are even between two
        // held particles: the length the passes after the solve added to a span is spread over it.
        std::size_t spanStart = 0;
        float added = 0, rest = 0;
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t link = link0 + k;
            added += Distance(x[p[k]], x[p[k + 1]]) - _solvedLength[link];
            rest += _rest[link];
            if (k + 1 < m && w[p[k + 1]] != 0) continue;
            const float before = _held[link0 + spanStart];
            const float pushed = rest > 0 ? added / rest : 0.0f;
            // While wedged, the passes push back about what the last fade let the solve pull in; a
            // floor's rounding off is no hold.
            const bool held = pushed > std::max(kNoHold, 0.25f * (1 - shares.whileHeld) * before);
            // A span pressed on and off (dragged along a pin) is not let go between two presses.
            const int free = held ? 0 : _freeSubsteps[link0 + spanStart] + 1;
            float strain = std::max(0.0f, before + pushed);
            if (free > shares.substepsBeforeFree) {
                // Let go at a pace a rope can follow without whipping.
                const float limit = rest > 0 ? shares.releaseSpeed * _h / rest : 0.0f;
                strain -= std::min(strain * (1 - shares.onceFree), limit);
            } else {
                strain *= shares.whileHeld;
            }
            for (std::size_t j = spanStart; j <= k; ++j) {
                _held[link0 + j] = strain;
                _freeSubsteps[link0 + j] = free;
                auto f = static_cast<std::size_t>(p[j]);
                if (f >= _heldByParticle.size()) _heldByParticle.resize(f + 1, 0.0f);
                _heldByParticle[f] = strain;
            }
            spanStart = k + 1, added = 0, rest = 0;
        }
    });
}

} // namespace pr
