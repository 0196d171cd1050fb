/*
 * Builds the animator graphs of the minor figures. Each function starts a named graph, declares
 * the parameters that its conditions read, records clips through the studio and wires them as
 * states of a single base layer. Building that layer and adding it to the graph comes last. States
 * refer to each other by name, so a transition may be written before its target is added.
 */
#include "bake/animation/small_controllers.h"

#include "bake/animation/defense_controller.h"
#include "bake/animation/locomotion.h"

namespace bake {

using engine::ParameterKind;

// The umpire moves about in Locomotion, and a call can interrupt any state. When its clip ends, it
// fades back to Locomotion.
std::shared_ptr<engine::AnimatorGraph> UmpireController(ClipStudio& studio) {
    auto graph = NewFigureGraph("UmpireController");
    DeclareParameters(*graph, ParameterKind::Float, "umpire_fair_right");
    DeclareParameters(*graph, ParameterKind::Trigger, "umpire_out umpire_flyOut umpire_safe umpire_foul umpire_fair");

    LayerBuilder base(studio, "Base Layer");
    base.Settings().ikPass = true;
    base.Add("Locomotion", "Running", LocomotionBlend(studio, studio.Record("UmpireIdle"), RootTravel::ByCode));
    // Adds a call and the way into it together: 0.15 to fade in, 0.3 to fade out. The state is
    // returned so that a caller can adjust it further.
    const auto addCall = [&](const std::string& name, const std::string& motion, const std::string& conditions) {
        base.FromAnyState(conditions, "Calls." + name, 0.15f);
        return base.Add("Calls." + name, "UmpireCall", studio.Record(motion)).Then("Locomotion", 0.3f);
    };
    addCall("Out", "CallOut", "umpire_out");
    addCall("FlyOut", "CallFlyOut", "umpire_flyOut");
    addCall("Safe", "CallSafe", "umpire_safe");
    addCall("Foul", "CallFoul", "umpire_foul");
    // With umpire_fair_right at 1 both fair conditions hold, at 0 only the second, so the narrower
    // one is added first. Keep this order.
    addCall("FairRight", "CallFair", "umpire_fair, umpire_fair_right > 0.5");
    // The same motion serves both sides; this state plays it mirrored.
    addCall("FairLeft", "CallFair", "umpire_fair").State().mirror = true;
    graph->layers.push_back(base.Build());
    return graph;
}

std::shared_ptr<engine::AnimatorGraph> DerbyPitcherController(ClipStudio& studio) {
    // At this speed a clip of 2 s takes 1.6 s.
    constexpr float kPlaybackSpeed = 1.25f;
    auto graph = NewFigureGraph("DerbyPitcherController");
    graph->mirrorParameter = "Mirror";
    DeclareParameters(*graph, ParameterKind::Trigger, "Pitch");

    // Nobody puts him back on the rubber, so his root stays there and he walks back to it.
    Motion pitch = DeliveryMotion(studio.Library(), "Windup", "DriveOverhand");
    // The delivery is changed below, so it is recorded under a name of its own.
    pitch.name = "DerbyPitch";
    pitch.keys[static_cast<std::size_t>(Channel::Shift)].clear();
    // Only these two events of the delivery survive. The filter must run before "startpitch" is
    // added, or it would remove that as well.
    std::erase_if(pitch.events,
                  [](const MotionEvent& event) { return event.name != "loadswing" && event.name != "throwball"; });
    // The walk back is placed at the delivery's duration, so it begins where the throw ends. One
    // clip thus holds both, and Idle follows once he is back.
    pitch.Event(0.001f, "startpitch").Play(studio.Library().Get("BackToRubber"), pitch.duration);

    LayerBuilder base(studio, "Base Layer");
    base.Add("Idle", "", studio.Record("PitcherIdle"));
    base.Add("Pitch", "", studio.Record(pitch)).Then("Idle", 0.15f).State().speed = kPlaybackSpeed;
    // The first "Pitch" is the trigger, the second the state.
    base.FromAnyState("Pitch", "Pitch", 0.1f);
    graph->layers.push_back(base.Build());
    return graph;
}

// Fielders and runners share this graph, but no transition made here leads from one group of
// states to the other. Both groups answer "cheerHome", each in its own way.
std::shared_ptr<engine::AnimatorGraph> HomeRunController(ClipStudio& studio) {
    auto graph = NewFigureGraph("HomeRunController");
    DeclareParameters(*graph, ParameterKind::Trigger, "react cheerHome");
    LayerBuilder base(studio, "Base Layer");
    // Each trigger has two answers. The one that also asks for random == 0 stands before the plain
    // one, which would otherwise match every time.
    base.Add("Fielder.Idle", "Running", studio.Record("Stand"))
        .On("react, random == 0", "Fielder.HangHead", 0.3f)
        .On("react", "Fielder.WatchHigh", 0.3f)
        .On("cheerHome, random == 0", "Fielder.Cheer", 0.2f)
        .On("cheerHome", "Fielder.Applaud", 0.2f);
    for (const std::string motion : {"HangHead", "WatchHigh", "Cheer", "Applaud"}) {
        // Leaves after three plays of the clip, with no further condition.
        base.Add("Fielder." + motion, "", studio.Record(motion)).At(3.0f, "", "Fielder.Idle", 0.3f);
    }
    // Here the clip carries the root, whereas the umpire's locomotion leaves that to code.
    base.Add("Runner.runnerLocomotion", "Running", LocomotionBlend(studio, studio.Record("Stand"), RootTravel::ByClip))
        .On("cheerHome", "Runner.CrossPlate", 0.2f);
    base.Add("Runner.CrossPlate", "", studio.Record("CrossPlatePointing")).Then("Runner.runnerLocomotion", 0.25f);
    graph->layers.push_back(base.Build());
    return graph;
}

std::shared_ptr<engine::AnimatorGraph> PreviewController(ClipStudio& studio) {
    auto graph = NewFigureGraph("PreviewController");
    LayerBuilder base(studio, "Base Layer");
    base.Add("Idle", "", studio.Record("HandsOnHips"));
    graph->layers.push_back(base.Build());
    return graph;
}

std::shared_ptr<engine::AnimatorGraph> CoachController(ClipStudio& studio) {
    auto graph = NewFigureGraph("CoachController");
    LayerBuilder base(studio, "Base Layer");
    // One stance after another, each held for so many plays of its clip, so that he is never frozen.
    const std::pair<std::string, float> kStances[] = {
        {"HandsOnHips", 3.0f}, {"LookAround", 1.0f}, {"ArmsFolded", 2.0f}, {"Applaud", 1.0f}, {"TouchCap", 1.0f}};
    // The stances form a ring: after the last, index 4, (4 + 1) % 5 leads back to the first. State
    // names come from the motions, so a motion listed twice would give two states the same name.
    for (std::size_t i = 0; i < std::size(kStances); ++i) {
        const auto& [motion, plays] = kStances[i];
        const std::string next = "Coach." + kStances[(i + 1) % std::size(kStances)].first;
        base.Add("Coach." + motion, "", studio.Record(motion)).At(plays, "", next, 0.4f);
    }
    graph->layers.push_back(base.Build());
    return graph;
}

std::shared_ptr<engine::AnimatorGraph> CharacterViewerController(ClipStudio& studio) {
    constexpr float kFade = 0.2f;
    auto graph = NewFigureGraph("CharacterViewerController");
    graph->mirrorParameter = "Mirror";
    DeclareParameters(*graph, ParameterKind::Int, "anim");
    DeclareParameters(*graph, ParameterKind::Trigger, "changeAnim");
    DeclareParameters(*graph, ParameterKind::Bool, "loop stressTest");
    DeclareParameters(*graph, ParameterKind::Float, "speedMultiplier");
    // Reaches speedMultiplier through back(), so it must remain the last parameter declared before
    // this line. A default of 1 plays clips at their own pace until someone sets it.
    graph->parameters.back().defaultValue = 1.0f;

    // A clip of each family: batting, pitching, fielding, running and the moments between plays.
    Motion pitch = DeliveryMotion(studio.Library(), "Windup", "DriveOverhand");
    pitch.name = "ViewerPitch";
    // The position in this list is the value of "anim", so inserting a clip renumbers those after
    // it. State names count from one: anim 0 starts "Anim 01", the swing, and anim 11 starts "Anim
    // 12".
    const std::string clips[] = {
        studio.Record("Swing"),      studio.Record(pitch),          studio.Record("CheckSwing"),
        studio.Record("SpinAway"),   studio.Record("DiveBack"),     studio.Record("GetUp"),
        studio.Record("HitByPitch"), studio.Record("WatchHomeRun"), studio.Record("CrossPlatePointing"),
        studio.Record("Trudge"),     studio.Record("Alert"),        studio.Record("PitcherIdleTired")};

    LayerBuilder base(studio, "Base Layer");
    base.Add("Idle", "", studio.Record("HandsOnHips"));
    for (int number = 0; number < static_cast<int>(std::size(clips)); ++number) {
        const std::string name = fmt::format("Anim {:02}", number + 1);
        StateBuilder state = base.Add(name, "", clips[number]);
        state.State().speedParameter = "speedMultiplier";
        // At the end of the clip, "loop" sends the state back into itself; without it the second
        // transition leads to Idle.
        state.Then(name, kFade, "loop").Then("Idle", kFade);
        base.FromAnyState(fmt::format("changeAnim, anim == {}", number), name, kFade);
    }
    graph->layers.push_back(base.Build());
    return graph;
}

}  // namespace bake
