/*
 * Builds trace lines from the frame, node, class and method, colours them by class and sends them
 * to the log, and keeps the records behind the delegate and disposable trackers. Log calls pass
 * through Line, which only formats, and then Write, which counts and logs. The trace state, the
 * delegate entries and the counters are function-local statics shared by the whole process and
 * made at first use.
 */
#include "game/debug/console/trace.h"

#include <fmt/format.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "game/boot/flow/game_flow_context_mgr.h"
#include "game/boot/loading/loading_flow_context_mgr.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/debug_menu_context_mgr.h"
#include "game/debug/replay_manager.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/control/user_fielder_controller.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/official_scorer.h"
#include "game/save/session.h"
#include "game/ui/screens/hud/hud_view.h"

namespace game::debug {
namespace {

struct TraceState {
    std::vector<std::shared_ptr<Trace::ObjectTrace>> tracers;
    std::vector<std::shared_ptr<Trace::MethodTrace>> methods;
    // Starts at 1 and grows by one with each written line, so it reads 4 after three lines.
    int count = 1;
};

// Made at the first call, so a static object that traces from its constructor still finds it
// ready.
TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

std::vector<std::shared_ptr<Trace::ObjectTrace>>& Trace::Tracers() {
    return State().tracers;
}

std::vector<std::shared_ptr<Trace::MethodTrace>>& Trace::Methods() {
    return State().methods;
}

int Trace::Count() {
    return State().count;
}

const std::map<std::type_index, std::string>& Trace::ColorMapping() {
    // The exact class of the traced object: a derived class takes no colour of its base.
    static const std::map<std::type_index, std::string> colours = {
        {typeid(OfficialScorer), "lime"},
        {typeid(GameFlowContextMgr), "olive"},
        {typeid(LoadingFlowContextMgr), "olive"},
        {typeid(DebugMenuContextMgr), "olive"},
        {typeid(Session), "yellow"},
        {typeid(GlobalData), "yellow"},
        {typeid(BallGameModel), "lime"},
        {typeid(HUDView), "olive"},
        {typeid(ReplayManager), "red"},
        {typeid(UserFielderController), "orange"},
        {typeid(FielderController), "orange"},
    };
    return colours;
}

// Each part is left out when it is missing. Frame 120, a node "Mound", an OfficialScorer, method
// "Add" and message "run" give "<color=lime>[120] [Mound] [OfficialScorer] [Add] run</color>"; a
// class without a colour gets the same line without the tags.
std::string Trace::Line(engine::Ref<engine::Node> node, const std::type_info* tracedClass, std::string_view methodName,
                        std::string_view message) {
    const bool hasObject = tracedClass != nullptr;
    // The iterator may be compared with later calls' end() because ColorMapping returns the same
    // static map each time.
    const auto colour = hasObject ? ColorMapping().find(std::type_index(*tracedClass)) : ColorMapping().end();
    std::string line;
    if (colour != ColorMapping().end()) {
        line += "<color=" + colour->second + ">";
    }
    line += fmt::format("[{}] ", engine::Time::Frame());
    // A destroyed node reads as none.
    if (node) {
        line += "[" + node->Name() + "] ";
    }
    if (hasObject) {
        std::string name = engine::ClassName(*tracedClass);
        // Keeps what follows the last "::", so "a::b::C" becomes "C"; a name without a scope stays
        // whole.
        if (const size_t scope = name.rfind("::"); scope != std::string::npos) {
            name = name.substr(scope + 2);
        }
        line += "[" + name + "] ";
    }
    if (!methodName.empty()) {
        line += "[" + std::string(methodName) + "] ";
    }
    line += message;
    if (colour != ColorMapping().end()) {
        line += "</color>";
    }
    return line;
}

void Trace::Write(const std::string& line) {
    ++State().count;
    engine::LogInfo("{}", line);
}

// The hash is taken once, while the owner's address is known, and so stays the same after Owner
// becomes empty. It reads the member Del, which is declared before _hashCode and therefore already
// filled; the parameter has been moved from by then.
DelegateTracker::Info::Info(engine::Trackable* owner, std::string del)
    : Owner(owner),
      Del(std::move(del)),
      _hashCode(std::hash<std::string>()(std::to_string(std::hash<const void*>()(owner)) +
                                         std::to_string(std::hash<std::string>()(Del)))) {}

DelegateTracker::Info::Info(std::type_index ownerClass, std::string del)
    : OwnerClass(ownerClass),
      Del(std::move(del)),
      _hashCode(std::hash<std::string>()(std::to_string(ownerClass.hash_code()) +
                                         std::to_string(std::hash<std::string>()(Del)))) {}

namespace {

std::vector<DelegateTracker::Info>& DelegateEntries() {
    static std::vector<DelegateTracker::Info> entries;
    return entries;
}

}  // namespace

// Not tied to DEBUG_DELEGATE: a direct call adds an entry in any build, while Track and
// TrackStatic do so only with the define.
void DelegateTracker::Record(Info info) {
    DelegateEntries().push_back(std::move(info));
}

// This is the live list, not a copy. A later Record may move the entries, so hold no iterator or
// element reference across one.
const std::vector<DelegateTracker::Info>& DelegateTracker::Delegates() {
    return DelegateEntries();
}

void DelegateTracker::Track([[maybe_unused]] engine::Trackable* owner, [[maybe_unused]] std::string del) {
#ifdef DEBUG_DELEGATE
    Record(Info(owner, std::move(del)));
#endif
}

void DelegateTracker::TrackStatic([[maybe_unused]] std::type_index type, [[maybe_unused]] std::string del) {
#ifdef DEBUG_DELEGATE
    Record(Info(type, std::move(del)));
#endif
}

void DelegateTracker::Print(int /*floor*/) {}

// The first request for a class creates its counter at 0. Map elements stay in place as others are
// added, so the returned reference remains valid.
DisposableTracker::Counter& DisposableTracker::Get(std::type_index type) {
    static std::map<std::type_index, Counter> counters;
    return counters[type];
}

void DisposableTracker::TrackType([[maybe_unused]] std::type_index type) {
#ifdef DEBUG_DISPOSABLE
    Get(type).Increment();
#endif
}

void DisposableTracker::UntrackType([[maybe_unused]] std::type_index type) {
#ifdef DEBUG_DISPOSABLE
    Get(type).Decrement();
#endif
}

}  // namespace game::debug
