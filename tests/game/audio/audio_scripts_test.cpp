/*
 * Drives the audio hub and the video manager through game time and reads the results off the
 * engine's mixer and the scene. The fixture builds the hub from its template; tests then call the
 * hub or the sound components it holds and look at voices, fades and category volumes. Queued
 * starts, fades and clip ends move on only as frames run, so most checks come in pairs around a
 * stretch of time, one just before a change is due and one just after. The video tests add the
 * manager's own template on top, and the online tests switch on a shared flag to turn this peer
 * into one that follows.
 */
#include "game/audio/audio_scripts.h"

#include <algorithm>
#include <any>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "engine/animation/curve.h"
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/call.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_behaviours.h"
#include "game/audio/sound_components.h"
#include "game/audio/video/video_manager.h"
#include "game/boot/records/global_data.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class AudioHub : public EngineTest {
protected:
    // Building from the template fills in the sound components and their ids, which the tests use
    // by name.
    AudioHub() { engine::InstantiateTemplate("audio/audio_scripts.json"); }

    // The instance is looked up on each call, so a test can destroy the hub, build another and go
    // on using Hub().
    static AudioScripts& Hub() { return *AudioScripts::Instance(); }
    static engine::Audio& Mixer() { return engine::Global<engine::Audio>(); }
};

TEST_F(AudioHub, CrowdSoundsStartApartAndSilenceTakesNoTurn) {
    // The flag picks one of the two ids, true the first and false the second. Here it lands on the
    // empty one, so there is no handle to return.
    EXPECT_EQ(Hub().PlayCrowdScript(false, "sfx_crowd_cheer", kEmptyCrowdSound, ""), nullptr);
    const auto first = Hub().PlayCrowdScript(true, "sfx_crowd_cheer", "sfx_crowd_groan", "");
    const auto cancelled = Hub().PlayCrowdScript(true, "sfx_crowd_roar", "", "");
    const auto second = Hub().PlayCrowdScript(false, "sfx_crowd_cheer", "sfx_crowd_groan", "");
    // The request is withdrawn while it still waits, between two others in the queue.
    Hub().StopDelayedAudioScript(*cancelled, "");

    // RunUntil gives the number of frames that passed, and a handle's Obj stays null until its
    // sound starts. The second sound follows five frames after the first; had the cancelled
    // request kept its turn, it would have taken ten.
    EXPECT_EQ(RunUntil([&] { return first->Obj != nullptr; }, "the first sound"), 5);
    EXPECT_EQ(RunUntil([&] { return second->Obj != nullptr; }, "the second sound"), 5);
    EXPECT_EQ(second->Obj->Id(), "sfx_crowd_groan");
    EXPECT_FALSE(Mixer().IsPlaying("sfx_crowd_roar"));
}

TEST_F(AudioHub, AHandleFromAnEarlierHubCancelsNothingOfTheNextOne) {
    const auto old = Hub().PlayCrowdScript(true, "sfx_crowd_roar", "", "");
    engine::DestroyNow(&Hub().GetNode());
    engine::InstantiateTemplate("audio/audio_scripts.json");
    const auto fresh = Hub().PlayCrowdScript(true, "sfx_crowd_cheer", "", "");
    // Ids go on counting across hubs. If the new hub began again from the same number, the old
    // handle would match the fresh request and the stop below would cancel it.
    EXPECT_GT(fresh->LocalId, old->LocalId);

    Hub().StopDelayedAudioScript(*old, "");
    EXPECT_EQ(RunUntil([&] { return fresh->Obj != nullptr; }, "the later hub's sound"), 5);
}

TEST_F(AudioHub, APauseHalvesTheCrowdAndNoMusicSilencesOnlyMusic) {
    SimulationManager& simulation = *engine::CreateNode("Frames")->AddComponent<SimulationManager>();
    simulation.SetPauseSystemMenu(true);
    Hub().SetCrowdAttenuation();
    // The second call must not halve again: the level stays at 0.5 and does not drop to 0.25.
    Hub().SetCrowdAttenuation();
    EXPECT_FLOAT_EQ(Mixer().CategoryVolume("Crowd"), 0.5f);

    // The level is changed while the pause holds the crowd down, and must come through once the
    // pause is over.
    Hub().SetCategoryVolume(AudioScripts::VolumeCategory::SFX, 0.8f);
    Hub().LoadCategoryVolume(AudioScripts::VolumeCategory::Music, 0.0f);
    // This is long enough for the fade begun by LoadCategoryVolume to reach its end.
    RunSeconds(1.6f);
    simulation.SetPauseSystemMenu(false);
    Hub().SetCrowdAttenuation();
    // One setting moves several mixer categories: SFX carries Crowd and Gameplay to 0.8, Music
    // takes Music_Stingers down with it, and VO keeps its 1.0.
    for (const auto& [category, volume] :
         {std::pair("Music", 0.0f), {"Music_Stingers", 0.0f}, {"Crowd", 0.8f}, {"Gameplay", 0.8f}, {"VO", 1.0f}}) {
        EXPECT_FLOAT_EQ(Mixer().CategoryVolume(category), volume) << category;
    }
}

