// Cost of one fixed step of the rope solver on a typical and a stress board, its growth with
// the particle count, and the same boards in Box2D (its rope solver alone, and a world of
// jointed circles with contacts and a ray cast). A summary table of medians closes the run.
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

void RunOurs(benchmark::State& state, const BoardLayout& layout) {
    BoardScene scene(layout);
    for (auto _ : state)
        scene.Step();
    const RopeStepStats& stats = scene.Solver().LastStepStats();
    SetParticleCounters(state, layout);
    state.counters["contact_pairs"] = stats.particleContacts;
    state.counters["collider_contacts"] = stats.colliderContacts;
    state.counters["candidate_pairs"] = stats.candidatePairs;
}

void BM_OursTypical(benchmark::State& state) { RunOurs(state, kTypical); }
void BM_OursStress(benchmark::State& state) { RunOurs(state, kStress); }
void BM_OursGrowth(benchmark::State& state) { RunOurs(state, GrowthLayout(state.range(0))); }

void RunPeerRope(benchmark::State& state, const BoardLayout& layout) {
    PeerRopeScene scene(layout);
    for (auto _ : state)
        scene.Step();
    SetParticleCounters(state, layout);
}

void BM_Box2DRopeTypical(benchmark::State& state) { RunPeerRope(state, kTypical); }
void BM_Box2DRopeStress(benchmark::State& state) { RunPeerRope(state, kStress); }
void BM_Box2DRopeGrowth(benchmark::State& state) { RunPeerRope(state, GrowthLayout(state.range(0))); }

void RunPeerWorld(benchmark::State& state, const BoardLayout& layout) {
    PeerWorldScene scene(layout);
    for (auto _ : state)
        scene.Step();
    SetParticleCounters(state, layout);
    state.counters["contact_pairs"] = scene.ContactCount();
}

void BM_Box2DWorldTypical(benchmark::State& state) { RunPeerWorld(state, kTypical); }
void BM_Box2DWorldStress(benchmark::State& state) { RunPeerWorld(state, kStress); }
void BM_Box2DWorldGrowth(benchmark::State& state) { RunPeerWorld(state, GrowthLayout(state.range(0))); }

BENCHMARK(BM_OursTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursStress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursGrowth)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DRopeTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DRopeStress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DRopeGrowth)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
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

void PrintSummary(int steps) {
    std::printf("\nMedian cost of one fixed step (%.2f s, %d substeps), %d steps timed one by one:\n",
                kRopeFixedStep, kRopeSubsteps, steps);
    std::printf("%-10s %10s %12s %12s %14s %14s\n", "board", "ours us", "b2Rope us", "b2World us",
                "ours/b2Rope", "ours/b2World");
    struct Row {
        const char* name;
        BoardLayout layout;
    };
    for (const Row& row : {Row{"typical", kTypical}, Row{"stress", kStress}}) {
        BoardScene ours(row.layout);
        PeerRopeScene rope(row.layout);
        PeerWorldScene world(row.layout);
        double a = MedianStepMicros(ours, steps), b = MedianStepMicros(rope, steps),
               c = MedianStepMicros(world, steps);
        std::printf("%-10s %10.1f %12.1f %12.1f %14.2f %14.2f\n", row.name, a, b, c, a / b, a / c);
    }
    std::printf("target: ours on the typical board at most 100 us per step\n");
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
