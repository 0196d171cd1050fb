#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/at_bat.h"
#include "game/save/options.h"
#include "game/season/franchise/franchise.h"

namespace game {

ENGINE_ENUM(eOnboardingType, Batting, Baserunning, Pitching, ManageRosters, FranchiseMode, HomeRunDerby, None);
ENGINE_ENUM(eAiCondition, Never, Always, OnlyAfterCorrectInstruction, Invalid);
ENGINE_ENUM(eBattingInstruction, MoveBatter, Swing, CheckSwing, Bunt, DropPitches, ControlElevation, ControlPower,
            ContactQuality, SwingTiming, BatterSubstitution, PinchHitterBonus, HandednessBonus);
ENGINE_ENUM(eBaserunningInstruction, Steal, AdvanceOne, AdvanceAll, RetreatOne, RetreatAll, OverrideTagUp);
ENGINE_ENUM(ePitchingInstruction, MovePitcher, ThrowNormal, MovePitch, ThrowFastball, ThrowSlowPitch, PickoffThrow,
            PitcherStamina, PitcherSubstitution, CatchFlyBall, ThrowToCutoff, FieldGrounder, ThrowToBase,
            ControlOptions, FastThrowFielding, PumpFake, FlyBallIndicator, ThrowToFirst, ThrowToSecond, ThrowToThird,
            ThrowToHome);
ENGINE_ENUM(eManageRostersInstruction, NonInteractive, NonInteractiveWithoutCircle, StartSwapPlayer, StartSwapPosition,
            FinishSwapPlayer, FinishSwapPosition, LineupTypeChanged, LineupTypeLHnoDH, LineupTypeLHwDH,
            LineupTypeRHnoDH, LineupTypeRHwDH, LineupTypeRotation, FlipAttributesCard, CreateEmptySlot, MoveEmptySlot,
            FillEmptySlot, MovePitcher);
ENGINE_ENUM(eUIOnboardingType, ManageRosters, Franchise, HomeRunDerby, Baserunning, None);
ENGINE_ENUM(eMappingCondition, Normal, Switch);
ENGINE_ENUM(eControllerDiagram, NoHighlights, Batting = 10, BattingCheckSwing, Bunting, PinchHitter, FlyBallGrounders,
            Pitching = 100, PitchingFast, PitchingSlow, SubstitutePitcher, PickoffClassic, PickoffModern,
            AdvanceOneRunner = 200, RetreatOneRunner, AdvanceAllRunners, RetreatAllRunners, Steal, MoveFielder = 300,
            ThrowToModern, ThrowToClassic, FielderFastThrow, FielderFakeThrow);
ENGINE_ENUM(eTutorialCondition, HitNonGrounder, BatterViewWithRunnerOnBase, BallHitRunnnersOnBase,
            StartOfPlayRunnerOnSecondOrThird, PlayerSteals, PlayerAdvances, PlayerRetreats, BallHit, EndOfPlay, AtBat,
            Out, CheckSwing, BatterReplacementOpened, AtPitch, FastBall, DropBall, PickoffAttempted, PitcherIsFatigued,
            PitcherReplacementOpened, HitOutfield, PlayerFielderGetsBall, PlayerInfieldControlsBall, FakeThrow,
            ThrowsBall, HalfInningChange, FastThrow, DerbyHomeRun, DerbyHomeRunClose, HitSweetSpot, Bunted,
            GrounderOrFly, BasicPitch, BuntAttempt, NewAtBat, AtBat1 = 101, AtBat2, AtBat3, AtBat4, AtBat5, AtBat6,
            AtBat7, AtBat8, AtBat9, AtBat10, BatterViewWith1stOr2nd = 200, BatterViewWithout1stOr2nd, PinchHitterShow);
ENGINE_ENUM(ePopupTutorialCondition, FranchiseChooseTeamMenu, FranchiseHub, FranchiseHubIncompleteRoster,
            RetiredPlayersSelected, DerbyHub, PostseasonChooseTeamMenu);
ENGINE_ENUM(eControlSchemes, Pitching, Batting, Fielding, Running, Count);

/// What every tutorial has. The texts are keys, and the title is also its name in the user's list of completed ones.
struct GameplayOnboardingItem {
    ENGINE_DESCRIBED(GameplayOnboardingItem);

    bool IsCompleted() const;
    void SetIsCompleted(bool isCompleted) const;