TEST_F(AudioHub, MusicIsOnlyStoppedByItsOwnPiece) {
    Hub().MusicTheme->Play();
    Hub().MusicHomeRun->Play();
    RunSeconds(0.5f);
    // After half a second the home run piece has not yet taken over from the theme; the second
    // half of the test finds that done by 1.1 seconds. Stopping it here withdraws its pending
    // start and must leave the theme alone.
    Hub().MusicHomeRun->Stop();
    RunSeconds(3.0f);
    EXPECT_TRUE(AudioScripts::IsMusicPlaying("mu_theme"));

    Hub().MusicHomeRun->Play();
    RunSeconds(1.1f);
    EXPECT_TRUE(AudioScripts::IsMusicPlaying("mu_home_run"));
    EXPECT_FALSE(Mixer().IsPlaying("mu_theme"));
    RunSeconds(1.9f);
    Hub().MusicHomeRun->Stop();
    // The fade is still running after 1.8 seconds and over by 2.1, which brackets a length of
    // about two seconds.
    RunSeconds(1.8f);
    EXPECT_TRUE(Mixer().IsFadingOut("mu_home_run"));
    RunSeconds(0.3f);
    EXPECT_FALSE(Mixer().IsPlaying("mu_home_run"));
}

// The piece that gives way to the menus' playlist fades out for a moment; its own stop, in that moment, must not end
// the playlist that now plays.
TEST_F(AudioHub, APieceThatIsFadingOutIsNoLongerTheMusicThatItsStopEnds) {
    Hub().MusicTheme->Play();
    RunFrame();
    AudioScripts::PlayPlaylist();
    ASSERT_TRUE(Mixer().IsFadingOut("mu_theme"));
    // Holding the voice itself allows a check of identity: a playlist that was stopped and started
    // again would still count as playing, but with another voice.
    const engine::Ref<engine::Voice> track = Mixer().Music();
    Hub().MusicTheme->Stop();
    // This piece never played at all, so its stop has nothing of its own to end either.
    Hub().MusicGameIntro->Stop();
    EXPECT_FALSE(AudioScripts::IsMusicPlaying("mu_theme"));
    EXPECT_TRUE(AudioScripts::IsPlaylistPlaying());
    EXPECT_EQ(Mixer().Music(), track);
    EXPECT_FALSE(track->IsFadingOut());
}

// The menus' player stops only a playlist that it started itself, and starts a playing one no second time.
TEST_F(AudioHub, TheMenusPlayerStartsItsPlaylistOnceAndStopsOnlyWhatItStarted) {
    PlaylistMusic& menus = *Hub().MusicMenus;
    AudioScripts::PlayPlaylist();
    // The playlist was started through AudioScripts and not by this player, so the stop has to
    // leave it running.
    menus.Stop();
    EXPECT_TRUE(AudioScripts::IsPlaylistPlaying());
    AudioScripts::StopPlaylist();
    // The wait lets the stopped playlist fade away, so that the player begins from silence.
    RunSeconds(1.1f);

    menus.Play();
    const engine::Ref<engine::Voice> first = Mixer().Music();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), menus.shuffledList.front());
    RunFrame();
    menus.Play();
    // The same voice, not fading, shows that the second Play neither restarted the track nor moved
    // on to another.
    EXPECT_EQ(Mixer().Music(), first);
    EXPECT_FALSE(first->IsFadingOut());

    menus.Stop();
    EXPECT_FALSE(AudioScripts::IsPlaylistPlaying());
    EXPECT_TRUE(first->IsFadingOut());
    // Play comes while the first voice is still fading. The player must not take that voice for a
    // running playlist, but start a new one.
    menus.Play();
    ASSERT_NE(Mixer().Music(), nullptr);
    EXPECT_NE(Mixer().Music(), first);
    EXPECT_TRUE(AudioScripts::IsPlaylistPlaying());
}

// The crowd's rally music waits its turn in the crowd's queue, plays in a category of its own and fades as it says.
TEST_F(AudioHub, TheRallyMusicIsQueuedLikeTheCrowdAndFadesByItsOwnLength) {
    Hub().CrowdMusicRally->Play();
    // Play only puts the piece in the queue; like a crowd sound it is heard five frames later.
    EXPECT_FALSE(Mixer().IsPlaying("mu_rally"));
    EXPECT_EQ(RunUntil([&] { return Mixer().IsPlaying("mu_rally"); }, "the rally music"), 5);
    EXPECT_EQ(Mixer().VoicesOf("mu_rally").at(0)->Category(), AudioScripts::kRallyCategoryName);
    Hub().CrowdMusicRally->Stop();
    // Still fading at 0.4 seconds and gone by 0.6, so the fade lasts about half a second, much
    // shorter than that of the home run music.
    RunSeconds(0.4f);
    EXPECT_TRUE(Mixer().IsFadingOut("mu_rally"));
    RunSeconds(0.2f);
    EXPECT_FALSE(Mixer().IsPlaying("mu_rally"));
}

