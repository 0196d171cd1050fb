/*
 * Times basic costs of the scene layer: an idle frame, cloning and destroying a figure, reading a
 * tracked reference and raising an event.
 */
#include <benchmark/benchmark.h>

#include "engine/core/lifetime/event.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kBenchNodes = 5000;
constexpr int kNodesPerFigure = 50;

struct Ticker : Component {
    void OnUpdate() override { ++ticks; }

    int ticks = 0;
};

// The root counts as one of the 50 nodes, so the loop adds 49 joints; 100 such figures make the
// 5000.
Node* BuildFigure() {
    Node* root = CreateNode("Figure");
    for (int joint = 1; joint < kNodesPerFigure; ++joint) {
        CreateNode("Joint", root)->AddComponent<Component>();
    }
    return root;
}

/// The goal is under 20 microseconds.
void IdleFrameOverFiveThousandNodes(benchmark::State& state) {
    Runtime runtime;
    for (int figure = 0; figure < kBenchNodes / kNodesPerFigure; ++figure) {
        BuildFigure()->AddComponent<Ticker>();
    }
    // The first frame after the build is left untimed, so work done once for new nodes does not
    // count.
    runtime.RunFrame();
    for (auto _ : state) {
        runtime.RunFrame();
    }
}
BENCHMARK(IdleFrameOverFiveThousandNodes)->Unit(benchmark::kMicrosecond);

void CloneAndDestroyAFigure(benchmark::State& state) {
    Runtime runtime;
    const Node* original = BuildFigure();
    for (auto _ : state) {
        Destroy(Instantiate(*original));
        // The frame is timed too, so cleanup that Destroy leaves to it is counted.
        runtime.RunFrame();
    }
}
BENCHMARK(CloneAndDestroyAFigure)->Unit(benchmark::kMicrosecond);

void CheckARef(benchmark::State& state) {
    Trackable target;
    Ref<Trackable> reference = &target;
    for (auto _ : state) {
        // Makes the compiler treat the reference as possibly changed, so it cannot move the read
        // out of the loop.
        benchmark::DoNotOptimize(reference);
        benchmark::DoNotOptimize(reference.Get());
    }
}
BENCHMARK(CheckARef);

void RaiseToTenHandlers(benchmark::State& state) {
    std::array<Ticker, 10> tickers;
    Event<> event;
    for (Ticker& ticker : tickers) {
        event.Add(&ticker, &Ticker::OnUpdate);
    }
    for (auto _ : state) {
        event.Raise();
    }
}
BENCHMARK(RaiseToTenHandlers);

}  // namespace
}  // namespace engine
