// Cost of one fixed step of the rope solver on a board shaped like the shipped levels, a typical
// and a stress board, its growth with the particle count, and the same boards in Box2D (its rope
// solver alone, and a world of jointed circles with contacts and a ray cast). Every run checks that
// the engine's positions stay finite and reports the stretch it leaves at rest beside its time. A
// summary table of medians closes the run.
#include "bench/rope_solver/BoardScene.h"
#include "bench/rope_solver/PeerScenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace pr::bench {
namespace {

/// Like the shipped levels (4 to 17 pins, 44 to 230 particles): 8 pins, 128 particles.
const BoardLayout kLevel{4, 32};
const BoardLayout kTypical{8, 64};
const BoardLayout kStress{32, 128};

BoardLayout GrowthLayout(std::int64_t particles) {
    BoardLayout layout;
    layout.particlesPerRope = 64;
    layout.ropes = std::max(2, static_cast<int>(particles / 64) / 2 * 2);
    return layout;
}

void SetParticleCounters(benchmark::State& state, const BoardLayout& layout) {
    double particles = static_cast<double>(layout.ropes) * layout.particlesPerRope;
    state.counters["particles"] = particles;
    // Seconds per particle per step: flat across sizes means the cost grows linearly.
    state.counters["per_particle"] = benchmark::Counter(
        particles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Accuracy beside time: a run whose positions went non-finite times arithmetic on NaNs and is
/// reported as an error instead of a figure.
template <typename Scene> bool ReportFigures(benchmark::State& state, const Scene& scene) {
    RopeFigures figures = scene.Figures();
    if (!figures.finite) {
        state.SkipWithError("positions are not finite");
        return false;
    }
    state.counters["stretch_pct"] = 100.0 * figures.Stretch();
    return true;
}

void RunOurs(benchmark::State& state, const BoardLayout& layout) {
    BoardScene scene(layout);
    for (auto _ : state)
        scene.Step();
    if (!ReportFigures(state, scene)) return;
    const RopeStepStats& stats = scene.Solver().LastStepStats();
    SetParticleCounters(state, layout);
    state.counters["contact_pairs"] = stats.particleContacts;
    state.counters["collider_contacts"] = stats.colliderContacts;
    state.counters["candidate_pairs"] = stats.candidatePairs;
}

void BM_OursLevel(benchmark::State& state) { RunOurs(state, kLevel); }
void BM_OursTypical(benchmark::State& state) { RunOurs(state, kTypical); }
void BM_OursStress(benchmark::State& state) { RunOurs(state, kStress); }
void BM_OursGrowth(benchmark::State& state) { RunOurs(state, GrowthLayout(state.range(0))); }

void RunPeerRope(benchmark::State& state, const BoardLayout& layout) {
    PeerRopeScene scene(layout);
    for (auto _ : state)
        scene.Step();
    if (!ReportFigures(state, scene)) return;
    SetParticleCounters(state, layout);
}

void BM_Box2DRopeLevel(benchmark::State& state) { RunPeerRope(state, kLevel); }
void BM_Box2DRopeTypical(benchmark::State& state) { RunPeerRope(state, kTypical); }
void BM_Box2DRopeStress(benchmark::State& state) { RunPeerRope(state, kStress); }
void BM_Box2DRopeGrowth(benchmark::State& state) { RunPeerRope(state, GrowthLayout(state.range(0))); }

void RunPeerWorld(benchmark::State& state, const BoardLayout& layout) {
    PeerWorldScene scene(layout);
    for (auto _ : state)
        scene.Step();
    if (!ReportFigures(state, scene)) return;
    SetParticleCounters(state, layout);
    state.counters["contact_pairs"] = scene.ContactCount();
}

void BM_Box2DWorldLevel(benchmark::State& state) { RunPeerWorld(state, kLevel); }
void BM_Box2DWorldTypical(benchmark::State& state) { RunPeerWorld(state, kTypical); }
void BM_Box2DWorldStress(benchmark::State& state) { RunPeerWorld(state, kStress); }
void BM_Box2DWorldGrowth(benchmark::State& state) { RunPeerWorld(state, GrowthLayout(state.range(0))); }

BENCHMARK(BM_OursLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursStress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursGrowth)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DRopeLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DRopeTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DRopeStress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DRopeGrowth)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DWorldLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DWorldTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DWorldStress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DWorldGrowth)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Median wall time of one step, in microseconds, over `steps` steps timed one by one.
template <typename Scene> double MedianStepMicros(Scene& scene, int steps) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        auto start = std::chrono::steady_clock::now();
        scene.Step();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + steps / 2, times.end());
    return times[static_cast<std::size_t>(steps / 2)];
}

/// One engine's cell of the summary: its median step time and the stretch it left.
template <typename Scene> std::string Cell(Scene& scene, int steps, double& micros) {
    micros = MedianStepMicros(scene, steps);
    RopeFigures figures = scene.Figures();
    char text[64];
    if (!figures.finite)
        std::snprintf(text, sizeof text, "%8.1f (NaN)", micros);
    else
        std::snprintf(text, sizeof text, "%8.1f %+6.3f%%", micros, 100.0 * figures.Stretch());
    return text;
}

void PrintSummary(int steps) {
    std::printf("\nMedian cost of one fixed step (%.2f s, %d substeps) and the stretch left at its end, %d "
                "steps timed one by one:\n",
                kRopeFixedStep, kRopeSubsteps, steps);
    std::printf("%-10s %18s %18s %18s %12s %12s\n", "board", "ours us stretch", "b2Rope us stretch",
                "b2World us stretch", "ours/b2Rope", "ours/b2World");
    struct Row {
        const char* name;
        BoardLayout layout;
    };
    for (const Row& row : {Row{"level", kLevel}, Row{"typical", kTypical}, Row{"stress", kStress}}) {
        BoardScene ours(row.layout);
        PeerRopeScene rope(row.layout);
        PeerWorldScene world(row.layout);
        double a, b, c;
        std::string ca = Cell(ours, steps, a), cb = Cell(rope, steps, b), cc = Cell(world, steps, c);
        std::printf("%-10s %18s %18s %18s %12.2f %12.2f\n", row.name, ca.c_str(), cb.c_str(), cc.c_str(),
                    a / b, a / c);
    }
    std::printf("target: ours on the typical board at most 50 us per step and a quarter of b2World\n");
}

/// The summary follows the benchmarks' own length: a short run times a few steps only.
int SummarySteps(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* prefix = "--benchmark_min_time=";
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            return std::atof(argv[i] + std::strlen(prefix)) < 0.1 ? 41 : 501;
    }
    return 501;
}

} // namespace
} // namespace pr::bench

int main(int argc, char** argv) {
    int steps = pr::bench::SummarySteps(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pr::bench::PrintSummary(steps);
    return 0;
}