TEST_F(AudioHub, TheMenuPlaylistHoldsEveryTrackOnceInChangingOrder) {
    // The tracks are listed in sorted order, so sorting a shuffled copy must give back exactly
    // this list. A lost or doubled track would show as a difference.
    const std::vector<std::string> tracks = {"a", "b", "c", "d", "e", "f", "g", "h"};
    std::set<std::vector<std::string>> orders;
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        std::vector<std::string> order = PlaylistMusic::RandomlyShuffle(tracks);
        orders.insert(order);
        std::ranges::sort(order);
        EXPECT_EQ(order, tracks);
    }
    // Eight tracks have 40320 orders, so twenty fair shuffles that all agree are practically
    // impossible.
    EXPECT_GT(orders.size(), 1u);
    EXPECT_TRUE(PlaylistMusic::RandomlyShuffle({}).empty());

    PlaylistMusic& menus = *Hub().MusicMenus;
    menus.ShuffleAndCreatePlaylist();
    // The mixer must hold the shuffled order exactly, while against the configured ids only the
    // contents have to agree.
    EXPECT_EQ(Mixer().Playlist(), menus.shuffledList);
    EXPECT_TRUE(std::ranges::is_permutation(menus.shuffledList, menus.audioIDs));
}

// Sorting with a comparison that answers at random favours some orders and may never give others.
TEST(MenuPlaylist, EveryOrderOfTheTracksIsAsLikelyAsAnother) {
    constexpr int kShuffles = 6000;
    std::map<std::vector<std::string>, int> orders;
    for (int shuffle = 0; shuffle < kShuffles; ++shuffle) {
        ++orders[PlaylistMusic::RandomlyShuffle({"a", "b", "c"})];
    }
    // The map holds only orders that came up, so one that never did would have no entry to fail in
    // the loop below. The count has to be checked first.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // Each order is expected 6000 / 6 = 1000 times. The standard deviation is about 29, so a
        // margin of 180 is some six of them: a fair shuffle practically never fails, while an
        // order with a chance of one in four would come up about 1500 times.
        EXPECT_NEAR(count, kShuffles / 6, 180) << order[0] << order[1] << order[2];
    }
}

TEST_F(AudioHub, TheBatSoundFollowsTheContactAndASoftBounceIsSilent) {
    // The rows show which property wins. No doubt beats even bad contact, a pop-up or a slow
    // ground ball sounds weak whatever its quality here, and for the others quality decides
    // between fair and solid.
    const struct {
        HitQuality quality;
        eHitType type;
        bool noDoubt;
        const char* id;
    } contacts[] = {
        {HitQuality::Bad, eHitType::LineDrive, true, "sfx_gameplay_hit_crushed"},
        {HitQuality::Good, eHitType::PopUp, false, "sfx_gameplay_hit_weak"},
        {HitQuality::Okay, eHitType::SlowGroundBall, false, "sfx_gameplay_hit_weak"},
        {HitQuality::Okay, eHitType::LineDrive, false, "sfx_gameplay_hit_fair"},
        {HitQuality::Good, eHitType::FlyBall, false, "sfx_gameplay_hit_solid"},
    };
    for (const auto& contact : contacts) {
        // Two rows expect the same weak sound, so a voice left over from the one before would make
        // the count two. A fade of zero removes it at once.
        Mixer().StopAll(0.0f);
        Hub().GameplayBatterSwingHitSound->Play(contact.quality, contact.type, contact.noDoubt);
        EXPECT_EQ(Mixer().VoicesOf(contact.id).size(), 1u) << contact.id;
    }

    Mixer().StopAll(0.0f);
    Hub().GameplayBallBounceGround->Play(0.0001f);
    EXPECT_FALSE(Mixer().IsPlaying("sfx_gameplay_ball_bounce_ground"));
    // Strength sets the volume: 0.05 on the ground gives half, where 0.0001 gave no voice at all.
    // A strength of 25 on the fence reaches full volume and no more.
    Hub().GameplayBallBounceGround->Play(0.05f);
    EXPECT_FLOAT_EQ(Mixer().VoicesOf("sfx_gameplay_ball_bounce_ground").at(0)->Volume(), 0.5f);
    Hub().GameplayBallBounceFence->Play(25.0f);
    EXPECT_FLOAT_EQ(Mixer().VoicesOf("sfx_gameplay_ball_bounce_fence").at(0)->Volume(), 1.0f);
}

