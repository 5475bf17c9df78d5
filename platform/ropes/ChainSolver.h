#pragma once

#include "platform/math/Vector4.h"

#include <cstddef>
#include <vector>

namespace pr {

/// Solves the distance constraints of rope chains directly: the constraints of one chain couple
/// only neighbours, so the linearised system (J W J^T + alpha / h^2) dlambda = -C - alpha / h^2 lambda
/// is tridiagonal and one forward sweep and one back substitution solve it exactly, in time linear
/// in the chain's length. A chain therefore keeps its length after every solve whatever its particle
/// count, where one Gauss-Seidel sweep per substep lets long ropes stretch by the square of their
/// length. Compliance stays an XPBD compliance (m/N): a stretchy rope stretches as much as its
/// material says, and a chain whose ends are pulled apart past its length stretches evenly.
class ChainSolver {
public:
    void Clear();
    /// Starts a chain; the particles that follow are linked to the one before them.
    void BeginChain(int particle);
    /// Links `particle` to the chain's last particle with the given rest length and compliance.
    void Link(int particle, float rest, float compliance);
    int ChainCount() const { return static_cast<int>(_chainStart.size()); }
    int ElementCount() const { return static_cast<int>(_rest.size()); }

    /// Refreshes what depends on the substep length (the compliance terms).
    void PrepareSubstep(float h);
    /// Zeroes the multipliers at the start of a substep.
    void ResetMultipliers();
    /// One linearised solve of every chain (a Newton step of the substep's constraint problem).
    /// `w` are the inverse masses the solver sees (0 for carried particles).
    void Solve(std::vector<Vector4>& positions, const float* w);

    /// Notes every link's length once the rope's own constraints are met (the chain solve and the
    /// bends, which only straighten), so that `HoldStretch` sees what the passes after them add.
    void RecordLengths(const std::vector<Vector4>& positions);
    /// How much of its held stretch a span keeps from one substep to the next.
    struct HoldShares {
        float whileHeld;        ///< while the passes after the solve keep pushing the span longer
        float onceFree;         ///< once they stop: the rope returns to its length within a few substeps
        int substepsBeforeFree; ///< how long they must have stopped for
        float releaseSpeed;     ///< fastest a freed span shortens, in length per second
    };
    /// Called once the passes after the solve (contacts, ties, the floor) have moved the particles:
    /// the stretch they forced on each link is kept, less a share, as slack the next solves leave
    /// alone. A rope wedged around a pin then rests stretched instead of being pulled through the
    /// pin and pushed out again every substep. A span counts as held while the passes give back at
    /// least part of what the last fade took from it; once they stop, it lets go quickly.
    void HoldStretch(const std::vector<Vector4>& positions, const float* w, HoldShares shares);

private:
    /// Calls `fn(first, last)` with the entries of every chain of at least one link.
    template <typename Fn> void ForEachChain(Fn&& fn) const {
        for (std::size_t c = 0; c < _chainStart.size(); ++c) {
            const std::size_t first = _chainStart[c];
            const std::size_t last = c + 1 < _chainStart.size() ? _chainStart[c + 1] : _particles.size();
            if (last - first >= 2) fn(first, last);
        }
    }
    void SolveChain(std::size_t first, std::size_t last, Vector4* x, const float* w);
    static void StretchTautSpans(const int* p, std::size_t m, Vector4* x, const float* w, float* target);

    // Particles of all chains one after another; a chain of k links owns k + 1 entries.
    std::vector<int> _particles;
    std::vector<std::size_t> _chainStart; // into _particles
    // Per link, indexed by the link's first particle entry in _particles (the chain's last entry unused).
    std::vector<float> _rest, _compliance, _alphaTilde, _lambda;
    std::vector<int> _linkOfEntry;      // entry -> link index, -1 for a chain's last particle
    std::vector<float> _held;           // per link: strain kept from the last substep's contacts
    std::vector<int> _freeSubsteps;     // per link: substeps since the passes last pushed its span
    std::vector<float> _solvedLength;   // per link: length once the rope's own constraints were met
    std::vector<float> _heldByParticle; // held strain by the link's first particle, across rebuilds
    // Scratch of one chain's solve.
    std::vector<Vector4> _normal; // xyz: unit direction, w: constraint value
    std::vector<float> _upper, _rhs, _target;
    float _h = 0; // substep length
};

} // namespace pr
