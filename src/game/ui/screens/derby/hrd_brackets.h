#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "game/audio/ui_sound.h"
#include "game/derby/derby_results.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/screens/derby/derby_ui.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

class DerbyData;
class HRD_BracketSetupPlayerSlotView;
class PromptManager;
class TitleBarView;

/// The derby's bracket between turns: every contestant's turn with its home runs and longest drive, the winners moving
/// on, and the results of the computer's turns played out one after another.
class HRD_BracketsVariables : public UIElement,
                              public IDerbyUIInitializedCallback,
                              public IDerbySimulatedResultsReceiver {
public:
    ENGINE_NESTED_ENUM(AnimationPlayType, TransitionInto, SnapInto, NoAnimation);

    static constexpr std::string_view kUpdateSound = "sfx_ui_score_update";
    static constexpr std::string_view kCongratulationSound = "sfx_ui_achievement";

    /// One place of the bracket.
    struct bracketUnit {
        engine::Ref<HRD_BracketSetupPlayerSlotView> slot;
        std::optional<bool> pendingWinner;
        /// Drawn while its turn had been batted and its match was still open, so it learns the outcome from the derby
        /// once the match is decided: the first batter of the match that was under way as the bracket came up.
        bool awaitsOutcome = false;
        int roundNum = 0;
        int matchNum = 0;
        int turnNum = 0;

        void SetRoundMatchTurn(int round, int match, int turn);
        int Key() const { return roundNum * 100 + matchNum * 10 + turnNum; }
        void Play(std::string_view state) const;
    };

    void SetInitializationCompleteCallback(std::function<void()> callback) override;
    void ResetPrompt() override;
    void AnimateSimulatedResults(const std::vector<DerbyTurnResult>& results) override;
    using UIElement::Init;
    void Init(AnimationPlayType playType);
    void UpdateTitleBar();
    bool HandleSelectReceived(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBackReceived(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionTwoReceived(UIElement* element, Device device, UIInputType type, UIInputState state);

    /// Where a match's winner goes next: the next round's cell, or the winner's place after the final.
    bracketUnit* GetFollowingBracket(const bracketUnit& cell, int turnsPerMatch);
    const std::vector<bracketUnit>& Cells() const { return _cells; }
    bracketUnit* Winner() { return _cells.empty() ? nullptr : &_cells.back(); }

    void OnCreate() override;
    void OnStart() override;

    /// How long the brackets wait before they show the results of the rounds that nobody plays.
    float timeToWaitForSimulatedResults = 1.0f;

private:
    ENGINE_DESCRIBED(HRD_BracketsVariables);

    void SetResultsForRounds(int rounds, AnimationPlayType playType);
    void SetTeamResults(const std::optional<DerbyTurnResult>& result, bracketUnit& cell, AnimationPlayType playType,
                        bool dontShowWinner, bool dontShowNumericalResults);
    void SetTeamResultsStatic(const std::optional<DerbyTurnResult>& result, bracketUnit& cell,
                              AnimationPlayType playType, bool dontShowWinner, bool dontShowNumericalResults);
    void PutTheRightResultInTheRightBracket(const DerbyTurnResult& result);
    void SetBracketEmpty(bracketUnit& cell);
    void UpdateSelf(bracketUnit& cell, AnimationPlayType playType, bool dontShowWinner, bool dontShowNumericalResults);
    void UpdatePreviousWinnerLoser(const bracketUnit& cell, int turnsPerRound);
    void Register(bracketUnit& cell, int round, int match, int turn);
    /// The back key's hint shows while the bracket has been opened from the pause menu.
    void ShowBackPrompt();
    void Close(UISound::SoundType sound);
    bracketUnit* Find(int round, int match, int turn);
    engine::Routine AnimateResults(std::vector<DerbyTurnResult> results);
    static engine::Routine Whoosh();

    std::vector<engine::Ref<engine::Node>> anchors;
    engine::Ref<engine::Animator> bracketLayoutAnimator;
    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Label> winnerLabel;
    engine::Ref<PromptManager> promptManager;
    engine::Ref<TitleBarView> _titleBar;

    std::shared_ptr<DerbyData> settings;
    /// The fourteen places of the turns, then the winner's.
    std::vector<bracketUnit> _cells;
    std::map<int, size_t> brackets;
    std::vector<size_t> bracketUnits;
    std::function<void()> OnInitCompleteCallback;
    int turnNumAtStart = 0;
    bool startFinished = false;
    engine::RoutineHandle _animation;
};

}  // namespace game