TEST_F(AudioHub, ACrowdBedRestartsAsOneAndIsNotPlayingWhileItFadesOut) {
    CrowdBed& bed = *Hub().CrowdDefaultLowSound;
    const auto first = bed.Play();
    RunSeconds(0.5f);
    // A second Play replaces the voice instead of adding to it: the old one fades while a new one
    // comes in.
    const auto second = bed.Play();
    EXPECT_TRUE(first->IsFadingOut());
    EXPECT_NE(second, first);
    EXPECT_TRUE(bed.IsPlaying());

    bed.StopWithFade();
    // Half a second into the fade the mixer still has the voice, but the bed already answers no,
    // so it reports whether it is meant to be playing and not whether it can be heard.
    RunSeconds(0.5f);
    EXPECT_TRUE(Mixer().IsPlaying("sfx_crowd_default_low"));
    EXPECT_FALSE(bed.IsPlaying());
}

// A widget's sound answers the one notice it is set for, as the interface delivers them, and none while it is off.
TEST_F(AudioHub, AWidgetSoundPlaysOnlyOnItsOwnNotice) {
    using Trigger = AudioUISound::Trigger;
    // The position in this list is what the second number of each trigger refers to. Hover and
    // press each arrive under one name, with the argument telling over from out and down from up:
    // OnMouseOut waits for OnHover with false, which is entry 1.
    const std::pair<const char*, bool> notices[] = {
        {"OnHover", true}, {"OnHover", false}, {"OnPress", true}, {"OnPress", false}, {"OnClick", true},
    };
    const std::pair<Trigger, int> triggers[] = {
        {Trigger::OnMouseOver, 0}, {Trigger::OnMouseOut, 1}, {Trigger::OnPress, 2},
        {Trigger::OnRelease, 3},   {Trigger::OnClick, 4},
    };
    for (const auto& [trigger, heard] : triggers) {
        engine::Node& widget = *engine::CreateNode("Widget");
        AudioUISound& sound = *widget.AddComponent<AudioUISound>();
        engine::Reflected::Of(sound).FindField("SoundEvent").Set(std::string("sfx_ui_select"));
        engine::Reflected::Of(sound).FindField("TriggerType").Set(trigger);
        for (int notice = 0; notice < std::ssize(notices); ++notice) {
            // Clearing the mixer before each notice keeps a sound from the previous one from being
            // counted for this one.
            Mixer().StopAll(0.0f);
            const std::any argument = notices[notice].second;
            engine::CallByName(widget, notices[notice].first, std::span(&argument, 1));
            // Both sides are yes or no, so this one line demands the sound on the matching notice
            // and silence on the other four.
            EXPECT_EQ(Mixer().IsPlaying("sfx_ui_select"), notice == heard) << heard << " on notice " << notice;
        }
        Mixer().StopAll(0.0f);
        sound.SetEnabled(false);
        // The notice that would have sounded is sent again, so the silence can only come from the
        // component being off.
        const std::any argument = notices[heard].second;
        engine::CallByName(widget, notices[heard].first, std::span(&argument, 1));
        EXPECT_FALSE(Mixer().IsPlaying("sfx_ui_select")) << heard << " while off";
        engine::DestroyNow(&widget);
    }
}

// Each interface sound names one of its ids for an event, or none.
TEST_F(AudioHub, EachInterfaceEventChoosesTheSoundOfItsKindOrNone) {
    using enum UISound::SoundEvent;
    // The map gives, for an event, the name of the field whose id must be chosen. An event missing
    // from the map must give an empty id.
    struct Kind {
        RoutedUiSound* sound;
        std::map<UISound::SoundEvent, std::string> ids;
    };
    engine::Node& node = *engine::CreateNode("Interface");
    const std::vector<Kind> kinds = {
        {node.AddComponent<AudioScript_UI_Select>(),
         {{eGeneric, "audioIDSelect"},
          {eStartMenu, "audioIDStartMenu"},
          {eStartGame, "audioIDStartGame"},
          {ePause, "audioIDPause"},
          {eIncrease, "audioIDValueIncrease"},
          {eDecrease, "audioIDValueDecrease"},
          {eSwapHome, "audioIDValueSwapHome"},
          {eReady, "audioIDReady"},
          {eRandom, "audioIDRandom"},
          {eVolume, "audioIDVolume"},
          {eOpen, "audioIDOpen"},
          {eWarning, "audioIDWarning"},
          {eTransitionStart, "audioIDTransitionStart"},
          {eTransitionEnd, "audioIDTransitionEnd"}}},
        {node.AddComponent<AudioScript_UI_Back>(),
         {{eGeneric, "audioIDBack"}, {eUnpause, "audioIDUnpause"}, {eUnready, "audioIDUnready"}}},
        {node.AddComponent<AudioScript_UI_Error>(), {{eGeneric, "audioID"}}},
        {node.AddComponent<AudioScript_UI_Highlight>(), {{eGeneric, "audioID"}}},
        {node.AddComponent<AudioScript_UI_Pause>(), {{eGeneric, "audioIDPause"}, {eUnpause, "audioIDUnpause"}}},
    };
    // The select's own unready sound is never chosen: an unready event sounds as a step back.
    engine::Reflected::Of(*kinds[0].sound).FindField("audioIDUnready").Set(std::string("audioIDUnready"));
    for (const Kind& kind : kinds) {
        // Every id of the kind is its field's own name.
        for (const auto& [event, field] : kind.ids) {
            engine::Reflected::Of(*kind.sound).FindField(field).Set(field);
        }
        // The loop runs one past eTransitionEnd, so a value beyond it is asked for as well and
        // must choose nothing. Since the fields hold their own names, a wrong answer names the
        // field it came from.
        for (int value = 0; value <= engine::ToInt(eTransitionEnd) + 1; ++value) {
            const auto event = static_cast<UISound::SoundEvent>(value);
            const auto id = kind.ids.find(event);
            EXPECT_EQ(kind.sound->GetAudioId(event), id == kind.ids.end() ? "" : id->second)
                << kind.ids.begin()->second << " of kind " << (&kind - kinds.data()) << " on event " << value;
        }
        EXPECT_FALSE(kind.sound->IsPlaying(eNone));
    }
}

