/*
 * Turns the events and calls of a derby game into crowd sounds, music cues and intro lines. The
 * commentator and the running crowd loop live in one engine global instead of in the manager, so
 * the accessors and ExitDerby can be static and work without an instance. The crowd, the music and
 * the intro lines are started as routines on the DerbyGame, and music is only asked for by raising
 * DerbyMusic events. In this code the crowd loop is stopped only by ExitDerby and by the next
 * StartCrowd.
 */
#include "game/derby/derby_audio.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/derby/derby_commentary.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_crowd.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/match/setup/game_setup.h"

namespace game {

namespace {

struct DerbyAudioState {
    std::unique_ptr<DerbyCommentator> commentator;
    engine::Ref<engine::Voice> crowdLoop;
};

DerbyAudioState& DerbyAudioStateOf() {
    return engine::Global<DerbyAudioState>();
}

/// Any entry of the list, the last one included.
std::string PickDerbySound(const std::vector<std::string>& sounds) {
    // An empty list gives an empty id, which StartCrowd and GameStart test for before they play
    // anything.
    if (sounds.empty()) {
        return {};
    }
    // The upper bound is exclusive, so three sounds give an index of 0, 1 or 2.
    return sounds[static_cast<size_t>(engine::CosmeticRandom().Range(0, static_cast<int>(sounds.size())))];
}

}  // namespace

DerbyAudioManager::DerbyAudioManager(std::shared_ptr<DerbyData> settings) {
    // Replaces the commentator of an earlier manager and destroys it, so a pointer from
    // commentator() must not be kept across this.
    DerbyAudioStateOf().commentator = std::make_unique<DerbyCommentator>(std::move(settings));
    DerbyGame::Events().DerbyTurnStart.Add(this, &DerbyAudioManager::TurnStart);
}

DerbyCommentator* DerbyAudioManager::commentator() {
    return DerbyAudioStateOf().commentator.get();
}

const engine::Ref<engine::Voice>& DerbyAudioManager::crowdLoop() {
    return DerbyAudioStateOf().crowdLoop;
}

void DerbyAudioManager::TurnStart(engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>, engine::Ref<DerbyCatcher>) {
    if (DerbyGame::IsValid()) {
        DerbyGame::Instance()->StartRoutine(StartMusic());
    }
}

engine::Routine DerbyAudioManager::StartMusic() {
    co_await engine::NextFrame();
    // The game can go away during the frame waited, so it is checked again before Instance() is
    // used.
    if (!DerbyGame::IsValid()) {
        co_return;
    }
    const auto game = DerbyGame::Instance();
    if (game->musicOn) {
        DerbyGame::Events().DerbyMusic.Raise(*game, DerbyMusicCue::Play);
    }
}

void DerbyAudioManager::StartRound(std::shared_ptr<DerbyData>) {
    if (DerbyGame::IsValid()) {
        DerbyGame::Instance()->StartRoutine(StartCrowd());
    }
}

engine::Routine DerbyAudioManager::StartCrowd() {
    // There is no validity check here: StartRound makes it before it creates the routine, and a
    // new caller must do the same.
    const DerbyConstants& constants = DerbyGame::Instance()->derbyConstants();
    engine::Audio& audio = engine::Global<engine::Audio>();
    const std::string id = PickDerbySound(constants.preRoundStartCrowdSounds);
    const engine::Ref<engine::Voice> cheer = id.empty() ? engine::Ref<engine::Voice>{} : audio.Play(id);
    // Covers both an empty sound list and an id that yields no voice. The routine ends before the
    // loop is touched, so no new murmur starts.
    if (cheer == nullptr) {
        framework::Log::Warning("Can't find audio string with string: {0}", id);
        co_return;
    }
    // A replay starts a new derby game: the murmur of the one before stops, so that only one loop plays.
    if (DerbyAudioStateOf().crowdLoop != nullptr) {
        DerbyAudioStateOf().crowdLoop->Stop(0.1f);
    }
    DerbyAudioStateOf().crowdLoop = audio.Play(constants.crowdAudioLoop);
    const float length = cheer->Clip() != nullptr ? cheer->Clip()->Seconds() : 0.0f;
    co_await engine::Seconds(length);
}

void DerbyAudioManager::GameStart() {
    if (!DerbyGame::IsValid()) {
        return;
    }
    const auto game = DerbyGame::Instance();
    // Raised before the settings are looked at, so the cue goes out even when there are none.
    DerbyGame::Events().DerbyMusic.Raise(*game, DerbyMusicCue::Show);
    const auto& settings = game->settings();
    if (settings == nullptr) {
        return;
    }
    const DerbyConstants& constants = game->derbyConstants();
    // The total number of rounds picks the intro: 3 gives a start sound after one second, 2 the
    // semi-finals line and 1 the finals line. The last two also need currentRoundNum to be 0 and a
    // commentator to exist.
    if (settings->numRoundsTotal == 3) {
        const eTeam stadium = GameSetup::Current().StadiumOverrideTeam();
        // No override counts as the regulation stadium, so only an override to another team's park
        // picks the generic list.
        const bool home = stadium == eTeam::None || stadium == DerbyConstants::regulationModeStadium;
        const std::string id =
            PickDerbySound(home ? constants.derbyStartSounds : constants.derbyStartSoundsGenericStadium);
        if (!id.empty()) {
            game->StartRoutine(DerbyCommentator::PlayClipAfterDelay(id, 1.0f));
        }
    }
    DerbyCommentator* voice = commentator();
    if (settings->currentRoundNum != 0 || voice == nullptr) {
        return;
    }
    const DerbyCommentatorConstants& lines = voice->commentatorConstants();
    if (settings->numRoundsTotal == 2) {
        game->StartRoutine(DerbyCommentator::PlayClipAfterDelay(
            voice->GetRandomCommentarySound(CommentaryType::SemiFinalsIntro), lines.semiFinalsIntroDelay));
    } else if (settings->numRoundsTotal == 1) {
        game->StartRoutine(DerbyCommentator::PlayClipAfterDelay(
            voice->GetRandomCommentarySound(CommentaryType::FinalsIntro), lines.finalsIntroDelay));
    }
}

void DerbyAudioManager::OnHit(const DerbyHitInfoData& hitResult) {
    DerbyCrowdAudio::OnHit(hitResult);
}

void DerbyAudioManager::OnBallHitGround(bool contact) {
    if (!contact) {
        engine::Global<engine::Audio>().Play("sfx_gameplay_catcher_catch");
    }
}

void DerbyAudioManager::ExitDerby() {
    // Comes before the validity check, so the murmur stops even when the game has already gone.
    if (DerbyAudioStateOf().crowdLoop != nullptr) {
        DerbyAudioStateOf().crowdLoop->Stop(0.1f);
    }
    if (!DerbyGame::IsValid()) {
        return;
    }
    const auto game = DerbyGame::Instance();
    if (game->musicOn) {
        DerbyGame::Events().DerbyMusic.Raise(*game, DerbyMusicCue::Stop);
    }
    // Hide goes out whether or not music is on; Stop goes out only when it is, and ahead of Hide.
    DerbyGame::Events().DerbyMusic.Raise(*game, DerbyMusicCue::Hide);
}

}  // namespace game
