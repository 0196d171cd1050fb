/*
 * Turns events of the match, the runners and the derby into tutorial conditions and shows, closes
 * or completes hints by them. The handlers subscribed in Init feed ProcessOnboardingTrigger, which
 * works on the one open tutorial or, while a practice runs, counts its successes instead. A
 * practice changes the rules of the match, so its end waits for the play to reset whenever a pitch
 * is under way; safeToExit and endingPracticeMode carry that wait. Apart from this, ShowOnboarding
 * without arguments shows the manager's current item in a popup that pauses the simulation.
 */
#include "game/ui/screens/tutorials/onboarding_panel.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/audio/ui_sound.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/derby/derby_game.h"
#include "game/fielding/fielder.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/states/runner_state_batting.h"
#include "game/save/options.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/prompts/prompt_symbols.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_popups.h"

namespace game {

namespace {

// A pull counts in the update where the axis goes from below this to above it.
constexpr float kTriggerPulled = 0.5f;
constexpr float kHideAfterHalfInningSeconds = 1.0f;
constexpr float kLateOutroSeconds = 1.5f;
constexpr float kReactivationSeconds = 0.5f;
constexpr float kDerbyHintSeconds = 15.0f;
// Bounds how far fireAtBats counts up from AtBat1: the largest offset is 98.
constexpr int kMostCountedAtBats = 99;
constexpr int kPinchHitInning = 7;  // from 0
/// From one line of a Japanese description to the next: a little looser than the font's own lines.
constexpr float kJapaneseLineSpacing = 36.0f;

// Without a match this and MainUserFields are both false, so a tutorial tied to a side is not
// shown there.
bool MainUserBats() {
    return BallGameModel::IsValid() && IsMainUserOn(Match().GetOffenseSide());
}

bool MainUserFields() {
    return BallGameModel::IsValid() && IsMainUserOn(Match().GetDefenseSide());
}

// The strings are names of nodes under MobileButtonHighlightSprites, which ShowItem compares
// exactly. A node renamed on one side only would stay dark, and an empty list turns all of them
// off.
std::vector<std::string_view> HighlightsOf(eControllerDiagram diagram) {
    using enum eControllerDiagram;
    switch (diagram) {
        case Batting:
            return {"button_1", "LStick", "LStick_Up", "LStick_Down", "LStick_Left", "LStick_Right"};
        case BattingCheckSwing:
            return {"button_1"};
        case Bunting:
            return {"button_2", "LStick", "LStick_Left", "LStick_Right"};
        case PinchHitter:
        case SubstitutePitcher:
            return {"b_L2"};
        case FlyBallGrounders:
            return {"LStick", "LStick_Up", "LStick_Down", "button_1"};
        case Pitching:
            return {"button_3", "LStick", "LStick_Left", "LStick_Right", "PitchCircle"};
        case PitchingFast:
            return {"button_3", "LStick", "LStick_Down", "PitchCircle"};
        case PitchingSlow:
            return {"button_3", "LStick", "LStick_Up", "PitchCircle"};
        case PickoffClassic:
        case PickoffModern:
        case Steal:
            return {"b_R2"};
        case AdvanceOneRunner:
        case RetreatOneRunner:
        case ThrowToModern:
        case ThrowToClassic:
            return {"button_4"};
        case AdvanceAllRunners:
        case FielderFakeThrow:
            return {"b_L1"};
        case RetreatAllRunners:
            return {"b_R1"};
        case MoveFielder:
            return {"LStick", "DPad"};
        case FielderFastThrow:
            return {"b_R3", "LRCircle"};
        default:
            return {};
    }
}

// A category without a practice kind gives None, the same value that endPracticeMode sets when no
// practice is on.
eOnboardingType PracticeKindOf(eControlSchemes category) {
    switch (category) {
        case eControlSchemes::Pitching:
            return eOnboardingType::Pitching;
        case eControlSchemes::Batting:
            return eOnboardingType::Batting;
        case eControlSchemes::Running:
            return eOnboardingType::Baserunning;
        default:
            return eOnboardingType::None;
    }
}

}  // namespace

ENGINE_TYPE(OnboardingLetterboxing, engine::Component) {
    ENGINE_FIELD(upperLetterbox);
    ENGINE_FIELD(lowerLetterbox);
}

ENGINE_TYPE(OnboardingPanel, engine::Component) {
    ENGINE_FIELD(OnboardingDataObj);
    ENGINE_FIELD(Title);
    ENGINE_FIELD(Description);
    ENGINE_FIELD(PracticeModeLabel);
    ENGINE_FIELD(PracticeModeButton);
    ENGINE_FIELD(PracticeModeKey);
    ENGINE_FIELD(ExitPracticeModeKey);
    ENGINE_FIELD(MobileButtonHighlightSprites);
}

ENGINE_TYPE(HUD_Tutorial, engine::Component) {
    ENGINE_FIELD(onboardingPanel);
    ENGINE_FIELD(letterbox);
}

void OnboardingLetterboxing::ShowLetterboxing(bool show) const {
    SetShown(upperLetterbox, show);
    SetShown(lowerLetterbox, show);
}

void OnboardingPanel::SetPanelActive(bool isActive) {
    SetShown(Instance(), isActive);
}

// Exchanges one button tag for the other, so "Press [button_1]" becomes "Press [button_2]" and the
// reverse. A text with neither tag comes back as it was.
std::string OnboardingPanel::CorrectStringsForSwitchMapping(const std::string& testString) {
    return engine::Contains(testString, "[button_1]") ? engine::Replace(testString, "[button_1]", "[button_2]")
                                                      : engine::Replace(testString, "[button_2]", "[button_1]");
}

void OnboardingPanel::Init() {
    _animator = GetComponent<engine::Animator>();
    if (OnboardingManager::IsValid()) {
        _subscriptions.Add(OnboardingManager::Instance()->OnInstructionCompleted, this,
                           &OnboardingPanel::HandleInstructionCompleted);
    }
    _subscriptions.Add(DerbyGame::Events().DerbyHitResult, this, &OnboardingPanel::OnDerbyHit);
    _subscriptions.Add(UserRunnerController::OnOrderGiven(), this, &OnboardingPanel::OnRunnerOrder);
    _subscriptions.Add(RunnerStateBatting::OnCheckSwing(), this, &OnboardingPanel::OnBatterCheckSwing);
    // The subscriptions above do not depend on a match, so the panel still hears derby hits,
    // runner orders and check swings without one.
    if (!BallGameModel::IsValid()) {
        return;
    }
    BallGameModel& match = Match();
    _subscriptions.Add(match.OnPlayStarted, this, &OnboardingPanel::OnPlayStarted);
    _subscriptions.Add(match.OnPitch, this, &OnboardingPanel::OnPitch);
    _subscriptions.Add(match.OnBatterSubstitution, this, &OnboardingPanel::OnBatterSubstitution);
    _subscriptions.Add(match.OnPickOffPerformed, this, &OnboardingPanel::OnPickOffPerformed);
    // A pick-off begins a play as a pitch does: the catcher has risen for it, and a practice that ended now would
    // put a new pitcher on the mound who knows nothing of it, so the next pitch would find nobody behind the plate.
    _subscriptions.Add(match.OnPickOffIntent, this, [this](eThrowLocation /*location*/) { safeToExit = false; });
    _subscriptions.Add(match.OnBallThrown, this, &OnboardingPanel::OnBallThrown);
    _subscriptions.Add(match.OnBallHit, this, &OnboardingPanel::OnBallHit);
    _subscriptions.Add(match.OnPlayReset, this, &OnboardingPanel::OnPlayReset);
    _subscriptions.Add(match.OnHalfInningOver, this, &OnboardingPanel::OnHalfInningOver);
    _subscriptions.Add(match.OnGameOver, this, &OnboardingPanel::OnGameOver);
    _subscriptions.Add(match.OnOut, this, &OnboardingPanel::OnOut);
}

// The held device sits in a global object, so it must be released here or the prompts would stay
// with one person's device after the panel is gone.
void OnboardingPanel::OnDestroy() {
    engine::Global<PromptSymbols>().HoldDevice(framework::Device::Invalid);
    ManagerSingleton::OnDestroy();
}

void OnboardingPanel::OnEnable() {
    if (currentTutorial != nullptr) {
        StartRoutine(Reactivate());
    }
    if (engine::TextTable::Get().LanguageName() == "Japanese") {
        Description->SetLinePitch(kJapaneseLineSpacing);
    }
}

// Both conditions are tested after the wait, because within that half second the tutorial may have
// closed or its intro may have begun by another way.
engine::Routine OnboardingPanel::Reactivate() {
    co_await engine::Seconds(kReactivationSeconds);
    if (currentTutorial != nullptr && !IsInState("Intro")) {
        FireTrigger(_animator, "Intro", {"Outro"});
    }
}

bool OnboardingPanel::IsInState(std::string_view state) const {
    return _animator && _animator->CurrentState().IsName(state);
}

// The order of the triggers is their priority: once one of them opens a tutorial, a later one can
// open another only if the first has been closed by then. The condition for runners on base is
// raised whichever side the user plays, while the pitching ones are skipped when he bats.
void OnboardingPanel::OnPlayStarted() {
    if (Match().RunnersOnBase() > 0) {
        ProcessOnboardingTrigger(eTutorialCondition::BatterViewWithRunnerOnBase);
    }
    if (MainUserBats()) {
        OnUserAtBat();
        return;
    }
    ProcessOnboardingTrigger(eTutorialCondition::AtPitch);
    const engine::Ref<Fielder> pitcher = Match().GetFielder(eDefensePosition::ke_Pitcher);
    if (pitcher && pitcher->GetPitcherStaminaState() != Fielder::ePitchingStaminaState::Normal) {
        OnPitcherFatigued();
    }
}

void OnboardingPanel::OnUserAtBat() {
    using enum eTutorialCondition;
    // A runner on third alone does not count: he leads to BatterViewWithout1stOr2nd.
    const bool canSteal =
        Match().IsRunnerAtLocation(eBaseType::ke_FirstBase) || Match().IsRunnerAtLocation(eBaseType::ke_SecondBase);
    ProcessOnboardingTrigger(canSteal ? BatterViewWith1stOr2nd : BatterViewWithout1stOr2nd);
    ProcessOnboardingTrigger(AtBat);
    fireAtBats(atBats);
    if (NeedsPinchHitter()) {
        ProcessOnboardingTrigger(PinchHitterShow);
    }
}

// Decides by two different rules. A batter who is not among the card's pitchers needs replacing
// when his batting position is at or beyond kBatterCount. A pitcher at bat needs it from
// kPinchHitInning on, or earlier if he is tired.
bool OnboardingPanel::NeedsPinchHitter() {
    const std::shared_ptr<BatterEntry> batter = Match().GetCurrentBatterEntry();
    if (!Match().CurrentBatter() || !batter) {
        return false;
    }
    const std::shared_ptr<LineupCard> card = Match().GetOffenseLineup();
    const auto isBatter = [&](const std::shared_ptr<PlayerData>& player) { return player->Id() == batter->PlayerId(); };
    if (std::ranges::none_of(card->AllPitchers(), isBatter)) {
        return card->GetPlayerBatterPosition(batter->PlayerId()) >= LineupCard::kBatterCount;
    }
    // The threshold is a percentage of the full stamina, compared as products so that nothing is
    // divided by MaxStamina. With a threshold of 30 and a maximum of 80, a stamina of 24 is tired
    // (2400 <= 2400) and 25 is not.
    const float tired = PitchCalculator::Instance()->PitchConstants()->TiredPitcherThreshold();
    return Match().Inning() >= kPinchHitInning ||
           batter->GameData()->Stamina() * 100.0f <= tired * batter->GameData()->MaxStamina();
}

// Raises the condition of each at-bat so far, not just the latest: 3 raises AtBat1 and the two
// values after it, and 0 raises none. A tutorial that could not open at its own at-bat thus gets
// another chance later. The conditions must stay consecutive in the enum, since they are reached
// by adding to AtBat1.
void OnboardingPanel::fireAtBats(int atBat) {
    for (int earlier = 0; earlier < std::min(atBat, kMostCountedAtBats); ++earlier) {
        ProcessOnboardingTrigger(static_cast<eTutorialCondition>(engine::ToInt(eTutorialCondition::AtBat1) + earlier));
    }
}

void OnboardingPanel::OnPitch(const PitchData* pitch) {
    // Set before the test for the side, because a pitch thrown to the user must hold back the end
    // of a practice just as his own does.
    safeToExit = false;
    if (!MainUserFields() || pitch == nullptr) {
        return;
    }
    ProcessOnboardingTrigger(eTutorialCondition::BasicPitch);
    if (pitch->Type == PitchSpeedType::Fast) {
        ProcessOnboardingTrigger(eTutorialCondition::FastBall);
    } else if (pitch->Type == PitchSpeedType::Slow) {
        ProcessOnboardingTrigger(eTutorialCondition::DropBall);
    }
    // The flag is independent of the speed, so a fast pitch that carries it raises both FastBall
    // and DropBall.
    if (pitch->DropBall) {
        ProcessOnboardingTrigger(eTutorialCondition::DropBall);
    }
}

void OnboardingPanel::OnBatterSubstitution(bool dueToInjury) {
    if (MainUserBats()) {
        ProcessOnboardingTrigger(eTutorialCondition::BatterReplacementOpened);
    }
}

void OnboardingPanel::OnPickOffPerformed(eThrowLocation location) {
    if (MainUserFields()) {
        ProcessOnboardingTrigger(eTutorialCondition::PickoffAttempted);
    }
}

void OnboardingPanel::OnOut(Runner* runner, eOutType outType, int playOutCount) {
    if (MainUserBats()) {
        ProcessOnboardingTrigger(eTutorialCondition::Out);
    }
}

void OnboardingPanel::OnBallThrown(eThrowLocation location, eThrowType type) {
    // A throw to the cutoff raises two conditions, and the special one goes first so that its
    // tutorial is preferred to the general one for throws.
    if (location == eThrowLocation::ke_Cutoff) {
        ProcessOnboardingTrigger(eTutorialCondition::FastThrow);
    }
    ProcessOnboardingTrigger(eTutorialCondition::ThrowsBall);
}

void OnboardingPanel::OnBallHit(eHitType hitType, eDefensePosition bestCatcher) {
    using enum eTutorialCondition;
    // The sweet spot is the swing's: a bunt off the barrel is good contact too, but it is not what is taught.
    if (Match().HitQuality() == HitQuality::Good && !Match().WasBallBunted()) {
        ProcessOnboardingTrigger(HitSweetSpot);
    }
    const bool isGrounder = hitType == eHitType::SlowGroundBall || hitType == eHitType::FastGroundBall;
    if (isGrounder || hitType == eHitType::FlyBall) {
        ProcessOnboardingTrigger(GrounderOrFly);
    } else if (hitType == eHitType::Bunt) {
        ProcessOnboardingTrigger(Bunted);
    }
    // Runners are looked up at the moment of the hit, not as they stood when the play began.
    if (Match().RunnersOnBase() > 0) {
        ProcessOnboardingTrigger(BallHitRunnnersOnBase);
    }
    // Takes in every hit type other than the two ground balls, so a bunt raises this as well as
    // Bunted.
    if (!isGrounder) {
        ProcessOnboardingTrigger(HitNonGrounder);
    }
    ProcessOnboardingTrigger(BallHit);
    if (Match().IsRunnerAtLocation(eBaseType::ke_SecondBase) || Match().IsRunnerAtLocation(eBaseType::ke_ThirdBase)) {
        ProcessOnboardingTrigger(StartOfPlayRunnerOnSecondOrThird);
    }
    // Relies on the order of eDefensePosition: a value from ke_LeftField upward is taken as the
    // outfield.
    if (bestCatcher >= eDefensePosition::ke_LeftField && MainUserFields()) {
        ProcessOnboardingTrigger(HitOutfield);
    }
}

void OnboardingPanel::OnRunnerOrder(UserRunnerController::eRunnerCommandType order) {
    using enum UserRunnerController::eRunnerCommandType;
    switch (order) {
        case Advance:
            OnPlayerAdvanceCommand();
            break;
        case Return:
            OnPlayerRetreatCommand();
            break;
        case Steal:
            OnPlayerStealCommand();
            break;
        case None:
            break;
    }
}

void OnboardingPanel::OnBallGot(const Fielder& fielder) {
    if (MainUserFields() && !fielder.IsCatcher()) {
        ProcessOnboardingTrigger(fielder.IsOutfielder() ? eTutorialCondition::PlayerFielderGetsBall
                                                        : eTutorialCondition::PlayerInfieldControlsBall);
    }
}

// EndOfPlay is raised while safeToExit still has its value from the play. If that condition is the
// practice's last success, the request is only noted, and the block at the end of this method
// carries it out in the same call.
void OnboardingPanel::OnPlayReset(bool newHalfInning, bool newBatter) {
    ProcessOnboardingTrigger(eTutorialCondition::EndOfPlay);
    safeToExit = true;
    if (newBatter && MainUserBats()) {
        // Counted here, ahead of the next OnPlayStarted, so that OnUserAtBat already sees the new
        // number.
        ++atBats;
        ProcessOnboardingTrigger(eTutorialCondition::NewAtBat);
    }
    // A practice is for the side that the user played: still under way as the half inning ends, it would go on into
    // the next one, where its rules keep the user's own plays from counting and a ball that he hits from ending his
    // turn at bat.
    if (endingPracticeMode || (newHalfInning && currentPracticeMode != nullptr)) {
        EndPracticeNow();
    }
}

// HideLater closes whatever tutorial is open a second later, even one that HalfInningChange has
// just opened. It does not complete it.
void OnboardingPanel::OnHalfInningOver() {
    ProcessOnboardingTrigger(eTutorialCondition::EndOfPlay);
    ProcessOnboardingTrigger(eTutorialCondition::HalfInningChange);
    Match().StartRoutine(HideLater());
    OnboardingDataObj->CompleteShowTutorials();
}

engine::Routine OnboardingPanel::HideLater() {
    co_await engine::Seconds(kHideAfterHalfInningSeconds);
    Hide();
}

// A well hit home run raises both conditions, sweet spot first. The closing condition follows
// after kDerbyHintSeconds, so a tutorial that lists it does not need another hit to go away.
void OnboardingPanel::OnDerbyHit(const DerbyHitInfoData& hit) {
    if (hit.hitQuality == HitQuality::Good) {
        ProcessOnboardingTrigger(eTutorialCondition::HitSweetSpot);
    }
    if (hit.hitResult == HitResult::HomeRun) {
        ProcessOnboardingTrigger(eTutorialCondition::DerbyHomeRun);
        StartLastingRoutine(CloseDerbyHomeRunLater());
    }
}

engine::Routine OnboardingPanel::CloseDerbyHomeRunLater() {
    co_await engine::Seconds(kDerbyHintSeconds);
    ProcessOnboardingTrigger(eTutorialCondition::DerbyHomeRunClose);
}

void OnboardingPanel::ProcessOnboardingTrigger(eTutorialCondition trigger) {
    // A practice takes in all triggers, so meanwhile no tutorial is completed, reset or opened by
    // them. With 3 required successes the third matching trigger asks for the end, and further
    // ones before the play resets are absorbed by RequestPracticeEnd.
    if (currentPracticeMode != nullptr) {
        if (trigger == currentPracticeMode->Condition &&
            ++practiceModeSuccesses >= currentPracticeMode->RequiredSuccesses) {
            RequestPracticeEnd();
        }
        return;
    }
    // Completion is tested before the reset, so a trigger named by both completes the tutorial. A
    // reset closes it without a completed mark.
    if (currentTutorial != nullptr) {
        if (std::ranges::count(currentTutorial->CompleteOn, trigger) > 0) {
            Complete();
        } else if (trigger == currentTutorial->ResetOn) {
            Hide();
        }
    }
    // Runs even after the tutorial above was closed, so one trigger can finish a tutorial and open
    // the next.
    if (CompactTutorial* next = OnboardingDataObj->GetTriggeredTutorial(trigger)) {
        ShowOnboarding(*next);
    }
}

// Needs an open tutorial. The mark is set before Hide, which clears the pointer to it.
void OnboardingPanel::Complete() {
    currentTutorial->SetIsCompleted(true);
    OnboardingManager::SaveProgress();
    Hide();
}

// Keeps a pointer to the item rather than a copy, so the item must stay in place while it is open.
// A refused item leaves before Shown is set and is not counted as seen.
void OnboardingPanel::ShowOnboarding(CompactTutorial& currentItem) {
    const bool isForOffense =
        currentItem.Category == eControlSchemes::Batting || currentItem.Category == eControlSchemes::Running;
    // An item whose ControlScheme is None suits either side and skips the test of who bats or
    // fields.
    const bool fitsRole =
        currentItem.ControlScheme == eFielderControlScheme::None || (isForOffense ? MainUserBats() : MainUserFields());
    if (!fitsRole || Setup().IsMultiplayer() || currentTutorial != nullptr) {
        return;
    }
    currentItem.Shown = true;
    currentTutorial = &currentItem;
    // With two people at the screen, the panel speaks to the one who bats or fields, in the prompts of his device.
    const framework::Device offense = Setup().GetOffenseDevice();
    const framework::Device defense = Setup().GetDefenseDevice();
    if (framework::DeviceExt::IsLocalUser(offense) && framework::DeviceExt::IsLocalUser(defense)) {
        engine::Global<PromptSymbols>().HoldDevice(isForOffense ? offense : defense);
    }
    ShowItem(currentItem, currentItem.PracticeMode.HasPracticeMode && CanPractice());
    FireTrigger(_animator, "Intro", {"Outro"});
}

void OnboardingPanel::ShowItem(const GameplayOnboardingItem& item, bool offersPractice) {
    Title->SetKey(item.Title);
    Description->SetKey(item.MobileDescription);
    SetShown(PracticeModeButton, offersPractice);
    SetShown(PracticeModeLabel, offersPractice);
    SetLabel(PracticeModeLabel, engine::Localize(PracticeModeKey));
    const std::vector<std::string_view> lit = HighlightsOf(item.controllerDiagram);
    // Each highlight is set either way, which also turns off those left on by the previous item.
    for (engine::Node* highlight : MobileButtonHighlightSprites->Children()) {
        SetShown(highlight, std::ranges::count(lit, highlight->Name()) > 0);
    }
}

// Leaves a running practice in force, since only the tutorial is dropped here. The outro can start
// at once from the Intro state. If Intro has been asked for but not yet reached, the outro is put
// off, as the panel would otherwise come in after its tutorial is over.
void OnboardingPanel::Hide() {
    currentTutorial = nullptr;
    engine::Global<PromptSymbols>().HoldDevice(framework::Device::Invalid);
    if (IsInState("Intro")) {
        FireTrigger(_animator, "Outro", {"Intro"});
    } else if (_animator && _animator->GetBool("Intro")) {
        StartLastingRoutine(PlayOutroLater());
    }
}

engine::Routine OnboardingPanel::PlayOutroLater() {
    co_await engine::Seconds(kLateOutroSeconds);
    // A new tutorial may have opened during the wait, and this outro would close it.
    if (currentTutorial == nullptr) {
        FireTrigger(_animator, "Outro");
    }
}

// The inequality demands that exactly one side is played by a local user. Two people at one
// screen, or none, get no practice, because its rules would alter the play of the other person
// too.
bool OnboardingPanel::CanPractice() {
    return BallGameModel::IsValid() && !Setup().IsMultiplayer() &&
           framework::DeviceExt::IsLocalUser(Setup().GetOffenseDevice()) !=
               framework::DeviceExt::IsLocalUser(Setup().GetDefenseDevice());
}

void OnboardingPanel::OnUpdate() {
    if (currentTutorial == nullptr || !currentTutorial->PracticeMode.HasPracticeMode || !CanPractice()) {
        return;
    }
    const float value = InputManagerAbstractionLayer::Instance()->GetAxis(
        InputUtils::GetInputName(InputUtils::eInput::LeftTrigger, MainUserDevice()));
    // The exchange stores the new value in each update that gets here, whatever the outcome. Going
    // from 0.4 to 0.6 acts once, while staying at 0.6 does nothing, so a held trigger does not
    // start and end a practice in turn.
    if (std::exchange(lastTriggerValue, value) >= kTriggerPulled || value <= kTriggerPulled) {
        return;
    }
    if (currentPracticeMode == nullptr) {
        startPracticeMode();
        return;
    }
    // A batter's practice lasts until the next pitch has been played.
    if (MainUserBats()) {
        // With this lowered, the request below only leaves its mark, and the next OnPlayReset ends
        // the practice.
        safeToExit = false;
    }
    RequestPracticeEnd();
}

// Must be called with the same category to lift the rules as to set them, or the match keeps some
// of them. A running practice has the letterbox alone and no rule of the match.
void OnboardingPanel::SetPracticeRules(bool isOn, eControlSchemes category) const {
    if (OnboardingLetterboxing::IsValid()) {
        OnboardingLetterboxing::Instance()->ShowLetterboxing(isOn);
    }
    if (category == eControlSchemes::Batting) {
        Match().SetAlwaysPitchStraight(isOn);
    } else if (category == eControlSchemes::Pitching) {
        Match().SetBatterNoSwing(isOn);
        Match().SetBatterDontMove(isOn);
    }
}

void OnboardingPanel::startPracticeMode() {
    SetLabel(PracticeModeLabel, engine::Localize(ExitPracticeModeKey));
    OnboardingManager::Instance()->SetCurrentOnboardingType(PracticeKindOf(currentTutorial->Category));
    practiceModeSuccesses = 0;
    currentPracticeMode = &currentTutorial->PracticeMode;
    // Copied because the tutorial can close before the practice does, and the category is still
    // needed then to lift the right rules.
    practiceCategory = currentTutorial->Category;
    SetPracticeRules(true, currentTutorial->Category);
}

void OnboardingPanel::RequestPracticeEnd() {
    // A second pull of the trigger or a surplus success during the wait changes nothing. The flag
    // is lowered in EndPracticeNow.
    if (endingPracticeMode) {
        return;
    }
    endingPracticeMode = true;
    // With a pitch under way the end waits for the play's reset, which carries it out before it hands the next play
    // back: ended a frame later, the lineups would come back while the pitcher already sets for the next pitch.
    if (safeToExit) {
        EndPracticeNow();
    }
}

void OnboardingPanel::EndPracticeNow() {
    // A practice whose panel has closed meanwhile, as at the end of a half inning, must still end, or its rules
    // would hold for the rest of the match.
    if (currentTutorial != nullptr || currentPracticeMode != nullptr) {
        // Ending the play can close the tutorial, so its kind is taken first.
        const eControlSchemes category = currentPracticeMode != nullptr ? practiceCategory : currentTutorial->Category;
        // Before its pitch a play has nothing to end: booked now, it would take the coming pitch in with it, and
        // that pitch's foul would never be called.
        if (Match().WasBallPitched()) {
            Match().EndPlay();
        }
        endPracticeMode(category);
    }
    // Lowered even when there was nothing to end, since RequestPracticeEnd would otherwise turn
    // away all later requests.
    endingPracticeMode = false;
}

// Undoes what startPracticeMode set. The tutorial counts as completed however the practice ended,
// whether by enough successes, by the trigger or with the half inning. If it has closed already,
// just the rules and the kind are put back.
void OnboardingPanel::endPracticeMode(eControlSchemes category) {
    SetPracticeRules(false, category);
    Match().SetNoEndHalfInning(false);
    OnboardingManager::Instance()->SetCurrentOnboardingType(eOnboardingType::None);
    currentPracticeMode = nullptr;
    if (currentTutorial != nullptr) {
        Complete();
    }
}

// Does not set currentTutorial, so match triggers neither complete nor close this item, and it
// offers no practice.
void OnboardingPanel::ShowOnboarding() {
    const GameplayOnboardingItem* item = OnboardingManager::Instance()->GetCurrentOnboardingItem();
    if (item == nullptr) {
        return;
    }
    ShowPopup(*item);
    ShowItem(*item, false);
    if (!IsInState("Intro") && !IsInState("Outro")) {
        FireTrigger(_animator, "Intro");
    }
}

// Nothing is subscribed or paused unless the popup exists, because the pause is lifted by the
// popup's closing. The subscription is made before the popup is shown, so that its closing cannot
// be missed.
void OnboardingPanel::ShowPopup(const GameplayOnboardingItem& item) {
    auto* popup = dynamic_cast<FullScreenOnboardingPopupUIView*>(
        App::V().Popup().Instantiate(UIElementID::Popup::eID::GenericOnboarding));
    if (popup == nullptr) {
        return;
    }
    App::M().Popup().Data().View().OnValueChanged.Add(this, &OnboardingPanel::OnPopupViewChanged);
    SetShown(popup, true);
    popup->Init();
    popup->ShowGeneric(item);
    UISound::Play(UISound::SoundType::eHighlight);
    SimulationManager::Instance()->SetPause(true);
}

// Called for each change of the view, so it waits until no popup is open. It then unsubscribes, as
// ShowPopup subscribes afresh each time, and resets the instruction's flag before telling the
// manager. The pause is lifted last, and only if it still holds.
void OnboardingPanel::OnPopupViewChanged(engine::Ref<PopupUIView> view) {
    if (App::M().Popup().open()) {
        return;
    }
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    OnboardingManager::Instance()->completedCurrentInstruction = false;
    OnboardingManager::Instance()->OnInstructionPopupClosed();
    if (SimulationManager::Instance()->IsPaused()) {
        SimulationManager::Instance()->SetPause(false);
    }
}

}  // namespace game