// The break between half innings goes past the hub: a clip on the big screen does not silence it, and in an online
// match each peer plays it for itself.
TEST_F(AudioHub, TheBreakMusicPlaysDuringAClipAndOnEachPeerAndFadesOnlyOnceStarted) {
    engine::CreateNode("Managers")->AddComponent<GlobalData>()->IsVideoPlaying = true;
    MultiplayerManager::Shared().IsOnlineGame = true;
    // This peer must really be a follower, or the music would be allowed to play anyway and the
    // test would prove nothing.
    ASSERT_FALSE(Hub().ShouldSendRPC());
    // A stop with nothing started must have no effect, neither a sound nor anything that holds up
    // the Play that follows.
    Hub().MusicHalfInnings->Stop();
    EXPECT_FALSE(Mixer().IsPlaying("mu_inning_break"));

    Hub().MusicHalfInnings->Play();
    EXPECT_TRUE(Mixer().IsPlaying("mu_inning_break"));
    // The fade is measured from here: it is still going after two seconds and finished by three.
    Hub().MusicHalfInnings->Stop();
    RunSeconds(2.0f);
    EXPECT_TRUE(Mixer().IsFadingOut("mu_inning_break"));
    RunSeconds(1.0f);
    EXPECT_FALSE(Mixer().IsPlaying("mu_inning_break"));
}

TEST_F(AudioHub, TheGameFallsSilentInTheBackgroundUntilItIsBack) {
    engine::NotifyApplicationFocus(false);
    // Losing focus is reported twice and regained once. Muting must therefore be a state and not a
    // count, or the sound would stay off.
    engine::NotifyApplicationFocus(false);
    EXPECT_TRUE(Mixer().IsMuted());
    engine::NotifyApplicationFocus(true);
    EXPECT_FALSE(Mixer().IsMuted());
}

TEST_F(AudioHub, APeersVolumeIsClampedAndNonsenseIsRefused) {
    Hub().RPC_PlayAudioScript("sfx_ui_select", engine::Vec3(std::nanf("")), 1.0f, "");
    // An infinite volume is refused outright, whereas the finite 50 below is brought down to 1.
    // Clamping before testing for finite values would let this one through at full volume.
    Hub().RPC_PlayAudioScript("sfx_ui_select", engine::kZero, engine::kInfinity, "");
    EXPECT_FALSE(Mixer().IsPlaying("sfx_ui_select"));
    Hub().RPC_PlayAudioScript("sfx_ui_select", engine::kZero, 50.0f, "");
    EXPECT_EQ(Mixer().VoicesOf("sfx_ui_select").at(0)->Volume(), 1.0f);
}