    std::string Title;
    std::string Description;
    std::string ShortDescription;
    std::string MobileDescription;
    UILocalization::LocalizedMessage CongratulatoryMessage = UILocalization::LocalizedMessage::CongratulatoryMessage1;
    eControlSchemes Category = eControlSchemes::Pitching;
    /// The parts of the controller picture that light up while the item is shown.
    eControllerDiagram controllerDiagram = eControllerDiagram::NoHighlights;
    eMappingCondition mapCondition = eMappingCondition::Normal;
};

struct BattingItem : GameplayOnboardingItem {
    ENGINE_DESCRIBED(BattingItem);

    eBattingInstruction instruction{};
};

struct BaserunningItem : GameplayOnboardingItem {
    ENGINE_DESCRIBED(BaserunningItem);

    eBaserunningInstruction instruction{};
};

struct PitchingFieldingItem : GameplayOnboardingItem {
    ENGINE_DESCRIBED(PitchingFieldingItem);

    ePitchingInstruction instruction{};
    /// The computer batter's hits leave at the two angles below.
    bool forceBatterHitAngles = false;
    /// The launch angle forced on the computer batter's hits, in degrees.
    float batterVerticalAngle = 0.0f;
    /// The spray angle forced on the computer batter's hits, in degrees.
    float batterHorizontalAngle = 0.0f;
    /// Where the computer batter's swing timing is forced between its earliest and latest roll, from 0 to 1.
    float batterHitTimingRatio = 0.0f;
    eAiCondition forceBatterHitTiming = eAiCondition::Never;
};

struct PracticeMode {
    ENGINE_DESCRIBED(PracticeMode);

    /// The tutorial offers a practice that counts successes.
    bool HasPracticeMode = false;
    /// What counts as one success.
    eTutorialCondition Condition{};
    /// How many times the practice's condition must happen before the practice ends.
    int RequiredSuccesses = 0;
};

/// A hint beside the running play.
struct CompactTutorial : GameplayOnboardingItem {
    ENGINE_DESCRIBED(CompactTutorial);

    eFielderControlScheme ControlScheme = eFielderControlScheme::Both;
    /// The moment of play that opens the tutorial.
    eTutorialCondition ShowOn{};
    std::vector<eTutorialCondition> CompleteOn;
    /// Takes it down without completing it.
    eTutorialCondition ResetOn{};
    game::PracticeMode PracticeMode;
    /// Only a tutorial with this set is ever chosen.
    bool MobileSupport = true;
    /// One of these tutorials must have been completed.
    std::vector<int> PreReqIndexs;
    bool Shown = false;
};

struct PopupTutorial : GameplayOnboardingItem {
    ENGINE_DESCRIBED(PopupTutorial);

    ePopupTutorialCondition ShowOn{};
};

struct UIOnboardingItem {
    ENGINE_DESCRIBED(UIOnboardingItem);

    eManageRostersInstruction instructionType{};
    engine::Vec2 highlightPosition{};
    engine::Vec2 textBoxPosition{};
    std::string title;
    std::string description;
    std::string descriptionMobile;
    eMappingCondition mapCondition = eMappingCondition::Normal;
};

struct UIOnboardingTutorial {
    ENGINE_DESCRIBED(UIOnboardingTutorial);

    eUIOnboardingType screen = eUIOnboardingType::None;
    std::vector<UIOnboardingItem> instructions;
};

/// All tutorials: tutorials/onboarding_data.json.
class OnboardingData : public engine::Asset {
public:
    // Null when there is none.
    const UIOnboardingTutorial* GetTutorial(eUIOnboardingType type) const;
    CompactTutorial* GetTriggeredTutorial(eTutorialCondition activationCriteria);
    const PopupTutorial* GetTriggeredPopupTutorial(ePopupTutorialCondition activationCriteria) const;

    /// Completes every compact tutorial that has been shown, and saves.
    void CompleteShowTutorials() const;

    /// The wait before the match shows an instruction's congratulation.
    float delayBeforeGoodJobText = 0.0f;
    std::string CongratulatoryMessage1;
    std::string CongratulatoryMessage2;
    std::string CongratulatoryMessage3;
    std::string CongratulatoryMessage4;
    std::vector<BattingItem> battingInstructions;
    std::vector<BaserunningItem> baserunningInstructions;
    /// The first that fits is shown.
    std::vector<CompactTutorial> compactTutorials;
    std::vector<PopupTutorial> popupTutorials;
    std::vector<PitchingFieldingItem> pitchingFieldingInstructions;
    std::vector<UIOnboardingTutorial> uITutorials;

private:
    ENGINE_DESCRIBED(OnboardingData);

    bool HasPrerequisite(const CompactTutorial& tutorial) const;
};

}  // namespace game
