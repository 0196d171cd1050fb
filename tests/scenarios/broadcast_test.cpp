/*
 * Plays matches in which the computer bats and fields against itself, and checks what a viewer
 * would see and hear: camera shots, shadows, dust, crowd, scoreboard and sound. The shared class
 * counts play starts, play resets and home-run sequences from the match's events and notes the
 * camera's changes of mode. These counts only grow, so a test copies one and runs frames until it
 * has passed the copy. Many tests steer the play: they enter the match, put a practice component
 * into the scene and then force the speed and direction of the next swings. Tests that take
 * pictures open the renderer before they enter the match. The conditions handed to the waits often
 * do the measuring too, so a wait can be the body of a test and not just a delay.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/timeline.h"
#include "engine/camera/timeline_player.h"
#include "engine/camera/timeline_tracks.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/image.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_root.h"
#include "game/audio/audio_scripts.h"
#include "game/audio/crowd_vo.h"
#include "game/audio/video/video_manager.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/characters/parts/footprint_spawn_manager.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
#include "game/debug/batting_practice_debug.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/stadium/character_behaviour.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"
#include "game/stadium/field/field_manager.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "game/stadium/quality_manager.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/home_run/home_run_scoreboard.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The computer against itself in the whole game, as the viewer sees and hears it.
class Broadcast : public ScenarioTest, public engine::Trackable {
protected:
    // Returns with the first play already started, so a test that wants a fresh pitch must wait
    // for the count to pass its present value, not for it to leave zero. The match's events are
    // joined at once, before that first start can be missed; the camera's event has to wait until
    // there is a camera manager to join.
    void EnterMatch() {
        BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
        match.OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        // The two flags of the event are dropped here because this counter needs just the number
        // of resets; the line-score test listens to the same event for its first flag, which tells
        // of a new half inning.
        match.OnPlayReset.Add(this, [this](bool, bool) { ++_playResets; });
        match.OnPlayHomeRunSequence.Add(this, [this] { ++_sequences; });
        RunUntil([] { return CameraManager::IsValid(); }, "the cameras");
        CameraManager::Instance()->OnCameraModeChanged.Add(this, [this](CameraMode mode) { _modes.push_back(mode); });
        // The limit is a number of frames, so 120 times the frame rate gives the match two minutes
        // of its own time to reach the first pitch.
        RunUntil([this] { return _playsStarted > 0; }, "the first pitch", 120 * probe::kFramesPerSecond);
    }

    /// The computer's next swings send the ball off at this speed and angles, measured from the first-base line.
    static void ForceHits(float speed, float elevation, float round) {
        // The practice component must be in the scene already, as its instance is used straight
        // away. Nothing here switches the forced hit off again: one call serves for a whole run of
        // home runs, and a later call replaces the earlier speed and angles.
        const float up = elevation * engine::kDegToRad;
        const float across = round * engine::kDegToRad;
        BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
        page.forceHitVelocity = true;
        // The x axis runs along the first-base line and z along the third-base line, so a round
        // angle of 0 is a ball down first, 45 one to centre and 90 one down third. A speed of 33
        // with angles -4 and 62 gives about (15.5, -2.3, 29.1): downwards, and to the left side.
        page.hitVelocity =
            speed * engine::Vec3(std::cos(up) * std::cos(across), std::sin(up), std::cos(up) * std::sin(across));
        // Applied once both fields are written, so that the page never takes the new switch with
        // the old velocity. The match's own settings follow after it.
        page.Apply();
        GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
        BallGameModel::Instance()->SetAlwaysPitchStraight(true);
    }

    // Tells whether a point lies within the picture's edges, not whether something stands in front
    // of it: a ball behind a fielder still counts as in view.
    static bool IsInView(engine::Vec3 position) {
        const engine::Ref<engine::Camera> camera =
            CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
        const engine::Vec3 viewport = camera->WorldToViewportPoint(position);
        // The depth has to be tested as well, because a point behind the lens can also project to
        // shares between 0 and 1. The edges themselves count as inside.
        return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
               viewport.y <= 1.0f;
    }

    static bool IsFinite(const engine::Node& node) {
        const engine::Vec3 position = node.Position();
        const engine::Vec3 forward = node.Forward();
        // One test covers three numbers: a NaN or an infinity in any of them makes the sum NaN or
        // infinite, and opposite infinities add up to NaN. The forward vector is looked at too,
        // since a camera can have a sound position and a broken rotation.
        return std::isfinite(position.x + position.y + position.z) && std::isfinite(forward.x + forward.y + forward.z);
    }

    // Used in failure messages, to tell which shots did come. It covers the modes since the list
    // was last emptied, and gives an empty string when there were none.
    std::string Shots() const {
        std::string shots;
        for (const CameraMode mode : _modes) {
            shots += fmt::format("{}{}", shots.empty() ? "" : " -> ", mode);
        }
        return shots;
    }

    struct FollowedPlay {
        // Frames spent in one of four modes: Fielding, CurrentFielder, Vozazezi and PopFoul. Tests
        // demand more than a second of them, so that a count of zero hidden frames cannot come
        // from a play that was never shown.
        int framesAfield = 0;
        // A part of the frames above. A frame in which there is no ball is not counted as hidden.
        int framesBallHidden = 0;
        /// Frames of the throw's and the fielder's shots with the camera beyond the wall or the backstop, and the
        /// farthest it got.
        int framesBeyondTheWall = 0;
        float farthestBeyondTheWall = 0.0f;
    };

    /// How far beyond the park's wall the camera stands, seen from the middle of the diamond; 0 inside it.
    static float BeyondTheWall(engine::Vec3 camera) {
        // Half way from the plate to second base: that base lies at (27.43, 27.43) on the ground,
        // about 38.8 m from the plate, and 19.4 is half of it.
        const engine::Vec3 middle = SimMathConstants::InFrontOfHomePlate * 19.4f;
        // The camera's height is left out, so a camera high above the stands counts as beyond the
        // wall just like one among the seats.
        const engine::Vec2 outward(camera.x - middle.x, camera.z - middle.z);
        const float reach = engine::Length(outward);
        // Cast level at a height of 1 m and no farther than the camera itself, so a wall behind
        // the camera is not found. The division makes the direction one unit long and needs the
        // camera to stand somewhere other than right over the middle.
        const auto wall = FenceUtils::CastFence(engine::Vec3(middle.x, 1.0f, middle.z), outward / reach, reach);
        // With the camera 100 m out and the wall met at 95 m the answer is 5. No hit means that
        // nothing of the wall lies between the middle and the camera.
        return wall ? reach - wall->distance : 0.0f;
    }

    /// Watches the cameras from now until the next pitch is started.
    FollowedPlay FollowNextPlay() {
        // The start count is copied and the list of modes emptied before any frame runs, so that
        // both speak of this play alone. The list is filled by changes of mode: the mode that is
        // live at the start does not appear in it until the camera comes back to it.
        const int plays = _playsStarted;
        _modes.clear();
        FollowedPlay play;
        RunUntil(
            [&] {
                // This condition does the measuring as well as the waiting. Each time it is asked
                // it adds the present frame to the tallies, and it answers yes when the next play
                // has started, so a frame is judged before the wait can end on it.
                const CameraMode mode = CameraManager::Instance()->CurrentMode();
                const engine::Node& camera =
                    CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->GetNode();
                // An expectation and not an assertion, because an assertion returns without a
                // value and could not stand in a lambda that returns a bool.
                EXPECT_TRUE(IsFinite(camera)) << fmt::format("the camera has no place in {}", mode);
                if (mode == CameraMode::Fielding || mode == CameraMode::CurrentFielder ||
                    mode == CameraMode::Vozazezi || mode == CameraMode::PopFoul) {
                    ++play.framesAfield;
                    // The ball may be gone between plays, so it is tested before its position is
                    // read.
                    const engine::Ref<Vozazezi>& ball = BallGameModel::Instance()->Vozazezi();
                    play.framesBallHidden += ball && !IsInView(ball->GetPosition()) ? 1 : 0;
                }
                // Judged for these two shots alone. Where the Fielding and PopFoul views place
                // their camera has no part in the tally.
                if (mode == CameraMode::CurrentFielder || mode == CameraMode::Vozazezi) {
                    const float beyond = BeyondTheWall(camera.Position());
                    play.framesBeyondTheWall += beyond > 0.0f ? 1 : 0;
                    play.farthestBeyondTheWall = std::max(play.farthestBeyondTheWall, beyond);
                }
                return _playsStarted > plays;
            },
            "the next pitch", 60 * probe::kFramesPerSecond);
        return play;
    }

    // These three counters are never set back, not even between the rounds of a test that loops.
    // Compare them with a copy taken earlier, never with a fixed number.
    int _playsStarted = 0;
    int _playResets = 0;
    int _sequences = 0;
    // The modes in the order in which the camera took them. Watching a new play empties the list,
    // so a test must read it before it watches the next one.
    std::vector<CameraMode> _modes;
};

// The elevation of -4 degrees sends the ball down into the ground, and the round angle of 62 sends
// it to the left side of the infield, from where it has to be thrown across.
TEST_F(Broadcast, AGrounderIsFollowedFromTheBatToTheThrowAndBackWithTheBallAlwaysInSight) {
    EnterMatch();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    ForceHits(33.0f, -4.0f, 62.0f);
    const FollowedPlay play = FollowNextPlay();

    // Looked for as an unbroken run: other shots may come before or after these five, but one
    // slipped in between them fails the test.
    const std::vector<CameraMode> expected = {CameraMode::Fielding, CameraMode::CurrentFielder, CameraMode::Vozazezi,
                                              CameraMode::CurrentFielder, CameraMode::Bat};
    EXPECT_TRUE(std::ranges::search(_modes, expected).begin() != _modes.end()) << "the shots were " << Shots();
    // More than a second in the field, without which the next check could pass on a play that had
    // hardly any frames to judge.
    EXPECT_GT(play.framesAfield, probe::kFramesPerSecond);
    EXPECT_EQ(play.framesBallHidden, 0) << "of " << play.framesAfield << " frames in the field";
}

TEST_F(Broadcast, TheFielderWhoTakesTheThrowIsFilmedFromInsideTheParkWhereverTheBallWasHit) {
    // The shot of the receiver keeps the side of the play from which the hit was seen: a grounder to the left side,
    // thrown across to first, would put that side in the stands beyond first base.
    struct Grounder {
        const char* name;
        float round;
    };
    EnterMatch();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    // The four differ in direction alone and go from the right side of the infield round to the
    // left; 85 degrees is five inside the third-base line, which lies at 90. One match serves for
    // them all, each on the pitch after the last.
    for (const Grounder& grounder : {Grounder{"to second", 30.0f}, Grounder{"to short", 62.0f},
                                     Grounder{"into the hole", 75.0f}, Grounder{"down the third-base line", 85.0f}}) {
        SCOPED_TRACE(grounder.name);
        ForceHits(33.0f, -4.0f, grounder.round);
        const FollowedPlay play = FollowNextPlay();
        // Ends the test at once if the shot of a fielder never came, because the tally of frames
        // beyond the wall would then be zero without having judged that shot.
        ASSERT_TRUE(std::ranges::find(_modes, CameraMode::CurrentFielder) != _modes.end())
            << "the shots were " << Shots();
        EXPECT_EQ(play.framesBeyondTheWall, 0) << "up to " << play.farthestBeyondTheWall << " m beyond the wall";
        EXPECT_EQ(play.framesBallHidden, 0) << "of " << play.framesAfield << " frames in the field";
    }
}

/// Puts the shot of the batting view where a look at something on the field needs it.
void AimBattingShot(engine::Vec3 from, engine::Vec3 at, float fieldOfView) {
    // Moves the virtual camera and not the camera that draws, so frames must run before the
    // picture follows; callers allow two or three. If no shot bears these names nothing is moved
    // and nothing is reported.
    for (engine::VirtualCamera* shot : engine::FindComponents<engine::VirtualCamera>()) {
        // The parent's name is asked for after the node's own has matched, so nodes of other names
        // need not have a parent at all.
        if (shot->GetNode().Name() == "Bat" && shot->GetNode().Parent()->Name() == "Shots") {
            shot->GetNode().SetPosition(from);
            // The two points must differ, as the direction between them is what the shot is turned
            // to.
            shot->GetNode().SetRotation(engine::LookRotation(at - from));
            shot->fieldOfView = fieldOfView;
        }
    }
}

/// The bits of ground in the air that runners' feet and slides have kicked up.
int KickedUpParticles() {
    // Adds up what is in the air at this moment. Particles come and go, so the number rises and
    // falls with the steps and is not a total of what was ever raised.
    int particles = 0;
    for (const FootprintSpawnManager* footprints : engine::FindComponents<FootprintSpawnManager>()) {
        for (const engine::ParticleSystem* system :
             footprints->GetNode().GetComponentsInChildren<engine::ParticleSystem>()) {
            particles += system->ParticleCount();
        }
    }
    return particles;
}

// The peak is kept while the batter runs, because his dust may have settled by the time that the
// next pitch ends the wait.
TEST_F(Broadcast, ARunnersFeetKickUpTheGroundAsHeRunsToFirst) {
    EnterMatch();
    EXPECT_EQ(KickedUpParticles(), 0) << "before anyone runs";
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    ForceHits(33.0f, -4.0f, 62.0f);
    const int plays = _playsStarted;
    int most = 0;
    RunUntil(
        [&] {
            most = std::max(most, KickedUpParticles());
            return _playsStarted > plays;
        },
        "the next pitch", 60 * probe::kFramesPerSecond);
    // Twenty is what a single footfall on dirt raises, dust and pebbles together, as the test of
    // the footfalls below shows; so one full step is enough to pass.
    EXPECT_GE(most, 20) << "the batter ran to first without raising the ground";

    // Only a runner's spawner makes emitters; the fielders' kick up nothing.
    int others = 0;
    for (const FootprintSpawnManager* footprints : engine::FindComponents<FootprintSpawnManager>()) {
        // A runner's spawner hangs right under the node that holds the runner. One without such a
        // parent belongs to somebody else and must have no emitters beneath it.
        const engine::Node* parent = footprints->GetNode().Parent();
        if (parent == nullptr || parent->GetComponent<Runner>() == nullptr) {
            ++others;
            EXPECT_TRUE(footprints->GetNode().GetComponentsInChildren<engine::ParticleSystem>().empty());
        }
    }
    // Shows that the loop did meet spawners of others; with none it would have checked nothing.
    EXPECT_GT(others, 0);
}

// What a runner's feet kick up follows the last footfall of a frame that came after the start of its clip: on the dirt
// a foot raises dust and pebbles and a slide nothing, and on the turf a slide raises the grass.
TEST_F(Broadcast, TheLastFootfallOfAFrameKicksUpTheGroundThatItLandsOn) {
    // The numbers that an animation event carries to say which part of the body lands.
    constexpr int kLeftFoot = 1;
    constexpr int kRightFoot = 2;
    constexpr int kSlide = 4;
    EnterMatch();
    Runner& batter = *BallGameModel::Instance()->CurrentBatter();
    // Held still, so that only the footfalls given here land, and where they are put.
    batter.GetComponentInChildren<engine::Animator>()->SetEnabled(false);
    FootprintSpawnManager& feet = *batter.GetComponentInChildren<FootprintSpawnManager>();
    // Clears the emitters, lands the given footfalls all within one frame, runs that frame and
    // counts. Each call thus starts from nothing, and its result does not depend on the calls
    // before it.
    const auto kickedUp = [this, &feet](std::initializer_list<std::pair<int, float>> footfalls) {
        const std::vector<engine::ParticleSystem*> emitters =
            feet.GetNode().GetComponentsInChildren<engine::ParticleSystem>();
        for (engine::ParticleSystem* emitter : emitters) {
            emitter->Clear();
        }
        for (const auto& [joint, clipTime] : footfalls) {
            engine::AnimationEvent footfall;
            footfall.intParameter = joint;
            // How far into its clip the footfall comes. At exactly 0 it is passed over, as the
            // fourth case below checks; 0.5 is simply well past the start.
            footfall.state.normalizedTime = clipTime;
            feet.placeFootprint(footfall);
        }
        // The count is taken after the frame and not after each footfall: a foot followed by a
        // slide must give 0 and not 20, so what is raised is settled when the frame runs.
        RunFrames(1);
        int particles = 0;
        for (const engine::ParticleSystem* emitter : emitters) {
            particles += emitter->ParticleCount();
        }
        return particles;
    };
    EXPECT_EQ(kickedUp({{kLeftFoot, 0.5f}}), 20) << "a burst of dust and one of pebbles";
    EXPECT_EQ(kickedUp({{kLeftFoot, 0.5f}, {kSlide, 0.5f}}), 0) << "the slide came last";
    // The same pair in the other order. Together the two cases show that it is the order that
    // decides, and not that one kind outranks the other.
    EXPECT_EQ(kickedUp({{kSlide, 0.5f}, {kRightFoot, 0.5f}}), 20) << "the foot came last";
    EXPECT_EQ(kickedUp({{kLeftFoot, 0.0f}}), 0) << "at the very start of its clip";

    engine::Node* hips = batter.GetNode().FindDescendant("joint_Pelvis");
    ASSERT_NE(hips, nullptr);
    // Moves the pelvis, and with it the joints beneath it, to a spot about 56.6 m from the plate,
    // well past second base. The animator is switched off, so no pose puts them back before the
    // frame is counted.
    hips->SetPosition({40.0f, 0.5f, 40.0f});
    // The slide that raised nothing on dirt now gives a burst, so the ground under the body makes
    // the difference and not the kind of footfall.
    EXPECT_EQ(kickedUp({{kSlide, 0.5f}}), 10) << "on the outfield's turf";
}

// A group of figures about the field turns stressed and relaxed on the match's events that it is set to answer, and
// tells each of its own figures so every frame; a group set to answer none stays relaxed, and a figure that another
// holds is not the group's.
TEST_F(Broadcast, AGroupOfFiguresTurnsStressedAsAPitchStartsAndRelaxedAsThePlayResets) {
    EnterMatch();
    // One small graph shared by all the figures: a single state, and the whole-number parameter
    // that the group writes. It is compiled before an animator is given it.
    auto graph = std::make_shared<engine::AnimatorGraph>();
    graph->parameters = {{"Behaviour", engine::ParameterKind::Int}};
    graph->layers.emplace_back().states.emplace_back().path = "Idle";
    graph->Compile();
    const auto addFigure = [&graph](engine::Node& holder) {
        engine::Node* figure = engine::CreateNode("Figure");
        figure->SetParent(&holder);
        engine::Animator* animator = figure->AddComponent<engine::Animator>();
        animator->SetGraph(graph);
        return animator;
    };
    // The group is left inactive, so that its settings and its figures are in place before its
    // component runs; both groups are switched on together further down.
    const auto addGroup = [](bool answers) {
        engine::Node* group = engine::CreateNode("Group");
        group->SetActive(false);
        auto* moods = group->AddComponent<CharacterBehaviour>();
        moods->respondToPitchStarted = answers;
        moods->respondToPlayReset = answers;
        return group;
    };
    engine::Node& answering = *addGroup(true);
    engine::Node& quiet = *addGroup(false);
    engine::Animator* first = addFigure(answering);
    // Hung under the first figure and not under the group, which makes it the figure that another
    // holds.
    engine::Animator* held = addFigure(first->GetNode());
    // A child without an animator, placed between two figures: the group has to pass over it and
    // still reach the second.
    engine::CreateNode("Sign")->SetParent(&answering);
    engine::Animator* second = addFigure(answering);
    engine::Animator* idle = addFigure(quiet);
    answering.SetActive(true);
    quiet.SetActive(true);
    RunFrames(1);
    // Two odd values to tell the cases apart. The 7 must last, as the group has no say over that
    // figure, while the 1 must be back at 0 a frame later, as the group writes its own figures
    // again.
    held->SetInt("Behaviour", 7);
    second->SetInt("Behaviour", 1);
    RunFrames(1);
    EXPECT_EQ(first->GetInt("Behaviour"), 0);
    EXPECT_EQ(second->GetInt("Behaviour"), 0) << "the manner is written again each frame";

    BallGameModel& match = *BallGameModel::Instance();
    // Both groups are read at the same moment of each pitch, the answering one first, so that (1,
    // 0) means the one is stressed while the other stays relaxed.
    std::vector<std::pair<int, int>> stressedAtPitch;
    std::vector<int> atReset;
    match.OnPitchStarted.Add(
        this, [&] { stressedAtPitch.emplace_back(second->GetInt("Behaviour"), idle->GetInt("Behaviour")); });
    match.OnPlayReset.Add(this, [&](bool, bool) {
        // The match is entered with a play already under way, so a reset may come before any pitch
        // that this test has seen. Such a reset says nothing about turning back from stressed and
        // is left out.
        if (!stressedAtPitch.empty()) {
            atReset.push_back(first->GetInt("Behaviour"));
        }
    });
    RunUntil([&] { return !atReset.empty(); }, "a pitch and the play's reset", 120 * probe::kFramesPerSecond);
    // The first pitch seen is the one judged; by the time that the wait ends others may have
    // followed it.
    EXPECT_EQ(stressedAtPitch.front(), std::pair(1, 0));
    EXPECT_EQ(atReset.back(), 0);
    EXPECT_EQ(held->GetInt("Behaviour"), 7);
    // The handlers refer to variables of this test, so they are taken off before those go.
    // Removing by owner also takes off the shared class's own count of resets, which must not be
    // read after this.
    match.OnPitchStarted.RemoveAll(this);
    match.OnPlayReset.RemoveAll(this);
}

// The marks left on the field are swept away as the third inning begins, and not at the turns of the innings before.
TEST_F(Broadcast, TheFieldsFootprintsAreSweptAwayAsTheThirdInningBegins) {
    constexpr int kInnings = 3;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = kInnings, .seed = 4});
    // The marks are swept by what holds them, so the test puts its own mark into the container
    // that the stadium uses.
    engine::Node* container = engine::FindWithTag("StadiumFootprintContainer");
    ASSERT_NE(container, nullptr);
    // Gives back a reference that turns empty once the node is destroyed, which is how the loop
    // below sees a mark swept away without touching a dead node.
    const auto leaveAMark = [container] {
        engine::Node* mark = engine::CreateNode("Mark");
        mark->SetParent(container);
        return engine::Ref<engine::Node>(mark);
    };
    int halves = 0;
    match.OnHalfInningChanged.Add(this, [&halves] { ++halves; });
    engine::Ref<engine::Node> mark = leaveAMark();
    // Bottom of the first, top and bottom of the second, top of the third.
    for (int half = 1; half <= 4; ++half) {
        // Waits for the count to reach the number of this turn, so that a change of sides that
        // came while the last turn was being checked is not waited for a second time.
        RunUntil([&] { return halves >= half; }, "the next half inning", 900 * probe::kFramesPerSecond);
        // A frame is let by between the event and the look at the mark, so that whatever the event
        // sets off has been carried out.
        RunFrames(1);
        SCOPED_TRACE(fmt::format("inning {} {}", match.Inning() + 1, engine::EnumName(match.InningSide())));
        // At turns 1, 2 and 3 the mark must still be there; at turn 4, the top of the third, it
        // must be gone.
        EXPECT_EQ(static_cast<bool>(mark), half < 4);
        // Each turn is judged by a mark left after the turn before it, so the sweep is shown to
        // take a mark left as late as the second inning.
        mark = leaveAMark();
    }
    match.OnHalfInningChanged.RemoveAll(this);
}

// Goes from the batting view to a fielding view and back, since the last check would catch a reach
// that is set on entering the field and never taken back.
TEST_F(Broadcast, TheBattingViewAndTheFieldingViewsEachCastShadowsAsFarAsTheirTierAllows) {
    const bool isPhone = QualityManager::IsMobileQuality();
    EnterMatch();
    // Held by reference, so each comparison below reads the value as it stands at that moment.
    const float& distance = engine::Global<engine::RenderQuality>().shadowDistance;
    RunUntil([] { return CameraManager::Instance()->CurrentMode() == CameraMode::Bat; }, "the batting view");
    EXPECT_FLOAT_EQ(distance, isPhone ? 16.0f : 55.0f);
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    // A high fly rather than a grounder, 34 degrees up towards left centre.
    ForceHits(36.0f, 34.0f, 60.0f);
    RunUntil([] { return CameraManager::Instance()->CurrentMode() == CameraMode::Fielding; }, "the fielding view",
             60 * probe::kFramesPerSecond);
    EXPECT_FLOAT_EQ(distance, isPhone ? 90.0f : 120.0f);
    RunUntil([] { return CameraManager::Instance()->CurrentMode() == CameraMode::Bat; }, "the batting view again",
             60 * probe::kFramesPerSecond);
    EXPECT_FLOAT_EQ(distance, isPhone ? 16.0f : 55.0f);
}

/// A close-up, as of a home run's hitter, casts its shadows on a phone's tier only a little beyond its lens's near
/// plane; elsewhere it keeps the reach of the view that it cuts into.
TEST_F(Broadcast, ACloseUpOnAPhonesTierCastsItsShadowsOnlyJustBeyondItsLens) {
    // The tier is asked for at the start, and the same run checks whichever of the two rules holds
    // for it.
    const bool isPhone = QualityManager::IsMobileQuality();
    EnterMatch();
    const float& distance = engine::Global<engine::RenderQuality>().shadowDistance;
    const engine::Camera& lens = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    const engine::CameraBrain* brain = lens.GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    // A home run's cutscene closes up on the hitter.
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    ForceHits(52.0f, 30.0f, 45.0f);
    RunUntil(
        [brain] {
            // There may be no live camera at a given moment, and an empty tag then simply keeps
            // the wait going.
            const engine::VirtualCamera* live = brain->LiveCamera();
            const std::string tag = live != nullptr ? live->GetNode().Tag() : "";
            return tag == "WideFOVCloseUp" || tag == "NarrowFOVCloseUp";
        },
        "a close-up", 120 * probe::kFramesPerSecond);
    if (isPhone) {
        // The reach is counted from the lens: with a near plane at 0.3 m it would be 10.3 m.
        EXPECT_FLOAT_EQ(distance, lens.nearClip + 10.0f);
    } else {
        // On the other tiers the close-up sets nothing of its own, and which view it cut into is
        // not fixed here, so the batting view's 55 and the fielding view's 120 are both right.
        EXPECT_TRUE(distance == 55.0f || distance == 120.0f) << distance;
    }
}

// Three kinds of flight that ask different things of the camera: a long high one, a fast low one,
// and one that goes almost straight up beside the first-base line.
TEST_F(Broadcast, FlyBallsAndLinersAreFollowedWithTheBallAlwaysInSight) {
    struct Hit {
        const char* name;
        float speed;
        float elevation;
        float round;
    };
    EnterMatch();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    for (const Hit& hit : {Hit{"fly to left centre", 36.0f, 34.0f, 60.0f}, Hit{"liner to right", 38.0f, 12.0f, 20.0f},
                           Hit{"pop-up behind first", 22.0f, 62.0f, 10.0f}}) {
        SCOPED_TRACE(hit.name);
        ForceHits(hit.speed, hit.elevation, hit.round);
        const FollowedPlay play = FollowNextPlay();
        EXPECT_GT(play.framesAfield, probe::kFramesPerSecond) << "the shots were " << Shots();
        EXPECT_EQ(play.framesBallHidden, 0)
            << "of " << play.framesAfield << " frames in the field; the shots were " << Shots();
        // The last entry is read next, and an empty list has none.
        ASSERT_FALSE(_modes.empty());
        // The watch ends as the next pitch starts, so the batting view must be back by then and
        // must be the last change of mode.
        EXPECT_EQ(_modes.back(), CameraMode::Bat);
    }
}

bool IsAClipShown() {
    // A screen that is in the scene but switched off, itself or by a parent, does not count as
    // shown.
    return std::ranges::any_of(engine::FindComponents<ClipScreen>(),
                               [](const ClipScreen* clip) { return clip->GetNode().IsActiveInHierarchy(); });
}

/// Loads the bases, and the computer's next swing clears them.
void LoadTheBasesForAGrandSlam(probe::Harness& harness) {
    // A free function that is handed the harness, because it has to run frames between its steps.
    // The practice page is applied before runners are asked for, and the caller forces the home
    // run afterwards.
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    // Practice mode puts runners where they are asked for.
    BattingPracticeDebug::Instance()->Apply();
    const RunnerCollection& runners = *BallGameModel::Instance()->RunnerCollection();
    // Each base is waited for before the next is asked for, so that three requests do not fall on
    // the same moment. When all three are held, a home run brings in four.
    for (const eBaseType base : {eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase}) {
        BattingPracticeDebug::ChangeRunner(base);
        harness.RunUntil([&] { return runners.GetRunnerAtBase(base) != nullptr; },
                         fmt::format("a runner put on {}", base), 30 * probe::kFramesPerSecond);
    }
}

// Two home runs in one match, the first left to play out and the second skipped by key presses.
// The match is entered in the first round alone; the second goes on from where that one ended.
TEST_F(Broadcast, AGrandSlamPlayedOutOrSkippedCallsBackOnceAndThePlayGoesOn) {
    constexpr int kMostTaps = 600;
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played out");
        if (!skipped) {
            EnterMatch();
        }
        LoadTheBasesForAGrandSlam(*this);
        int clipsShown = 0;
        // Counts into a variable of this round, which is why the handler is taken off at the end
        // of the round before that variable goes.
        VideoManager::Instance()->OnVideoComplete.Add(this, [&] { ++clipsShown; });
        ForceHits(52.0f, 30.0f, 45.0f);
        // Read before the swing, as the total is compared with this plus four once play has gone
        // on. The away side bats first and is still at bat in both rounds.
        const int runs = BallGameModel::Instance()->Score()->GetTotalTeamRuns(TeamSide::Away);
        const int sequences = _sequences;
        RunUntil([&] { return _sequences > sequences; }, "a grand slam", 60 * probe::kFramesPerSecond);
        // Copied after the sequence has begun and not before the hit, so that the one reset
        // allowed below is the one that ends this play.
        const int resets = _playResets;
        const int plays = _playsStarted;

        if (skipped) {
            // Keeps pressing until the board is up, with three frames after each press for it to
            // take effect. The bound of 600 presses stops the loop if the board never comes, and
            // the assertion after it then ends the test.
            for (int tap = 0; tap < kMostTaps && engine::FindComponent<HUD_HomerunScoreboardView>() == nullptr; ++tap) {
                Press(engine::Key::Enter);
                RunFrames(3);
            }
            ASSERT_NE(engine::FindComponent<HUD_HomerunScoreboardView>(), nullptr) << "the skip showed no board";
            // The lowest phone tier is left out here and in the count of clips below, so no clip
            // is demanded of it.
            if (!QualityManager::IsMobileLowQuality()) {
                EXPECT_TRUE(IsAClipShown()) << "the skip cut the clip off under the board";
            }
            // The presses go on over the board until the next pitch, so a second skip, or a third,
            // that falls on the end of the sequence is tried as well.
            for (int tap = 0; tap < kMostTaps && _playsStarted == plays; ++tap) {
                Press(engine::Key::Enter);
                RunFrames(3);
            }
        } else {
            RunSeconds(1.0f);
            EXPECT_FALSE(VideoManager::Instance()->PlayStarted()) << "a touch would skip the clip";
        }
        // Played out, nobody touches anything.
        RunUntil([&] { return _playsStarted > plays; }, "the pitch after the grand slam", 90 * probe::kFramesPerSecond);
        // Just one: a skip that called back both by itself and when the cutscene ended would reset
        // the play twice.
        EXPECT_EQ(_playResets - resets, 1);
        EXPECT_EQ(_sequences - sequences, 1);
        EXPECT_EQ(BallGameModel::Instance()->Score()->GetTotalTeamRuns(TeamSide::Away), runs + 4);
        EXPECT_FALSE(TimelineCutsceneManager::Instance()->IsPlaying());
        EXPECT_EQ(CameraManager::Instance()->CurrentMode(), CameraMode::Bat);
        // A skip may cut the clip short, but never shows it twice.
        EXPECT_LE(clipsShown, 1);
        if (!skipped && !QualityManager::IsMobileLowQuality()) {
            // When nobody touches anything the clip has to run to its end exactly once; the looser
            // bound above also allows for a skipped one that never finishes.
            EXPECT_EQ(clipsShown, 1);
        }
        VideoManager::Instance()->OnVideoComplete.RemoveAll(this);
        // The board is gone with the play it showed, before any other could come.
        RunSeconds(2.0f);
        EXPECT_EQ(engine::FindComponent<HUD_HomerunScoreboardView>(), nullptr);
    }
}

/// The mean colour of a band of rows of a picture, from `top` to `bottom` as shares of its height.
engine::Vec3 MeanColour(const engine::Image& picture, float top, float bottom) {
    engine::Vec3 sum = engine::kZero;
    int count = 0;
    // Rows run from the top, so small shares are the sky. For a picture 1080 rows high, 0.1 to
    // 0.25 reads rows 108 to 269. Each second column is enough for a mean and halves the work.
    for (int y = static_cast<int>(top * picture.height); y < static_cast<int>(bottom * picture.height); ++y) {
        for (int x = 0; x < picture.width; x += 2) {
            const engine::Color colour = picture.Pixel(x, y);
            sum += engine::Vec3(colour.r, colour.g, colour.b);
            ++count;
        }
    }
    // A band without any rows gives black rather than a division by zero.
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

float Brightness(engine::Vec3 colour) {
    // A plain mean of the three channels, not weighted for the eye, which is enough to compare two
    // pictures of the same view.
    return (colour.x + colour.y + colour.z) / 3.0f;
}

// Both pictures come from the scoreboard view without a change of camera between them, so that the
// same bands of rows hold the same parts of the park.
TEST_F(Broadcast, TheSameViewByNightHasADeepBlueSkyOverADarkerParkThanByDay) {
    OpenRenderer();
    EnterMatch();
    // The first picture is taken as the day's, so a match that began by night would turn the
    // comparison round.
    ASSERT_TRUE(GameSetup::Current().GetDayTime());
    CameraManager::Instance()->ChangeMode(CameraMode::Scoreboard, 0.0f, false);
    RunFrames(3);
    const engine::Image day = Screenshot();
    BallGameModel::Instance()->ChangeTimeOfDay()->DebugChangeTODNoLightmaps();
    const engine::Image night = Screenshot();

    const engine::Vec3 daySky = MeanColour(day, 0.1f, 0.25f);
    const engine::Vec3 nightSky = MeanColour(night, 0.1f, 0.25f);
    // Asks for a clear fall: with a day sky of 0.5 the night's must be under 0.3. The rest of the
    // picture need only be darker.
    EXPECT_LT(Brightness(nightSky), 0.6f * Brightness(daySky));
    // The third component holds blue and the first red, in the order in which the mean was added
    // up.
    EXPECT_GT(nightSky.z, nightSky.x) << "the night sky is not blue";
    EXPECT_GT(daySky.z, daySky.x) << "the day sky is not blue";
    EXPECT_LT(Brightness(MeanColour(night, 0.25f, 1.0f)), Brightness(MeanColour(day, 0.25f, 1.0f)));
}

/// What the big screen in centre field shows of one side's line score, innings first and the runs last.
std::vector<std::string> ScreenLineScore(TeamSide side) {
    std::vector<std::string> shown;
    const engine::Node* cells = engine::FindNode(side == TeamSide::Home ? "HomeCells" : "AwayCells");
    for (const engine::Node* cell : cells ? cells->Children() : std::vector<engine::Node*>{}) {
        // Cells that are switched off are passed over, so the list is as long as the number of
        // innings on show.
        if (cell->IsActive()) {
            shown.push_back(cell->GetComponent<engine::Label>()->Text());
        }
    }
    const engine::Node* runs = engine::FindNode(side == TeamSide::Home ? "HomeRuns" : "AwayRuns");
    // If the node for the runs is not found a text goes in that no score can equal, and the
    // comparison fails with a readable difference.
    shown.push_back(runs ? runs->GetComponent<engine::Label>()->Text() : "no runs");
    return shown;
}

std::vector<std::string> LineScore(TeamSide side) {
    // Built in the same shape as what is read from the screen, so that the two lists can be
    // compared whole: innings of 0, 2 and 1 runs give "0", "2", "1" and the total "3".
    const GameScore& score = *BallGameModel::Instance()->Score();
    std::vector<std::string> line;
    for (const int runs : score.GetDetailedTeamRuns(side)) {
        line.push_back(std::to_string(runs));
    }
    line.push_back(std::to_string(score.GetTotalTeamRuns(side)));
    return line;
}

TEST_F(Broadcast, TheScreenInCentreFieldShowsTheLineScoreAndTheChalkWearsAtEveryHalfInning) {
    // The top of the last inning may end the match; every half inning before it is sure to be followed by another.
    constexpr int kInnings = 3;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = kInnings, .seed = 11});
    int halfInnings = 0;
    match.OnPlayReset.Add(this, [&](bool newHalfInning, bool) { halfInnings += newHalfInning ? 1 : 0; });
    const std::vector<FieldManager*> fields = engine::FindComponents<FieldManager>();
    ASSERT_EQ(fields.size(), 1u);
    // The last known value of the field's clock; each half inning must have moved it on, which is
    // what wears the chalk.
    float wear = fields.front()->GameTime();
    // While the screen fills the picture between half innings the figures are sunk out of sight, and the runners'
    // feet kick up nothing there.
    bool sunk = false;
    match.OnFiguresLowered.Add(this, [&sunk] { sunk = true; });
    RunUntil([&] { return sunk; }, "the figures sunk under the screen", 900 * probe::kFramesPerSecond);
    // Without this an empty list would let the loop pass with no runner looked at.
    ASSERT_FALSE(match.AllRunners().empty());
    for (const Runner* runner : match.AllRunners()) {
        const auto* footprints = runner->GetComponentInChildren<FootprintSpawnManager>();
        ASSERT_NE(footprints, nullptr);
        EXPECT_FALSE(footprints->IsEnabled());
    }
    // Three innings give 2 * 3 - 2 = 4 rounds: after the top and the bottom of the first and of
    // the second.
    for (int checked = 0; checked < 2 * kInnings - 2; ++checked) {
        RunUntil([&] { return halfInnings > checked; }, "the next half inning", 900 * probe::kFramesPerSecond);
        // A second is given for the screen to take over the new score before it is read.
        RunSeconds(1.0f);
        SCOPED_TRACE(fmt::format("after {} half innings", halfInnings));
        EXPECT_EQ(ScreenLineScore(TeamSide::Away), LineScore(TeamSide::Away));
        EXPECT_EQ(ScreenLineScore(TeamSide::Home), LineScore(TeamSide::Home));
        EXPECT_GT(fields.front()->GameTime(), wear);
        wear = fields.front()->GameTime();
    }
}

// The crowd's volume is compared with what it was before the menu opened, not with a fixed number,
// so the test holds for whatever level the match has set.
TEST_F(Broadcast, ThePauseMenuHalvesTheCrowdWhoStillMurmurAndLeavingItBringsThemBack) {
    EnterMatch();
    const engine::Audio& audio = engine::Global<engine::Audio>();
    const float crowd = audio.CategoryVolume("Crowd");
    // Half of nothing is nothing: with a silent crowd the later comparisons would hold without the
    // menu doing anything.
    ASSERT_GT(crowd, 0.0f);
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a moment between pitches");

    Press(engine::Key::Escape);
    RunSeconds(1.0f);
    ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Crowd"), crowd / 2.0f);
    // Turned down and not stopped: the crowd's sound must still be running behind the menu.
    EXPECT_TRUE(audio.IsPlaying("sfx_crowd_default_low"));

    Press(engine::Key::Escape);
    RunSeconds(1.0f);
    ASSERT_EQ(UIScreenFactory::Get(UIScreenID::ePauseMenu), nullptr);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Crowd"), crowd);
}

TEST_F(Broadcast, TheScreenInCentreFieldNamesANewPitcherAtOnce) {
    EnterMatch();
    BallGameModel& match = *BallGameModel::Instance();
    RunUntil([&] { return match.IsValidSubstitutionTiming(); }, "a moment between pitches");
    // The first pitcher of the fielding side's bullpen, which must not be empty.
    const std::shared_ptr<PlayerData> reliever =
        PlayerDataManager::Instance()->GetPlayerData(match.GetDefenseLineup()->Bullpen().front().PlayerId);
    const engine::Node* shown = engine::FindNode("PitcherName");
    ASSERT_NE(shown, nullptr);
    // Makes sure that the screen does not already end in the reliever's name, since the check
    // after the change would then prove nothing.
    ASSERT_FALSE(shown->GetComponent<engine::Label>()->Text().ends_with(reliever->LastName()));

    match.ReplacePitcher(reliever);
    RunSeconds(0.5f);
    // The space in front asks for the whole last name: without it "Lee" would be found at the end
    // of "Ashlee".
    EXPECT_TRUE(shown->GetComponent<engine::Label>()->Text().ends_with(" " + reliever->LastName()))
        << shown->GetComponent<engine::Label>()->Text();
}

/// The mixed sound of a whole inning, sampled in windows of a tenth of a second.
struct MixLevels {
    explicit MixLevels(const engine::SoundSamples& samples) {
        // A tenth of a second counted in values of all channels together: 48000 a second in stereo
        // gives 4800 * 2 = 9600. The rate is divided first, so a window always holds whole sets of
        // channels.
        const std::size_t window = static_cast<std::size_t>(samples.sampleRate / 10 * samples.channels);
        // A last piece shorter than a window is left out, both of the levels and of the peak.
        for (std::size_t start = 0; start + window <= samples.values.size(); start += window) {
            double sum = 0.0;
            for (std::size_t index = start; index < start + window; ++index) {
                // Brings a 16-bit sample into the range from -1 to 1.
                const double value = samples.values[index] / 32768.0;
                sum += value * value;
                peak = std::max(peak, std::abs(value));
            }
            // The mean of the squares, in decibels below full scale. The tiny addend keeps the
            // logarithm finite: a window of pure silence gives -120. A sine of height 0.1 has a
            // mean square of 0.005 and gives about -23.
            windowDecibels.push_back(10.0 * std::log10(sum / static_cast<double>(window) + 1e-12));
        }
    }

    // Sorts a copy, as the windows must stay in the order of time for the search for the quietest
    // moment. An even count takes the upper of the two middle ones, and no windows at all reads as
    // silence.
    double Median() const {
        std::vector<double> sorted = windowDecibels;
        std::ranges::sort(sorted);
        return sorted.empty() ? -120.0 : sorted[sorted.size() / 2];
    }

    std::vector<double> windowDecibels;
    double peak = 0.0;
};

TEST_F(Broadcast, AnInningSoundsInTheOrderOfItsPlaysOverACrowdThatNeverFallsSilentAndNeverClips) {
    constexpr double kQuietestWindowDecibels = -45.0;
    constexpr double kQuietestMedianDecibels = -30.0;
    constexpr double kLoudestPeak = 0.99;
    engine::Audio& audio = engine::Global<engine::Audio>();
    // Started before the match is entered, so the recording also holds the time before the first
    // pitch; the index of that pitch has to be worked out further down.
    audio.StartRecording();
    EnterMatch();

    // The first time that each sound starts, in frames since the first pitch.
    std::map<std::string, int> firstHeard;
    // A voice that sounds for many frames is met on each of them. Its serial number is remembered
    // so that it is looked at once.
    std::set<std::uint64_t> voicesSeen;
    int frame = 0;
    RunUntil(
        [&] {
            ++frame;
            for (const char* category : {"Gameplay", "Crowd", "VO", "Music", "Music_Rally"}) {
                for (const engine::Ref<engine::Voice>& voice : audio.VoicesInCategory(category)) {
                    if (voicesSeen.insert(voice->Serial()).second) {
                        // Keeps the earliest frame: a later voice with the same sound does not
                        // overwrite it.
                        firstHeard.try_emplace(voice->Item().id, frame);
                    }
                }
            }
            return BallGameModel::Instance()->IsGameOver();
        },
        // The match of one inning is tied after it and goes on into extra innings: eight in all.
        "the end of the match", 2400 * probe::kFramesPerSecond);
    const MixLevels levels(audio.StopRecording());

    // The earliest start among the sounds whose name begins with the prefix, or -1 if there was
    // none. The -1 makes the comparisons below fail for a sound that was never heard.
    const auto heardAt = [&](std::string_view prefix) {
        int first = -1;
        for (const auto& [id, at] : firstHeard) {
            if (id.starts_with(prefix) && (first < 0 || at < first)) {
                first = at;
            }
        }
        return first;
    };
    const int pitch = heardAt("sfx_gameplay_pitch");
    const int caught = heardAt("sfx_gameplay_catcher_catch");
    const int umpire = heardAt("vo_umpire");
    const int bat = heardAt("sfx_gameplay_hit");
    ASSERT_GE(pitch, 0);
    // The catcher's glove and the bat must first be heard after the first pitch sound; these
    // compare first times over the whole match, not the sounds of a single pitch.
    EXPECT_GT(caught, pitch);
    EXPECT_GT(bat, pitch);
    EXPECT_GT(umpire, 0);
    EXPECT_GE(heardAt("sfx_crowd_default"), 0);
    EXPECT_GE(heardAt("sfx_crowd_"), 0);

    // From the first pitch on, the crowd's bed is always heard.
    ASSERT_FALSE(levels.windowDecibels.empty());
    // Counted back from the end, because the frames were counted from the first pitch and the
    // recording began earlier. At 60 frames a second a window is 6 frames, so 600 frames are the
    // last 100 windows.
    const std::size_t firstPitchWindow =
        levels.windowDecibels.size() - static_cast<std::size_t>(frame / (probe::kFramesPerSecond / 10));
    const auto quietest = std::min_element(
        levels.windowDecibels.begin() + static_cast<std::ptrdiff_t>(firstPitchWindow), levels.windowDecibels.end());
    // The lowest single window, which a gap of a tenth of a second is enough to pull down, while
    // the median below speaks for the match as a whole.
    EXPECT_GT(*quietest, kQuietestWindowDecibels)
        << "at " << (quietest - levels.windowDecibels.begin()) / 10.0 << " s into the recording";
    EXPECT_GT(levels.Median(), kQuietestMedianDecibels);
    EXPECT_LT(levels.peak, kLoudestPeak);
}

/// The picture that the crowd's camera last drew, which every seat shows a cell of.
engine::Image CrowdPicture() {
    const engine::Node& crowd = ZarvoCrowdGlobalSettings::Instance()->GetNode();
    for (const engine::Camera* camera : crowd.GetComponentsInChildren<engine::Camera>(true)) {
        // The crowd's camera is told from others by the texture that it draws into. With no such
        // camera the picture comes back empty, which the caller asserts against.
        if (camera->targetTexture) {
            return engine::Global<engine::Graphics>().ReadPixels(*camera->targetTexture);
        }
    }
    return {};
}

float MeanDifference(const engine::Image& one, const engine::Image& other) {
    // Pictures that cannot be compared count as equal. The caller asks for a difference, so such a
    // pair fails its check instead of passing it.
    if (one.pixels.size() != other.pixels.size() || one.pixels.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        sum += std::abs(one.pixels[i] - other.pixels[i]);
    }
    // The mean over all values as a share of the full 255. The caller's 0.005 is thus a little
    // over one step of 255 on average.
    return static_cast<float>(sum / static_cast<double>(one.pixels.size()) / 255.0);
}

bool IsNear(engine::Color one, engine::Color other) {
    // The differences of the three channels are added up and must stay below 0.01 together; alpha
    // is not looked at.
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) < 0.01f;
}

TEST_F(Broadcast, TheStandsAreFilledInTheHomeColoursAndMoveWhileAHomeRunIsReplayed) {
    OpenRenderer();
    EnterMatch();
    const GameSetup& setup = GameSetup::Current();
    // What the home side wears today.
    const std::shared_ptr<UniformInfo>& uniform = BallGameModel::Instance()->Uniform(TeamSide::Home);
    ASSERT_EQ(uniform->Id, setup.GetUniform(TeamSide::Home));
    const engine::Color home = uniform->Color0;
    const engine::Color homeTrim = uniform->Color1;
    // The fans are sorted below by which of the two colours they wear, which needs colours that
    // can be told apart.
    ASSERT_FALSE(IsNear(home, homeTrim));
    ZarvoCrowdGlobalSettings& settings = *ZarvoCrowdGlobalSettings::Instance();
    // Most fans share one material in the club's crowd colours; a few wear its uniform.
    const UITeamColor& crowdColours =
        SimulationDataManager::Instance()->TeamColors()->Of(setup.GetTeam(TeamSide::Home));
    const auto shared = engine::LoadAsset<engine::Material>("stadium/materials/fan.json");
    // The pairing is crosswise: the club's crowd colour 1 is the main colour and colour 0 the
    // alternate.
    EXPECT_TRUE(IsNear(shared->GetColor("_Color"), crowdColours.CrowdColor1()));
    EXPECT_TRUE(IsNear(shared->GetColor("_ColorAlternate"), crowdColours.CrowdColor0()));
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> dressed;
    // Reads the list of uniformed fans through the type registry, by the name of its field. If no
    // field had that name the list would stay empty and the assertion after the loop would stop
    // the test.
    for (const engine::FieldInfo& field : engine::FindType(typeid(ZarvoCrowdGlobalSettings))->fields) {
        if (field.name == "crowdMeshRenderers") {
            field.Get(&settings, &dressed);
        }
    }
    ASSERT_FALSE(dressed.empty());
    std::set<int> colours;
    for (engine::SkinnedMeshRenderer* fan : dressed) {
        const engine::Color shirt = fan->OwnMaterial()->GetColor("_Color");
        EXPECT_TRUE(IsNear(shirt, home) || IsNear(shirt, homeTrim)) << fan->GetNode().Name();
        // Noted as 0 for the main colour and 1 for the trim. Two entries in the set mean that both
        // are worn.
        colours.insert(IsNear(shirt, home) ? 0 : 1);
    }
    EXPECT_EQ(colours.size(), 2u) << "the uniformed fans wear one colour only";

    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    ForceHits(52.0f, 30.0f, 45.0f);
    const int sequences = _sequences;
    RunUntil([&] { return _sequences > sequences; }, "a home run", 60 * probe::kFramesPerSecond);
    // The fans move while the home run is replayed: the crowd's camera draws with the picture.
    RunUntil([] { return TimelineCutsceneManager::Instance()->IsPlaying(); }, "the home run's cutscene",
             30 * probe::kFramesPerSecond);
    // Taken for the drawing that it causes, not for its picture: the crowd's texture read next
    // holds what its camera last drew. The same is done again half a second later.
    Screenshot();
    const engine::Image cheered = CrowdPicture();
    RunSeconds(0.5f);
    Screenshot();
    const engine::Image later = CrowdPicture();
    ASSERT_FALSE(cheered.pixels.empty());
    EXPECT_GT(MeanDifference(cheered, later), 0.005f) << "the stands stand still";
}

// Home runs are hit one after another until both a right-handed and a left-handed batter have been
// seen, up to twelve, since who comes to bat is left to the line-up.
TEST_F(Broadcast, AHomeRunOpensOnTheHitterAndShowsTheMovesOfHisOwnHandAndPlayGoesOn) {
    constexpr int kMostHomeRuns = 12;
    EnterMatch();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    ForceHits(52.0f, 30.0f, 45.0f);
    std::set<bool> handsShown;
    for (int homeRun = 0; homeRun < kMostHomeRuns && handsShown.size() < 2; ++homeRun) {
        const int sequences = _sequences;
        engine::Ref<Runner> batter;
        RunUntil(
            [&] {
                // The last batter seen is kept, because there may be none any more at the moment
                // when the sequence starts.
                if (const engine::Ref<Runner> atBat = BallGameModel::Instance()->CurrentBatter()) {
                    batter = atBat;
                }
                return _sequences > sequences;
            },
            "a home run", 60 * probe::kFramesPerSecond);
        ASSERT_TRUE(batter);
        const bool rightHanded = batter->BattingRightHanded();
        SCOPED_TRACE(rightHanded ? "right-handed" : "left-handed");
        const TimelineCutsceneManager& cutscenes = *TimelineCutsceneManager::Instance();
        RunUntil([&] { return cutscenes.IsPlaying(); }, "the home run's cutscene", 30 * probe::kFramesPerSecond);

        // Each move of the batter comes for either hand; only his own plays.
        const engine::TimelinePlayer& director = *BallGameModel::Instance()->PlayableDirector();
        int ownMoves = 0;
        for (const auto& track : director.GetTimeline()->tracks) {
            const engine::Node* bound = director.Binding(*track);
            // Passes over tracks that are bound to nothing, that move somebody other than this
            // batter, that are muted or that are not animation. What is left are the moves that he
            // really makes.
            if (bound == nullptr || bound->GetComponentInParent<Runner>() != batter.Get() || director.IsMuted(*track) ||
                dynamic_cast<const engine::AnimationTrack*>(track.get()) == nullptr) {
                continue;
            }
            ++ownMoves;
            // For a right-hander no track may have "Mirrored" in its name, for a left-hander each
            // must have it; comparing two truth values states both rules in one line.
            EXPECT_EQ(track->name.find("Mirrored") == std::string::npos, rightHanded) << track->name;
        }
        // If no track was left over, the loop above compared no name at all.
        EXPECT_GT(ownMoves, 0);
        handsShown.insert(rightHanded);

        // A second in, the first shot is a close-up of the hitter, and no fielder stands nearer the camera.
        RunFrames(probe::kFramesPerSecond);
        const engine::Node& eye = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->GetNode();
        const engine::Vec3 hitter = batter->GetFocusPoint()->Position();
        EXPECT_TRUE(IsInView(hitter));
        for (const Fielder* fielder : engine::FindComponents<Fielder>()) {
            const engine::Vec3 head = fielder->GetFocusPoint()->Position();
            // Fielders outside the picture may stand as near as they like, for instance behind the
            // camera.
            if (IsInView(head)) {
                EXPECT_GT(engine::Distance(head, eye.Position()), engine::Distance(hitter, eye.Position()))
                    << fielder->GetNode().Name();
            }
        }

        const int plays = _playsStarted;
        RunUntil([&] { return _playsStarted > plays; }, "the pitch after the home run", 90 * probe::kFramesPerSecond);
        EXPECT_FALSE(cutscenes.IsPlaying());
        EXPECT_EQ(CameraManager::Instance()->CurrentMode(), CameraMode::Bat);
    }
    EXPECT_EQ(handsShown.size(), 2u) << "in " << kMostHomeRuns << " home runs";
}

// Compares two tags in one view: the centre fielder's, far enough away that it has to grow, and
// the pitcher's, near enough to keep the size that it was given.
TEST_F(Broadcast, AFieldersNameReadsOnTheFenceAndKeepsItsSizeNearTheCamera) {
    constexpr float kLeastUnits = 24.0f;
    EnterMatch();
    // A wide view from high behind the plate, in which the centre fielder is small.
    AimBattingShot({-8.08f, 6.0f, -8.08f}, {10.0f, -2.6f, 10.0f}, 26.0f);
    RunFrames(2);
    const engine::Camera& camera = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    // How high the name looks, in units of the 1080-high screen.
    const auto unitsHigh = [&](const engine::Node& tag) {
        const engine::Label& name = *tag.Find("Name")->GetComponent<engine::Label>();
        // Depth along the line of sight and not the straight distance, because the height that a
        // picture covers depends on the former.
        const float depth = engine::Dot(tag.Position() - camera.GetNode().Position(), camera.GetNode().Forward());
        // The name's height in the world as a share of the height that the camera covers at that
        // depth, times the screen's design height. A name 0.5 m high where 22.5 m are in view
        // gives 0.5 * 1080 / 22.5 = 24, the least allowed.
        return name.FontSize() * tag.WorldScale().y * engine::UiRoot::kDesignSize.y /
               (2.0f * camera.HalfHeightAt(depth));
    };
    const engine::Ref<Fielder> pitcher = BallGameModel::Instance()->GetFielder(eDefensePosition::ke_Pitcher);
    const engine::Ref<Fielder> centre = BallGameModel::Instance()->GetFielder(eDefensePosition::ke_CenterField);
    const engine::Node& pitchersTag = *pitcher->GetNode().Find("NameTag");
    const engine::Node& centresTag = *centre->GetNode().Find("NameTag");
    // Taken from the pitcher's tag before the halos go on, and used as the measure for both
    // fielders.
    const float authoredScale = pitchersTag.LocalScale().y;
    const float authoredHeight = pitchersTag.LocalPosition().y;
    pitcher->EnableHalo(true, false);
    centre->EnableHalo(true, false);
    RunFrames(1);

    ASSERT_TRUE(centresTag.IsActiveInHierarchy());
    EXPECT_GE(unitsHigh(centresTag), kLeastUnits);
    // Grown, it rises so as to keep clear of his cap.
    EXPECT_GT(centresTag.LocalScale().y, authoredScale);
    EXPECT_GT(centresTag.LocalPosition().y, authoredHeight);
    EXPECT_GE(unitsHigh(pitchersTag), kLeastUnits);
    EXPECT_FLOAT_EQ(pitchersTag.LocalScale().y, authoredScale);
    EXPECT_FLOAT_EQ(pitchersTag.LocalPosition().y, authoredHeight);
    pitcher->EnableHalo(false, false);
    centre->EnableHalo(false, false);
}

TEST_F(Broadcast, AFieldersErrorAndInjuryMarksEachFaceTheCameraWhenShownAlone) {
    EnterMatch();
    AimBattingShot({-8.08f, 6.0f, -8.08f}, {10.0f, -2.6f, 10.0f}, 26.0f);
    RunFrames(2);
    const engine::Node& eye = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->GetNode();
    const engine::Ref<Fielder> centre = BallGameModel::Instance()->GetFielder(eDefensePosition::ke_CenterField);
    // The name must be hidden, so that it cannot be the name's turning to the camera that turns
    // the marks.
    ASSERT_FALSE(centre->GetNode().Find("NameTag")->IsActive());
    const engine::Node& error = *centre->GetNode().Find("ErrorIcon");
    const engine::Node& injury = *centre->GetNode().Find("InjuryIcon");

    centre->ShowErrorIcon(10.0f);
    RunFrames(1);
    ASSERT_TRUE(error.IsActiveInHierarchy());
    // Both vectors are one unit long, so a difference below 0.001 means that they are less than
    // about 0.06 degrees apart: the mark lies parallel to the picture.
    EXPECT_LT(engine::Length(error.Forward() - eye.Forward()), 1e-3f);

    centre->ShowInjuryIcon();
    RunFrames(1);
    // The error mark was shown just before, so it is the injury mark that has taken its place; the
    // two are never up together here.
    ASSERT_FALSE(error.IsActive());
    ASSERT_TRUE(injury.IsActiveInHierarchy());
    EXPECT_LT(engine::Length(injury.Forward() - eye.Forward()), 1e-3f);
    centre->HideInjuryIcon();
}

// A high ball whistles as it flies, the higher the higher it is; a grounder never whistles.
TEST_F(Broadcast, AHighBallWhistlesHigherTheHigherItIsAndAGrounderNever) {
    // As the shipped sound gives them: the pitch on the ground, its rise for each metre and the height that ends it.
    constexpr float kGroundPitch = 0.8f;
    constexpr float kPitchPerMetre = 0.022f;
    constexpr float kHighest = 36.0f;
    constexpr float kReach = 2.5f;
    struct Hit {
        const char* name;
        float speed;
        float elevation;
        float round;
        bool whistles;
    };
    EnterMatch();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    const engine::Audio& mixer = engine::Global<engine::Audio>();
    for (const Hit& hit :
         {Hit{"fly to left centre", 36.0f, 34.0f, 60.0f, true}, Hit{"pop-up behind first", 22.0f, 62.0f, 10.0f, true},
          Hit{"grounder", 30.0f, -8.0f, 45.0f, false}}) {
        SCOPED_TRACE(hit.name);
        ForceHits(hit.speed, hit.elevation, hit.round);
        const int plays = _playsStarted;
        int framesHeard = 0;
        float worstPitch = 0.0f;
        float highestPitch = 0.0f;
        RunUntil(
            [&] {
                const engine::Ref<Vozazezi>& ball = BallGameModel::Instance()->Vozazezi();
                for (const engine::Ref<engine::Voice>& voice : mixer.VoicesOf("sfx_gameplay_fly_ball")) {
                    // Voices that have ended or are fading out are left out of the count and of
                    // the comparison.
                    if (!ball || !voice->IsPlaying() || voice->IsFadingOut()) {
                        continue;
                    }
                    // Counted before the height is looked at, so a grounder that whistled close to
                    // the ground would be caught too.
                    ++framesHeard;
                    // Out of a fielder's reach: the frame of a catch moves the ball after the sound has followed it.
                    if (ball->GetPosition().y < kReach) {
                        continue;
                    }
                    const float height = std::clamp(ball->GetPosition().y, 0.0f, kHighest);
                    // Keeps the largest error of the whole flight, so a single check afterwards
                    // speaks for each frame compared.
                    worstPitch =
                        std::max(worstPitch, std::abs(voice->Pitch() - (kGroundPitch + height * kPitchPerMetre)));
                    highestPitch = std::max(highestPitch, voice->Pitch());
                    EXPECT_GT(voice->Volume(), 0.0f);
                    EXPECT_LE(voice->Volume(), 1.0f);
                }
                return _playsStarted > plays;
            },
            "the next pitch", 60 * probe::kFramesPerSecond);
        if (!hit.whistles) {
            EXPECT_EQ(framesHeard, 0);
            continue;
        }
        EXPECT_GT(framesHeard, 10);
        EXPECT_LT(worstPitch, 0.001f) << "the pitch does not follow the ball's height";
        // Above 0.8 + 5 * 0.022 = 0.91, so the ball was heard from more than 5 m up. Without it a
        // pitch that followed a ball hardly off the ground would be enough.
        EXPECT_GT(highestPitch, kGroundPitch + 5.0f * kPitchPerMetre) << "the pitch never rose";
    }
}

TEST_F(Broadcast, ACrowdWithoutRallyMusicFadesNoCategoryBetweenHalfInnings) {
    EnterMatch();
    CrowdVO& crowd = *engine::FindComponent<CrowdVO>();
    // The setting is changed through the type registry, by the name of its field, on the component
    // that is already running in the match.
    for (const engine::FieldInfo& field : engine::FindType(typeid(CrowdVO))->fields) {
        if (field.name == "_categoryID") {
            const std::string none;
            field.Set(&crowd, &none);
        }
    }
    bool isBetweenHalves = false;
    BallGameModel::Instance()->OnHalfInningOver.Add(this, [&] { isBetweenHalves = true; });
    RunUntil([&] { return isBetweenHalves; }, "the end of the half inning", 900 * probe::kFramesPerSecond);
    // Time for a fade that starts as the half inning ends to show in the volumes.
    RunSeconds(2.0f);
    const engine::Audio& audio = engine::Global<engine::Audio>();
    EXPECT_FLOAT_EQ(audio.CategoryVolume(""), 1.0f);
    EXPECT_GT(audio.CategoryVolume(AudioScripts::kRallyCategoryName), 0.0f);
}

/// Pictures for a close look, into the folder of ZARVO_SHOTS: the pitcher's feet on the rubber before a pitch, and a
/// film strip of a runner's slide into second base with the dust that it raises.
TEST_F(Broadcast, DISABLED_PicturesOfThePitchersFeetAndASlide) {
    // The prefix of the test's name makes GoogleTest pass it over unless disabled tests are asked
    // for. It then needs the folder in the environment and stops at once without it.
    const char* folder = std::getenv("ZARVO_SHOTS");
    ASSERT_NE(folder, nullptr);
    OpenRenderer();
    EnterMatch();
    const engine::Vec3 mound = BallGameModel::Instance()->GetFielder(eDefensePosition::ke_Pitcher)->GetPosition();
    AimBattingShot(mound + engine::Vec3(-2.2f, 0.9f, -0.6f), mound + engine::Vec3(0.0f, 0.1f, 0.0f), 40.0f);
    RunFrames(2);
    SaveScreenshot(engine::Path(folder) / "pitchers_feet_side.png");
    AimBattingShot(mound + engine::Vec3(-2.0f, 1.2f, -2.0f), mound + engine::Vec3(0.0f, 0.2f, 0.0f), 40.0f);
    RunFrames(2);
    SaveScreenshot(engine::Path(folder) / "pitchers_feet_front.png");

    // The runner from first is forced at second by a grounder, and slides; the camera stands on the grass behind the
    // bag, and no shot moves it.
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    // The page is applied before a runner is asked for, as in the loading of the bases above.
    BattingPracticeDebug::Instance()->Apply();
    BattingPracticeDebug::ChangeRunner(eBaseType::ke_FirstBase);
    RunUntil([] { return BallGameModel::Instance()->RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase); },
             "a runner on first", 30 * probe::kFramesPerSecond);
    ForceHits(33.0f, -4.0f, 62.0f);
    // Taken while he still stands on first, because a search by base would no longer find him
    // there once he runs.
    Runner& runner = *BallGameModel::Instance()->RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase);
    engine::Camera& lens = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    // With the brain switched off nothing carries the camera over to another shot, so it can be
    // placed by hand on the lens itself.
    lens.GetComponent<engine::CameraBrain>()->SetEnabled(false);
    // Ninety feet, or 27.43 m, along each of the two base lines from the plate.
    const engine::Vec3 second(27.43f, 0.0f, 27.43f);
    lens.GetNode().SetPosition(second + engine::Vec3(7.0f, 1.4f, -4.0f));
    lens.GetNode().SetRotation(
        engine::LookRotation(second + engine::Vec3(0.0f, 0.3f, -2.0f) - lens.GetNode().Position()));
    lens.fieldOfView = 42.0f;
    const int plays = _playsStarted;
    RunUntil([&] { return _playsStarted > plays; }, "the pitch", 60 * probe::kFramesPerSecond);
    RunUntil([] { return BallGameModel::Instance()->Vozazezi()->IsHit(); }, "the grounder",
             30 * probe::kFramesPerSecond);
    // Forced out or not, he goes in feet first when he is a stride or two from the bag.
    bool isSliding = false;
    // At most 110 pictures, three frames apart. It ends sooner if the play after this one begins,
    // which takes the count past the start just waited for.
    for (int frame = 0; frame < 110 && _playsStarted == plays + 1; ++frame) {
        // The trigger is given once: the flag stops it from being set anew on each picture while
        // he is within 5.5 m of the bag.
        if (!isSliding && engine::Distance(runner.GetPosition(), second) < 5.5f) {
            runner.GetComponentInChildren<engine::Animator>()->SetTrigger("isSlide");
            isSliding = true;
        }
        RunFrames(3);
        SaveScreenshot(engine::Path(folder) / fmt::format("slide_{:02}.png", frame));
    }
}

/// Pictures of the catcher in his crouch as the pitch comes in, into the folder of ZARVO_SHOTS: level with him from the
/// first-base side, and from behind him towards the pitcher.
TEST_F(Broadcast, DISABLED_PicturesOfTheCatchersCrouch) {
    const char* folder = std::getenv("ZARVO_SHOTS");
    ASSERT_NE(folder, nullptr);
    OpenRenderer();
    EnterMatch();
    const BallGameModel& match = *BallGameModel::Instance();
    const int plays = _playsStarted;
    RunUntil(
        [&] {
            const engine::Ref<Vozazezi>& ball = match.Vozazezi();
            // The plate is the origin, so the length of x and z is the ball's distance from it
            // over the ground. The count of plays ends the wait if the ball is hit before it comes
            // within 8 m and the next play begins.
            return _playsStarted > plays ||
                   (ball && ball->IsPitched() && std::hypot(ball->GetPosition().x, ball->GetPosition().z) < 8.0f);
        },
        "the pitch on its way", 60 * probe::kFramesPerSecond);
    // Stops the match's clock with the ball in the air. Frames still run, which is what brings the
    // camera to its two places, and both pictures show the same moment.
    engine::Time::SetScale(0.0f);
    const engine::Vec3 catcher = match.GetFielder(eDefensePosition::ke_Catcher)->GetPosition();
    // To the plus side of x and the minus side of z is the first-base side of the plate; minus on
    // both, as in the second picture, is behind it.
    AimBattingShot(catcher + engine::Vec3(3.5f, 0.6f, -3.5f), catcher + engine::Vec3(0.3f, 0.55f, 0.3f), 30.0f);
    RunFrames(3);
    SaveScreenshot(engine::Path(folder) / "catcher_side.png");
    AimBattingShot(catcher + engine::Vec3(-3.2f, 1.6f, -3.2f), catcher + engine::Vec3(0.8f, 0.5f, 0.8f), 30.0f);
    RunFrames(3);
    SaveScreenshot(engine::Path(folder) / "catcher_behind.png");
    engine::Time::SetScale(1.0f);
}

/// Where a point of the world falls on the screen, in shares of it from the lower left corner.
engine::Vec3 OnScreen(engine::Vec3 point) {
    // The third component is the depth before the lens, which a caller must check to be above zero
    // before it trusts the other two.
    return CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->WorldToViewportPoint(point);
}

TEST_F(Broadcast, TheBattingViewShowsThePitcherLargeAndTheWholeZoneDownToItsFootOverTheCatcher) {
    EnterMatch();
    const BallGameModel& match = *BallGameModel::Instance();
    RunSeconds(1.0f);
    ASSERT_EQ(CameraManager::Instance()->CurrentMode(), CameraMode::Bat);
    const Fielder& pitcher = *match.GetFielder(eDefensePosition::ke_Pitcher);
    const engine::Vec3 feet = OnScreen(pitcher.GetPosition());
    const engine::Vec3 head = OnScreen(pitcher.GetNode().FindDescendant("joint_Head")->Position());
    // The distance from feet to head as a share of the screen's height; on a screen 1080 high
    // 0.185 is about 200 rows.
    EXPECT_GT(head.y - feet.y, 0.185f) << "the pitcher stands small in the batting view";
    EXPECT_LT(head.y, 0.95f) << "the pitcher's head is cut off";

    // As the pitch comes in the catcher is in his crouch. The whole zone lies on the screen, and every point of the
    // foot of its face towards the pitcher, where a low pitch comes in, shows clear of his helmet and over his
    // shoulders, so that a pitch at the knees is seen all the way to the plate; and the plate lies on the screen.
    const int plays = _playsStarted;
    RunUntil(
        [&] {
            const engine::Ref<Vozazezi>& ball = match.Vozazezi();
            return _playsStarted > plays ||
                   (ball && ball->IsPitched() && std::hypot(ball->GetPosition().x, ball->GetPosition().z) < 6.0f);
        },
        "the pitch near the plate", 60 * probe::kFramesPerSecond);
    const engine::BoxCollider& zone = *match.StrikeZoneCollider();
    const engine::Node& box = zone.GetNode();
    const engine::Vec3 half = zone.Size() * 0.5f;
    const engine::Node& catcher = match.GetFielder(eDefensePosition::ke_Catcher)->GetNode();
    // The helmet with its ear flaps: a ball 0.3 m across, its crown 0.27 m over the head's joint.
    const engine::Vec3 helmet = catcher.FindDescendant("joint_Head")->Position() + engine::Vec3(0.0f, 0.12f, 0.0f);
    const engine::Node& lens = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->GetNode();
    const engine::Vec3 helmetOnScreen = OnScreen(helmet);
    // Measures the helmet on the screen by projecting points 0.15 m, its radius, to the right of
    // its middle and above it, along the lens's own axes. Width and height are kept apart, as a
    // share of the screen's width is not as long as the same share of its height.
    const float helmetWide = std::abs(OnScreen(helmet + lens.Right() * 0.15f).x - helmetOnScreen.x);
    const float helmetHigh = std::abs(OnScreen(helmet + lens.Up() * 0.15f).y - helmetOnScreen.y);
    float shoulders = 0.0f;
    for (const char* joint : {"joint_ShoulderLT", "joint_ShoulderRT"}) {
        // The higher of the two shoulders counts, taken 0.12 m above its joint.
        shoulders = std::max(shoulders,
                             OnScreen(catcher.FindDescendant(joint)->Position() + engine::Vec3(0.0f, 0.12f, 0.0f)).y);
    }
    // Takes a place in the box from -1 to 1 on each axis, with 0 the middle, and turns it into a
    // point of the world. The box's own centre and rotation are respected, so it holds for a box
    // that is turned along the diagonal.
    const auto place = [&](float side, float up, float along) {
        // Along the box runs towards the pitcher.
        return box.Position() + box.Rotation() * (zone.Center() + half * engine::Vec3(side, up, along));
    };
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {-1.0f, 1.0f}) {
            for (const float up : {-1.0f, 1.0f}) {
                const engine::Vec3 point = place(side, up, along);
                const engine::Vec3 corner = OnScreen(point);
                // The corner dropped straight down to the ground, which stands for the corner of
                // the plate under it.
                const engine::Vec3 plate = OnScreen(engine::Vec3(point.x, 0.0f, point.z));
                EXPECT_TRUE(corner.z > 0.0f && corner.x > 0.0f && corner.x < 1.0f && corner.y > 0.0f && corner.y < 1.0f)
                    << "a corner of the zone is off the screen";
                EXPECT_TRUE(plate.x > 0.0f && plate.x < 1.0f && plate.y > 0.0f)
                    << "a corner of the plate is off the screen";
            }
        }
    }
    constexpr int kSteps = 12;
    // Thirteen points across the foot of the front face, both ends included: step 0 is at -1, step
    // 3 at -0.5 and step 12 at 1.
    for (int step = 0; step <= kSteps; ++step) {
        const float side = -1.0f + 2.0f * static_cast<float>(step) / kSteps;
        const engine::Vec3 foot = OnScreen(place(side, -1.0f, 1.0f));
        const float x = (foot.x - helmetOnScreen.x) / helmetWide;
        const float y = (foot.y - helmetOnScreen.y) / helmetHigh;
        // Measured in helmet radii from the helmet's middle, so that its outline becomes a circle
        // of radius 1. A point level with the middle and two radii to the side gives 4 and is
        // clear of it.
        EXPECT_GT(x * x + y * y, 1.0f) << "the catcher's helmet hides the zone's foot " << side * half.x << " m across";
        EXPECT_GT(foot.y, shoulders) << "the catcher's shoulders hide the zone's foot " << side * half.x << " m across";
    }
}

/// Pictures of the batting view while a pitch is on its way, into the folder of ZARVO_SHOTS: the pitcher set, and the
/// ball a few metres short of the plate. ZARVO_BAT_SHOTS may list other places for the shot, each
/// "name:back,up,across,pitch,fieldOfView" (metres behind the plate, up and to the first-base side; degrees), split by
/// ";", to see them side by side on the same pitch.
TEST_F(Broadcast, DISABLED_PicturesOfTheBattingViewAsAPitchArrives) {
    const char* folder = std::getenv("ZARVO_SHOTS");
    ASSERT_NE(folder, nullptr);
    struct Place {
        std::string name;
        float back = 0, up = 0, across = 0, pitch = 0, fieldOfView = 0;
    };
    std::vector<Place> places;
    if (const char* list = std::getenv("ZARVO_BAT_SHOTS")) {
        std::string rest = list;
        // Cuts the list at each ";". From "low:5,2,0,8,30;high:6,3,0,10,30" the first item runs up
        // to the ";" and the rest goes on after it; the last item is as long as what is left,
        // which empties the rest and ends the loop.
        while (!rest.empty()) {
            const std::string item = rest.substr(0, rest.find(';'));
            rest = item.size() < rest.size() ? rest.substr(item.size() + 1) : "";
            Place place;
            place.name = item.substr(0, item.find(':'));
            // Reads from just behind the colon, so each item must have one. Numbers left off at
            // the end stay at 0.
            std::sscanf(item.c_str() + place.name.size() + 1, "%f,%f,%f,%f,%f", &place.back, &place.up, &place.across,
                        &place.pitch, &place.fieldOfView);
            places.push_back(place);
        }
    }
    OpenRenderer();
    if (const char* size = std::getenv("ZARVO_SHOT_SIZE")) {
        int width = 0, height = 0;
        // Both numbers must be read, as in "1920x1080"; anything else leaves the screen at its
        // usual size.
        if (std::sscanf(size, "%dx%d", &width, &height) == 2) {
            engine::Global<engine::Screen>().ReportSize(width, height);
        }
    }
    EnterMatch();
    // Saves the usual view first, then the same moment from each of the listed places, and puts
    // the batting shot and the clock back as they were.
    const auto shoot = [&](const std::string& moment) {
        SaveScreenshot(engine::Path(folder) / fmt::format("{}.png", moment));
        if (places.empty()) {
            return;
        }
        const float scale = engine::Time::Scale();
        // The ball must stay where it is while the frames between the pictures run, or the places
        // could not be compared on one pitch.
        engine::Time::SetScale(0.0f);
        engine::VirtualCamera* batting = nullptr;
        for (engine::VirtualCamera* shot : engine::FindComponents<engine::VirtualCamera>()) {
            batting = shot->GetNode().Name() == "Bat" && shot->GetNode().Parent()->Name() == "Shots" ? shot : batting;
        }
        // An assertion can stand here because this lambda returns nothing; it leaves the lambda
        // and not the test.
        ASSERT_NE(batting, nullptr);
        const engine::Vec3 position = batting->GetNode().Position();
        const engine::Quat rotation = batting->GetNode().Rotation();
        const float fieldOfView = batting->fieldOfView;
        for (const Place& place : places) {
            // Turns metres behind the plate and to the side into world axes: 0.7071 is one over
            // the square root of two, as the line to the mound runs along the diagonal. Five back
            // and none across gives (-3.54, up, -3.54), and one across adds (0.71, -0.71).
            const engine::Vec3 from(-place.back * 0.7071f + place.across * 0.7071f, place.up,
                                    -place.back * 0.7071f - place.across * 0.7071f);
            // A yaw of 45 degrees looks from the plate to the mound, 18.44 m away. A place off to
            // the side is turned back towards it: one across and five back gives atan(1 / 23.44),
            // about 2.4 degrees, and so a yaw of 42.6.
            const float yaw = 45.0f - std::atan2(place.across, place.back + 18.44f) * engine::kRadToDeg;
            batting->GetNode().SetPosition(from);
            batting->GetNode().SetRotation(engine::FromEuler({place.pitch, yaw, 0.0f}));
            batting->fieldOfView = place.fieldOfView;
            RunFrames(3);
            SaveScreenshot(engine::Path(folder) / fmt::format("{}_{}.png", moment, place.name));
        }
        batting->GetNode().SetPosition(position);
        batting->GetNode().SetRotation(rotation);
        batting->fieldOfView = fieldOfView;
        // The usual view is brought back to the picture while the clock still stands, so that play
        // goes on with the shot in its place.
        RunFrames(3);
        engine::Time::SetScale(scale);
    };
    const BallGameModel& match = *BallGameModel::Instance();
    // ZARVO_PITCHES pitches (three unless it says otherwise); pitches.txt tells each one's batter and where it came in.
    const int pitches = std::getenv("ZARVO_PITCHES") ? std::atoi(std::getenv("ZARVO_PITCHES")) : 3;
    std::string told;
    // No ball, or one that is not pitched, is not near. So a ball that has been hit no longer ends
    // the wait.
    const auto isNear = [&](float metres) {
        const engine::Ref<Vozazezi>& ball = match.Vozazezi();
        return ball && ball->IsPitched() && std::hypot(ball->GetPosition().x, ball->GetPosition().z) < metres;
    };
    for (int pitch = 0; pitch < pitches; ++pitch) {
        const int plays = _playsStarted;
        RunSeconds(1.0f);
        shoot(fmt::format("set_{}", pitch));
        // Gives up at the second start after the copy was taken, which leaves room for one new
        // pitch to begin during the wait. The wait at the end of the round needs just the first.
        RunUntil([&] { return _playsStarted > plays + 1 || isNear(4.0f); }, "the ball near the plate",
                 60 * probe::kFramesPerSecond);
        shoot(fmt::format("pitch_{}", pitch));
        RunUntil([&] { return _playsStarted > plays + 1 || isNear(1.3f); }, "the ball at the plate",
                 60 * probe::kFramesPerSecond);
        shoot(fmt::format("plate_{}", pitch));
        // After a hit or a change of batter one of the two may be gone; the pitch then has its
        // pictures but no line in the text.
        if (match.Vozazezi() && match.CurrentBatter()) {
            // Across towards first base and up, from the middle of the zone's face.
            const engine::Node& box = match.StrikeZoneCollider()->GetNode();
            // The offset from the box is turned by the inverse of its rotation, so that x runs
            // across the plate whichever way the box stands in the world.
            const engine::Vec3 local =
                engine::Inverse(box.Rotation()) * (match.Vozazezi()->GetPosition() - box.Position());
            // A line reads, for example, "0 right across 0.12 up 0.85": the pitch's number, the
            // batter's hand, and metres. The height is taken from the world and so is measured
            // from the ground, not from the zone.
            told += fmt::format("{} {} across {:.2f} up {:.2f}\n", pitch,
                                match.CurrentBatter()->BattingRightHanded() ? "right" : "left", local.x,
                                match.Vozazezi()->GetPosition().y);
        }
        RunUntil([&] { return _playsStarted > plays; }, "the next pitch", 60 * probe::kFramesPerSecond);
    }
    engine::WriteTextFile(engine::Path(folder) / "pitches.txt", told);
}

}  // namespace
}  // namespace game