// The peer that does not own the hub's view hears only what the owner sends it; offline everything is heard.
TEST_F(AudioHub, OnlineTheFollowingPeerPlaysOnlyWhatArrivesButStopsAsItLikes) {
    EXPECT_NE(Hub().PlayAudioScript("sfx_ui_select", "", false), nullptr);
    Hub().StopAudioScript("sfx_ui_select", "", 0.0f);
    EXPECT_FALSE(Mixer().IsPlaying("sfx_ui_select"));

    MultiplayerManager::Shared().IsOnlineGame = true;
    // From here on the hub follows another peer, which the null results below depend on.
    ASSERT_FALSE(Hub().ShouldSendRPC());
    for (const bool syncSound : {true, false}) {
        EXPECT_EQ(Hub().PlayAudioScript("sfx_ui_select", "", syncSound), nullptr) << syncSound;
    }
    // Crowd requests still return handles and use up ids on the following peer, although nothing
    // will sound.
    const auto first = Hub().PlayCrowdScript(true, "sfx_crowd_cheer", "", "");
    const auto second = Hub().PlayCrowdScript(true, "sfx_crowd_cheer", "", "");
    EXPECT_EQ(second->LocalId, first->LocalId + 1);
    // Half a second is far longer than the five frames a queued crowd sound waits, so the silence
    // is not just a matter of delay.
    RunSeconds(0.5f);
    EXPECT_FALSE(Mixer().IsPlaying("sfx_crowd_cheer"));
    Hub().PlayMusicScript("mu_theme", "");
    EXPECT_FALSE(Mixer().IsPlaying("mu_theme"));

    // These calls stand for messages arriving from the owner. They play at once where the ordinary
    // calls above were held back.
    Hub().RPC_PlayAudioScript("sfx_ui_select", engine::kZero, 1.0f, "");
    Hub().RPC_PlayMusicScript("mu_theme");
    EXPECT_TRUE(Mixer().IsPlaying("sfx_ui_select"));
    EXPECT_TRUE(AudioScripts::IsMusicPlaying("mu_theme"));
    // Stopping is not held back as playing is: the follower ends the sound for itself.
    Hub().StopAudioScript("sfx_ui_select", "", 0.0f);
    EXPECT_FALSE(Mixer().IsPlaying("sfx_ui_select"));
    // An empty piece still stops the one that plays.
    Hub().PlayMusicScript("", "");
    EXPECT_FALSE(Mixer().IsPlaying("mu_theme"));
}

TEST_F(AudioHub, AFadeIsOnlyStartedTowardsAnotherLevel) {
    Hub().SetCategoryVolume(AudioScripts::VolumeCategory::VO, 0.6f);
    // The level asked for is already set, so no fade may begin. If one did, it would go on pulling
    // the volume to 0.6 and override the 0.3 set next.
    Hub().LoadCategoryVolume(AudioScripts::VolumeCategory::VO, 0.6f);
    Hub().SetCategoryVolume(AudioScripts::VolumeCategory::VO, 0.3f);
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(Mixer().CategoryVolume("VO"), 0.3f);

    // The crowd has no level of its own to start from, so it rises from silence.
    Hub().LoadCategoryVolume(AudioScripts::VolumeCategory::Crowd, 0.8f);
    RunFrames(1);
    EXPECT_LT(Mixer().CategoryVolume("Crowd"), 0.1f);
    // The rise is even and takes about 1.5 seconds, so after 0.75 it stands near 0.8 * 0.75 / 1.5
    // = 0.4. Reading Music_Rally here also shows that the rally music follows the crowd's level.
    RunSeconds(0.75f);
    EXPECT_NEAR(Mixer().CategoryVolume("Music_Rally"), 0.4f, 0.05f);
    RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(Mixer().CategoryVolume("Crowd"), 0.8f);
}

TEST(AudioCurve, AScaledLookUpIsHeldToTheCurvesUnitLength) {
    // On this line the output equals the input, so each result shows where the curve was read.
    // With clamping, x is divided by the scale and held between 0 and 1: 250 / 100 = 2.5 becomes
    // 1, 50 becomes 0.5 and -20 becomes 0. Without it the scale plays no part, and 250 is looked
    // up as it is.
    const engine::Curve straight = engine::Curve::Linear(0.0f, 0.0f, 1000.0f, 1000.0f);
    for (const auto& [x, clamp, scale, value] : {std::tuple(250.0f, true, 100.0f, 1.0f),
                                                 {50.0f, true, 100.0f, 0.5f},
                                                 {-20.0f, true, 100.0f, 0.0f},
                                                 {250.0f, false, 100.0f, 250.0f},
                                                 {250.0f, false, 1.0f, 250.0f}}) {
        EXPECT_FLOAT_EQ(AudioScripts::ApplyCurve(straight, x, clamp, scale), value) << x << " " << clamp;
    }
}

TEST_F(AudioHub, AStoppedClipNeverCompletesAgain) {
    const engine::Node* node = engine::InstantiateTemplate("video/video_manager.json");
    int completions = 0;
    VideoManager::Instance()->OnVideoComplete.Add(node, [&] { ++completions; });
    VideoManager::playVideo(VideoManager::clipName::Homerun);
    RunUntil([&] { return completions == 1; }, "the clip's end");
    // The clip starts at the beginning of the test's clock, so the time now is also the clip's
    // length.
    EXPECT_NEAR(engine::Time::Now(), 2.4f, 0.05f);

    VideoManager::StopVideo();
    // Ends come round again every 2.4 seconds, so a timer left running would have fired twice in
    // these six seconds.
    RunSeconds(6.0f);
    EXPECT_EQ(completions, 1);
}

