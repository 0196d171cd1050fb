/*
 * Builds the pitcher's part of the fielding state machine: a windup idle and a stretch idle, the
 * deliveries that leave them, and the reactions that follow. A delivery joins a lead-in to an arm
 * drive, is recorded as a clip and leads on to the shared post-pitch idle, where a reaction or
 * movement ends the wait. Transitions with overlapping conditions are added from specific to
 * general, so the order of the calls is part of the behaviour.
 */
#include <array>

#include "bake/animation/defense_controller.h"

namespace bake {
namespace {

constexpr const char* kPostPitch = "Pitcher.PostPitchIdle";
constexpr float kDeliveryFade = 0.08f;
constexpr float kReactionFade = 0.15f;

}  // namespace

// Joins the two clips end to end: the drive is shifted by the lead-in's duration, so with a
// lead-in of 1.2 s a drive key at 0.3 s lands at 1.5 s. The lead-in is played second because both
// clips have a say at the seam.
Motion DeliveryMotion(const MotionLibrary& library, const std::string& leadIn, const std::string& drive) {
    const Motion opening = library.Get(leadIn);
    Motion motion;
    motion.name = leadIn + "_" + drive;
    // The lead-in's own last pose wins over the drive's first.
    return motion.Play(library.Get(drive), opening.duration).Play(opening, 0.0f);
}

// `id` becomes both the clip's name, replacing the one from DeliveryMotion, and the state's name
// after "Pitcher.". The same conditions go to the transition and to the row, which keeps the two
// in step.
void DefenseController::AddDelivery(StateBuilder& idle, const std::string& id, Motion motion,
                                    const std::string& conditions) {
    motion.name = id;
    StateBuilder state = _base.Add("Pitcher." + id, "Pitching", _studio.Record(motion)).Then(kPostPitch, 0.15f);
    idle.On("isPitch, " + conditions, "Pitcher." + id, kDeliveryFade);
    AddRow(state, game::eAnimationGroups::Throw, "isPitch", conditions);
}

void DefenseController::AddPitcher() {
    // By "pitchType".
    constexpr std::array kSlots = {"Overhand", "ThreeQuarter", "Sidearm", "Low", "Submarine"};
    constexpr std::array kWindups = {"Windup", "WindupOverhead"};
    const std::string fresh = _studio.Record("PitcherIdle");
    const std::string set = _studio.Record("PitcherIdleStretch");
    StateBuilder windupIdle =
        _base.Add("Pitcher.PitcherIdle", "ReadyToPitch",
                  BlendAlong("stamina", {{0.0f, _studio.Record("PitcherIdleTired")}, {1.0f, fresh}}));
    StateBuilder stretchIdle = _base.Add("Pitcher.PitcherIdle_Stretch", "ReadyToPitch", set);

    // A request names the windup only when he stands in it, so those rows come first.
    for (int slot = 0; slot < std::ssize(kSlots); ++slot) {
        const std::string drive = std::string("Drive") + kSlots[slot];
        for (int windup = 0; windup < std::ssize(kWindups); ++windup) {
            // The loop indices are the values tested, so reordering either array changes which
            // clip a request gets: pitchType 2 with iWindup 1 selects
            // Pitch_Sidearm_WindupOverhead.
            AddDelivery(windupIdle, fmt::format("Pitch_{}_{}", kSlots[slot], kWindups[windup]),
                        DeliveryMotion(_library, kWindups[windup], drive),
                        fmt::format("pitchType == {}, iWindup == {}", slot, windup));
        }
        AddDelivery(stretchIdle, fmt::format("Pitch_{}_Stretch", kSlots[slot]),
                    DeliveryMotion(_library, "Stretch", drive), fmt::format("pitchType == {}", slot));
    }
    AddDelivery(stretchIdle, "Pitch_Any", DeliveryMotion(_library, "Stretch", "DriveThreeQuarter"), "");
    // Asks for nothing but isPitch, so it overlaps the typed transitions above and has to be added
    // after them. The windup idle then shares the stretch delivery as its fallback.
    windupIdle.On("isPitch", "Pitcher.Pitch_Any", kDeliveryFade);

    // A signature controller replaces the clips of these two deliveries.
    for (const std::string motion : {"Windup", "Stretch"}) {
        const std::string stem = "Pitcher.Signature_" + motion;
        Motion delivery = DeliveryMotion(_library, motion, "DriveThreeQuarter");
        delivery.name = "Signature_" + motion;
        _base.Add(stem + "_Idle", "ReadyToPitch", motion == "Windup" ? fresh : set)
            .On("isPitch", stem + "_Pitch", kDeliveryFade);
        _base.Add(stem + "_Pitch", "Pitching", _studio.Record(delivery)).Then(kPostPitch, 0.15f);
    }
    AddPitcherReactions();
}

void DefenseController::AddPitcherReactions() {
    constexpr std::array kStrikeOuts = {"StrikeOutFistPump", "StrikeOutPoint", "StrikeOutGloveSlap"};
    const std::string reactions = "Pitcher.Reactions";
    _base.Add(kPostPitch, "PostPitchIdle", _studio.Record("Alert"))
        .On("bReact", reactions, kReactionFade)
        .On(kMoving, kRest, kReactionFade);

    // The reactions hold their last pose: after the third out, the walk-off waits to see one of them nearly over.
    const auto add = [&](const std::string& name, const std::string& clip, const std::string& conditions) {
        _base.Add(reactions + "." + name, "PostPitchIdle", clip).On(kMoving, kRest, kReactionFade);
        _base.Enter(reactions, conditions, reactions + "." + name);
    };
    Motion overLeftShoulder = _library.Get("WatchHomeRun");
    overLeftShoulder.name += "_Left";
    // Negating y on the trunk and head keys turns the same clip the other way; the remaining
    // channels are left as they are.
    for (const Channel channel : {Channel::Pelvis, Channel::Chest, Channel::Head}) {
        for (auto& [millisecond, key] : overLeftShoulder.keys[static_cast<std::size_t>(channel)]) {
            key.value.y = -key.value.y;
        }
    }
    // The turn to the right is the narrower case and precedes the general home run entry. Both
    // precede the strike-outs, whose conditions don't test iReactType and would also match a home
    // run.
    add("Pitcher_HomeRun_Right", _studio.Record("WatchHomeRun"), "iReactType == 1, iWatchBallTurn == 2");
    add("Pitcher_HomeRun_Left", _studio.Record(overLeftShoulder), "iReactType == 1");
    // Runs backwards so that variant 0, which has no condition, is entered last and catches what
    // is left: random 2 gives StrikeOut_03, random 1 gives StrikeOut_02, anything else
    // StrikeOut_01.
    for (int variant = std::ssize(kStrikeOuts) - 1; variant >= 0; --variant) {
        add(fmt::format("Pitcher_Idle_StrikeOut_{:02}", variant + 1), _studio.Record(kStrikeOuts[variant]),
            variant > 0 ? fmt::format("random == {}", variant) : "");
    }
    _base.FromAnyState("hrSequenceReact", reactions + ".Pitcher_HomeRun_Left", kReactionFade);
}

}  // namespace bake
