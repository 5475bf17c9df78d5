#pragma once

#include "platform/physics/PhysicsWorld.h"
#include "platform/ropes/ChainSolver.h"
#include "platform/ropes/RopeSolverBase.h"
#include "platform/ropes/SpatialHash.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pr {

/// Figures of the last step, for benchmarks and diagnostics.
struct RopeStepStats {
    int particles = 0;
    int fastParticles = 0;
    int candidatePairs = 0;
    int colliderCandidates = 0;
    int particleContacts = 0;
    int colliderContacts = 0;
    int pairListBuilds = 0; ///< 1 when the step had to rebuild its pair list
};

/// Our rope solver: extended position-based dynamics (XPBD) with kRopeSubsteps substeps per
/// step, rope-rope and rope-collider contacts found through a spatial hash once per step and
/// solved speculatively in every substep, static and dynamic attachments to physics colliders,
/// gravity, a floor, tearing and the length cursor. It reads collider poses from the physics
/// world and pushes dynamic bodies back. Deterministic: the same calls give the same bits.
class RopeSolver final : public RopeSolverBase {
public:
    explicit RopeSolver(PhysicsWorld& world);

    /// Constraint iterations in each substep (at least 1; two by default).
    void SetIterations(int iterations) { _iterations = iterations < 1 ? 1 : iterations; }
    /// Compliance of dynamic attachments.
    void SetAttachmentCompliance(float compliance) {
        _attachmentCompliance = compliance < 0 ? 0 : compliance;
    }

    void Step(float dt) override;
    const RopeStepStats& LastStepStats() const { return _stats; }

private:
    struct DistanceConstraint {
        int a, b;
        float rest, compliance;
        float gain; ///< 1 / (wa + wb + compliance / h^2), refreshed each step; 0 when both are carried
    };
    struct PinConstraint {
        int particle;
        int collider;
        Vector3 local;
    };
    struct Mat3 {
        Vector3 c0, c1, c2; // columns
        Vector3 operator*(const Vector3& v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
        Vector3 Transposed(const Vector3& v) const {
            return {Vector3::Dot(c0, v), Vector3::Dot(c1, v), Vector3::Dot(c2, v)};
        }
    };
    struct ColliderState {
        bool posed = false;    ///< the physics collider exists
        bool collides = false; ///< enabled and not a trigger
        bool hadPose = false;
        ColliderHandle handle;
        ShapeGeometry shape;
        Pose previous, current;
        Bounds swept;
        float displacement = 0;
        int body = -1; ///< wrapper whose body receives pushes, -1 when none does
        CollisionFilter filter = kDefaultCollisionFilter;
        // Poses at the start and end of the running substep.
        Mat3 rot0, rot1;
        Vector3 pos0, pos1;
    };
    struct Pair {
        int a, b;
    };
    struct ElementPair {
        int a, b, collider;
    };
    /// Two elements (or a lone particle, whose two ends are the same) that may touch.
    struct SegmentPair {
        int a0, a1, b0, b1;
    };
    /// Slow particles near one collider, kept while the collider stays in the box they were found
    /// around and the pair list holds.
    struct ColliderCache {
        bool valid = false;
        ColliderHandle handle;
        CollisionFilter filter = 0;
        Bounds around;
        std::vector<Pair> pairs;
        std::vector<ElementPair> elements;
    };
    /// Particles this close (in rope order) to a particle tied to a collider do not collide with it.
    struct TiedSpan {
        int rope, collider, order, reach;
    };
    struct BodyPush {
        Vector3 linear, angular, origin;
    };

    void RaiseReports(float dt);
    void UpdateColliders();
    void BindAttachments();
    void RebuildConstraints();
    void PrepareMasses();
    void EstimateMotion(float dt);
    void FindCandidates();
    bool PairListHolds() const;
    void BuildPairList();
    void FindColliderCandidates();
    float Skin() const;
    void AddElementPairs(std::span<const Pair> candidates, int collider, std::vector<ElementPair>& out);
    void RebuildColliderCache(int collider);
    void BuildSegmentPairs();
    float PairReach(int a, int b) const;
    bool MayTouch(int particle, int collider) const;
    static bool Encloses(const Bounds& outer, const Bounds& inner);
    static bool Touches(const Vector3& centre, float reach, const Bounds& box);
    bool AcceptPair(int a, int b) const;
    bool IsTiedTo(int particle, int collider) const;
    float SlowReach() const;
    void AddPairIfNear(int a, int b);
    void SetSubstepPoses(int substep);
    void Substep(float h);
    void PlaceCarriedParticles();
    void PrepareGains(std::vector<DistanceConstraint>& constraints, float h);
    void SolveBends();
    void SolveDynamicPins(float h);
    void SolveSegmentPairs();
    void SolveColliderPairs(float h);
    void SolveColliderContact(int particleA, int particleB, int collider, float h, bool interiorOnly);
    void FinishSubstep(float h);
    void Push(int collider, int particle, const Vector3& correction, const Vector3& at, float h);
    void TearOverstretched();
    void ApplyBodyPushes();
    void BuildContactReports();
    void AnswerQueries();

    PhysicsWorld& _world;
    int _iterations = 2;
    float _attachmentCompliance = 1e-7f;
    bool _initialisedRaised = false;
    RopeStepStats _stats;

    // Rebuilt when ropes or attachments change.
    ChainSolver _chains;                    // structural elements, solved directly chain by chain
    std::vector<DistanceConstraint> _bends; // a and b two particles apart
    std::vector<PinConstraint> _staticPins;
    std::vector<PinConstraint> _dynamicPins;
    struct RopePlace {
        int rope, order, exclusion; // rope slot, index in the rope, self-contact exclusion
    };
    std::vector<RopePlace> _places;
    std::vector<TiedSpan> _tiedSpans; // sorted by collider
    std::vector<int> _tiedSpanStart;  // per collider: first span (one more entry at the end)
    std::vector<int> _wrapperOfBody;  // body slot -> rigid-body wrapper, -1 when none
    std::vector<int> _exclusion; // per rope slot: neighbours closer than this in rope order never collide
    std::vector<float> _damping, _friction;
    float _maxRadius = 0;

    // Rebuilt every step.
    std::vector<float> _w; // inverse mass seen by the solver (0 for carried particles)
    std::vector<float> _expansion;
    std::vector<int> _slow, _fast;
    std::vector<float> _ropeCarry; // per rope slot: how far its attachments move this step
    std::vector<ColliderState> _colliderStates;
    std::vector<Pair> _pairs;
    std::vector<std::uint64_t> _segmentKeys; // scratch while listing segment pairs
    std::vector<SegmentPair> _segmentPairs;
    std::vector<ColliderCache> _colliderCaches;
    std::vector<Pair> _colliderPairs;          // a = particle, b = collider: what the report looks at
    std::vector<ElementPair> _elementPairs;    // what the solve pushes out of colliders
    std::vector<int> _nextInRope, _prevInRope; // neighbour along an element, -1 when none
    std::vector<int> _stamp;
    int _stampValue = 0;
    std::vector<BodyPush> _pushes;
    std::vector<SolverContact> _particleContactList;
    std::vector<SolverContact> _colliderContactList;
    std::vector<QueryResult> _queryAnswers;
    std::vector<PendingQuery> _answering;
    SpatialHash _hash;
    // The pair list is kept over steps while no particle has left its skin (a Verlet list).
    bool _pairListValid = false;
    std::vector<Vector4> _builtAt;
    std::vector<float> _builtExpansion;
};

} // namespace pr