// On a phone the clip's screen is widened to the phone's shape, from its height and depth; a tablet shows it as it is.
TEST_F(AudioHub, AClipIsWidenedToAPhonesScreenAndLeftAloneOnATablet) {
    engine::Screen& screen = engine::Global<engine::Screen>();
    screen.ReportSize(2160, 1080);
    engine::Node* clips = engine::InstantiateTemplate("video/video_manager.json");
    engine::Node* found = clips->FindDescendant("Intro");
    ASSERT_NE(found, nullptr);
    engine::Node& quad = *found;
    // The diagonal of 2160 by 1080 pixels is about 2415 of them: 6.04 inches at 400 to the inch, 8.05 at 300.
    for (const auto& [dotsPerInch, isTablet, widened] : {std::tuple(400.0f, false, engine::Vec3(32.0f, 9.0f, 16.0f)),
                                                         {300.0f, true, engine::Vec3(1.0f, 9.0f, 16.0f)}}) {
        screen.dpi = dotsPerInch;
        // playVideo overwrites the width, so it is set back for each round; otherwise the tablet
        // would be handed the phone's 32. That figure is the depth times the screen's shape, 16 *
        // 2160 / 1080, and the old width of 1 plays no part in it.
        quad.SetLocalScale({1.0f, 9.0f, 16.0f});
        EXPECT_EQ(VideoManager::IsTablet(), isTablet) << dotsPerInch;
        VideoManager::playVideo(VideoManager::clipName::Intro);
        EXPECT_EQ(quad.LocalScale(), widened) << dotsPerInch;
        VideoManager::StopVideo();
        EXPECT_FALSE(VideoManager::Instance()->PlayStarted());
        EXPECT_FALSE(quad.IsActive());
    }
}

// The consoles' screens of a scene are hidden as the clips start up and again at every stop, and are never shown.
TEST_F(AudioHub, TheConsolesScreensOfAClipSceneStayHidden) {
    engine::Node* holder = engine::CreateNode("Holder");
    // Under an inactive holder the manager does not start up yet, which leaves time to fill in its
    // screens first.
    holder->SetActive(false);
    engine::Node& clips = *engine::InstantiateTemplate("video/video_manager.json", holder);
    std::vector<engine::Ref<engine::Node>> screens;
    for (const char* name : {"XB1Quad", "PS4Quad", "SwitchQuad", "XB1videoPlayerQuad"}) {
        screens.emplace_back(engine::CreateNode(name));
    }
    const engine::Reflected fields = engine::Reflected::Of(*clips.GetComponent<VideoManager>());
    for (int console = 0; console < 3; ++console) {
        // The nodes bear the names of the fields that hold them, so a screen's own name finds its
        // field. The fourth node is left out here, as it belongs to one clip's record.
        fields.FindField(screens[console]->Name()).Set(screens[console]);
    }
    auto records = fields.FindField("videoClips").Get<std::vector<VideoClip>>();
    records.at(engine::ToInt(VideoClipName::Homerun)).XB1videoPlayerQuad = screens[3];
    // The list read above is a copy, so the changed record takes effect only when the whole list
    // is written back.
    fields.FindField("videoClips").Set(records);

    // Activating the holder starts the manager, which must both register itself as the instance
    // and hide the three screens.
    holder->SetActive(true);
    ASSERT_EQ(VideoManager::Instance().Get(), clips.GetComponent<VideoManager>());
    for (int console = 0; console < 3; ++console) {
        EXPECT_FALSE(screens[console]->IsActive()) << screens[console]->Name();
    }
    VideoManager::playVideo(VideoClipName::Homerun);
    // The screens are switched on by hand, so finding them hidden afterwards can only be the work
    // of StopVideo. The fourth is covered here too.
    for (const engine::Ref<engine::Node>& screen : screens) {
        screen->SetActive(true);
    }
    VideoManager::StopVideo();
    for (const engine::Ref<engine::Node>& screen : screens) {
        EXPECT_FALSE(screen->IsActive()) << screen->Name();
    }
}

// A clip started while the last one's sound still plays cuts that sound off and plays its own from the start.
TEST_F(AudioHub, EachClipStartsItsOwnSoundAfreshAtTheLevelSet) {
    engine::InstantiateTemplate("video/video_manager.json");
    VideoManager::playVideo(VideoClipName::Intro);
    // A clip's sound is given two frames to begin before the mixer is asked about it.
    RunFrames(2);
    ASSERT_TRUE(Mixer().IsPlaying("sfx_clip_intro"));
    VideoManager::playVideo(VideoClipName::Homerun);
    RunFrames(2);
    EXPECT_FALSE(Mixer().IsPlaying("sfx_clip_intro"));
    ASSERT_TRUE(Mixer().IsPlaying("sfx_clip_home_run"));

    // The home run and the grand slam share one sound id, so the name alone cannot show a restart.
    // After this half second an old voice that simply went on would be at 0.5 or later, well above
    // the 0.1 allowed below.
    RunSeconds(0.5f);
    VideoManager::playVideo(VideoClipName::Grandslam);
    RunFrames(2);
    const auto sounds = Mixer().VoicesOf("sfx_clip_home_run");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_LT(sounds.front()->ClipTime(), 0.1f) << "the grand slam's sound did not start from its beginning";

    // The level moves the sound that plays, and the next one starts at it.
    VideoManager::Instance()->SetAudioVolume(0.18f);
    EXPECT_FLOAT_EQ(sounds.front()->Volume(), 0.18f);
    VideoManager::playVideo(VideoClipName::Intro);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Mixer().VoicesOf("sfx_clip_intro").at(0)->Volume(), 0.18f);
}

