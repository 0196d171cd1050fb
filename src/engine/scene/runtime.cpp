#include "engine/scene/runtime.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/assets/async_load.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::EndOfFrame) + 1;
/// A block at least this large is mapped on its own, and given back to the system as soon as it is freed.
constexpr int kLargeBlockBytes = 128 * 1024;

struct RegisteredStep {
    int order;
    std::string_view name;
    void (*run)();
};

/// Filled before main.
std::vector<RegisteredStep>& StepsOf(FramePhase phase) {
    static std::array<std::vector<RegisteredStep>, kPhaseCount> steps;
    return steps[static_cast<size_t>(phase)];
}

void RunPhase(FramePhase phase) {
    for (const RegisteredStep& step : StepsOf(phase)) {
        try {
            step.run();
        } catch (...) {
            LogCurrentException(step.name);
        }
    }
}

/// The C library would give each thread that allocates (the software renderer's, the save writers) an arena of its
/// own, whose freed room no other thread takes again; and once one large block is freed, it would place the later ones
/// inside the heap, where the gaps between them stay with the process. A franchise saves a few megabytes every
/// fortnight: simulated undrawn for ten seasons, its heap grew to three times its first season's, two fifths of it
/// gaps, with the league's records scattered over it. One arena, and large blocks mapped apart, keep the game smaller,
/// drawn or not, and a season simulated without pictures keeps its heap as one on the screen does.
void KeepFreedRoomFew() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

struct QuitRequest {
    std::optional<int> exitCode;
};

}  // namespace

FrameStep::FrameStep(FramePhase phase, const char* name, void (*run)(), int order) {
    std::vector<RegisteredStep>& steps = StepsOf(phase);
    steps.push_back({order, name, run});
    std::ranges::sort(steps, {}, [](const RegisteredStep& step) { return std::tuple(step.order, step.name); });
}

namespace {

/// Filled before main.
std::vector<void (*)()>& DrawingPreparations() {
    static std::vector<void (*)()> preparations;
    return preparations;
}

}  // namespace

BeforeDrawing::BeforeDrawing(void (*run)()) {
    DrawingPreparations().push_back(run);
}

void BeforeDrawing::RunAll() {
    for (void (*run)() : DrawingPreparations()) {
        run();
    }
}

Runtime::Runtime(Environment environment, uint64_t seed) {
    KeepFreedRoomFew();
    MakeCurrent();
    Global<Environment>() = std::move(environment);
    SeedRandom(seed);
}

Runtime::~Runtime() {
    GlobalStore* previous = GlobalStore::MakeCurrent(&_globals);
    World::Get().Notify("OnApplicationQuit", &Component::OnApplicationQuit);
    World::Get().DestroyAll();
    _globals.Clear();
    GlobalStore::MakeCurrent(previous == &_globals ? nullptr : previous);
}

void Runtime::MakeCurrent() {
    GlobalStore::MakeCurrent(&_globals);
}

void Runtime::RunFrame(bool draw) {
    MakeCurrent();
    World& world = World::Get();
    Time::BeginFrame();
    RunPhase(FramePhase::Devices);
    RunPhase(FramePhase::Network);
    AsyncLoad::FinishPending();
    world.RunStarts();
    while (Time::BeginFixedStep()) {
        world.RunFixedUpdates();
        RunPhase(FramePhase::Physics);
        Time::EndFixedStep();
    }
    world.RunUpdates();
    ResumeRoutines(RoutinePoint::AfterUpdates);
    RunPhase(FramePhase::Animation);
    world.RunLateUpdates();
    RunPhase(FramePhase::Presentation);
    if (draw) {
        Draw();
    }
    ResumeRoutines(RoutinePoint::EndOfFrame);
    RunPhase(FramePhase::EndOfFrame);
    world.RunDestruction();
}

void Runtime::Draw() {
    MakeCurrent();
    RunPhase(FramePhase::Draw);
}

void RequestQuit(int exitCode) {
    // A failure is not undone by a later, ordinary request.
    if (RequestedExitCode() == 0) {
        Global<QuitRequest>().exitCode = exitCode;
    }
}

bool IsQuitRequested() {
    return Global<QuitRequest>().exitCode.has_value();
}

int RequestedExitCode() {
    return Global<QuitRequest>().exitCode.value_or(0);
}

void NotifyApplicationPause(bool paused) {
    World::Get().Notify("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void NotifyApplicationFocus(bool focused) {
    World::Get().Notify("OnApplicationFocus",
                        [focused](Component& component) { component.OnApplicationFocus(focused); });
}

}  // namespace engine
