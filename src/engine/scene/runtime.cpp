#include "engine/scene/runtime.h"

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