// A clip's end is timed from the call that started it, and comes round again on the same length until another clip
// starts; each end takes the clips off the screen.
TEST_F(AudioHub, AClipsEndIsTimedFromItsStartAndComesRoundUntilAnotherStarts) {
    constexpr float kFrame = 1.0f / 60.0f;
    engine::Node& clips = *engine::InstantiateTemplate("video/video_manager.json");
    const engine::Node& intro = *clips.FindDescendant("Intro");
    std::vector<float> ends;
    // Each end is recorded with its time, so both the first delay and the gap between rounds can
    // be measured.
    VideoManager::Instance()->OnVideoComplete.Add(&clips, [&] { ends.push_back(engine::Time::Now()); });

    const float introStart = engine::Time::Now();
    VideoManager::playVideo(VideoClipName::Intro);
    EXPECT_TRUE(intro.IsActive());
    RunUntil([&] { return ends.size() == 2; }, "the intro's second end");
    EXPECT_NEAR(ends[0] - introStart, 3.0f, 2 * kFrame);
    EXPECT_NEAR(ends[1] - ends[0], 3.0f, 2 * kFrame);
    EXPECT_FALSE(intro.IsActive());

    // The intro's next end would be due three seconds after its second. Starting the home run one
    // second in puts that two seconds away, ahead of the home run's own end at 2.4, so a leftover
    // timer would show up in ends[2].
    RunSeconds(1.0f);
    const float homeRunStart = engine::Time::Now();
    VideoManager::playVideo(VideoClipName::Homerun);
    RunUntil([&] { return ends.size() == 4; }, "the home run's second end");
    EXPECT_NEAR(ends[2] - homeRunStart, 2.4f, 2 * kFrame);
    EXPECT_NEAR(ends[3] - ends[2], 2.4f, 2 * kFrame);
}

// Coming back to the game counts a clip that was playing as finished, even one whose end has passed, and nothing else.
TEST_F(AudioHub, ComingBackToTheGameFinishesOnlyAClipStartedAndNotStopped) {
    engine::Node& clips = *engine::InstantiateTemplate("video/video_manager.json");
    VideoManager& videos = *VideoManager::Instance();
    int ends = 0;
    videos.OnVideoComplete.Add(&clips, [&] { ++ends; });
    // With no clip started, leaving and returning must not count as an end.
    engine::NotifyApplicationPause(true);
    engine::NotifyApplicationPause(false);
    EXPECT_EQ(ends, 0);

    // The flag is raised by hand to show that delayPlay lowers it. The clip still counts as
    // started, since returning to the game below finishes it.
    videos.SetPlayStarted(true);
    VideoManager::delayPlay(VideoClipName::Grandslam);
    EXPECT_FALSE(videos.PlayStarted());
    engine::NotifyApplicationPause(true);
    EXPECT_EQ(ends, 0);
    engine::NotifyApplicationPause(false);
    EXPECT_EQ(ends, 1);
    // Being counted as finished on return does not cancel the clip's own timer, so its regular end
    // arrives as a second one.
    RunUntil([&] { return ends == 2; }, "the grand slam's end");
    // No pause comes before this return, and the clip's end has already gone by; it still counts,
    // because nothing has stopped the clip.
    engine::NotifyApplicationPause(false);
    EXPECT_EQ(ends, 3);

    VideoManager::StopVideo();
    engine::NotifyApplicationPause(false);
    EXPECT_EQ(ends, 3);
}

// The frozen picture over a clip's start shows opaque, fades out over one second and is then taken away.
TEST_F(AudioHub, TheFrozenPictureOverAClipFadesOutOverASecond) {
    engine::Node& clips = *engine::InstantiateTemplate("video/video_manager.json");
    VideoManager& videos = *VideoManager::Instance();
    const engine::Node& fader = *clips.Find("Fader");
    engine::Renderer& picture = *fader.GetComponent<engine::Renderer>();
    // The routine's first stretch runs inside this call, so the picture is already up and fully
    // opaque before a frame has passed.
    videos.StartRoutine(videos.Fading());
    EXPECT_TRUE(fader.IsActive());
    EXPECT_EQ(picture.OwnMaterial()->MainColor(), engine::kWhite);
    RunSeconds(0.5f);
    EXPECT_TRUE(fader.IsActive());
    EXPECT_NEAR(picture.OwnMaterial()->MainColor().a, 0.5f, 0.05f);
    // This brings the total to 1.05 seconds, just beyond the one-second fade, when the node itself
    // must be off and not merely transparent.
    RunSeconds(0.55f);
    EXPECT_FALSE(fader.IsActive());
}

}  // namespace
}  // namespace game
