/*
 * Shows the loading screens: a boot panel, a chart of controls, or tips that change on a timer.
 * LoadingView::Show clears what was left from before, picks one of the three and puts an icon on
 * the shared overlay, which Hide and Destroy take down. Tips and charts are chosen from one global
 * LoadingScreenMemory, so the choice carries on from screen to screen. Two small parts stand
 * apart: one recolours a segment, the other animates dots on a label.
 */
#include "game/ui/screens/loading/loading_view.h"

#include <algorithm>
#include <numeric>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/text/unicode.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/overlay/independant_menu_view.h"

namespace game {

namespace {

constexpr const char* kLoadingViewIconId = "LOADING_VIEW_LOADING_ICON_TASK_ID";
constexpr std::array kExcludedTips = {0, 10, 18, 19, 21};
constexpr float kSecondsPerDot = 0.25f;
constexpr std::size_t kMostDots = 3;

/// Successive loading screens go on where the last one stopped.
struct LoadingScreenMemory {
    std::array<int, LoadingVariables::kNumTips> tips{};
    // Starts at the end so that the first call to TakeNextTip shuffles; the zeros in tips are not
    // read before that.
    std::size_t nextTip = LoadingVariables::kNumTips;
    bool hasShownHomeChart = false;
    bool hasShownAwayChart = false;
};

// Deals tips like cards: no number comes back until all 20 have been dealt, and then they are
// shuffled anew. If the next number is 10, it is used up and the one after it is tried. The loop
// ends because each shuffle holds numbers outside kExcludedTips.
int TakeNextTip() {
    LoadingScreenMemory& memory = engine::Global<LoadingScreenMemory>();
    for (;;) {
        if (memory.nextTip >= memory.tips.size()) {
            LoadingVariables::RandomizeTips();
        }
        if (const int tip = memory.tips[memory.nextTip++]; std::ranges::count(kExcludedTips, tip) == 0) {
            return tip;
        }
    }
}

bool IsMainUsersSide(TeamSide side) {
    const GameSetup& setup = GameSetup::Current();
    return setup.GetUser(TeamSide::Away) && setup.GetUser(side).get() == Session::Current().MainUser();
}

/// A new match starts at the top of the first: the visitors bat and the home side fields. A continued one starts in the
/// half-inning that was saved.
bool BatsFirst(TeamSide side) {
    const GameSetup& setup = GameSetup::Current();
    if (setup.IsContinuingGameInProgress()) {
        const std::shared_ptr<GameInProgress> saved =
            Session::Current().MainUser()->GameProgress()->ActiveGameInProgress();
        if (saved && saved->InningInfo.CurrentInningSide != eInningSide::None) {
            // In a saved bottom half the home side gives false == false and so bats, while the
            // away side gives false == true and so fields. With no saved game, or with None as its
            // half, the rule for a new match below applies.
            return (saved->InningInfo.CurrentInningSide == eInningSide::Top) == (side == TeamSide::Away);
        }
    }
    return side == TeamSide::Away;
}

LoadingView::Controls FirstControls(TeamSide side) {
    return BatsFirst(side) ? LoadingView::Controls::eBatting : LoadingView::Controls::ePitching;
}

/// A user's first match on each side shows him what he will do first.
std::optional<LoadingView::Controls> ChooseControlChart() {
    LoadingScreenMemory& memory = engine::Global<LoadingScreenMemory>();
    // The side is tested before the flag is exchanged, so a first chart is used up only when the
    // main user plays that side.
    if (IsMainUsersSide(TeamSide::Home) && !std::exchange(memory.hasShownHomeChart, true)) {
        return FirstControls(TeamSide::Home);
    }
    if (IsMainUsersSide(TeamSide::Away) && !std::exchange(memory.hasShownAwayChart, true)) {
        return FirstControls(TeamSide::Away);
    }
    engine::RandomStream& random = engine::CosmeticRandom();
    if (random.Chance(LoadingView::kAltLoadScreenChance)) {
        return static_cast<LoadingView::Controls>(random.Range(0, engine::ToInt(LoadingView::Controls::Count)));
    }
    return std::nullopt;
}

// The icon sits on the overlay and not on this screen, so it would stay up if a way out of the
// screen did not call this. The overlay itself may be null.
void HideLoadingViewIcon() {
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->HideLoadingIcon(kLoadingViewIconId);
    }
}

}  // namespace

ENGINE_TYPE(LoadingVariables, engine::Component) {
    ENGINE_FIELD(InitPanel);
    ENGINE_FIELD(LogoPanel);
    ENGINE_FIELD(ControllerTipPanel);
    ENGINE_FIELD(TipPanel);
    ENGINE_FIELD(ControlCharts);
    ENGINE_FIELD(TipsTextTitle);
    ENGINE_FIELD(TipsText);
    ENGINE_FIELD(TipsRotationTime);
}

ENGINE_TYPE(LoadingView, UIScreenView) {}

ENGINE_TYPE(LoadingDataSegment, SegmentUIView) {}

ENGINE_TYPE(LoadingDotDotDot, engine::Component) {}

void LoadingVariables::ShowTips() {
    TipPanel->SetActive(true);
    _showTips = true;
    SetNextTipsText();
    _nextActionTime = engine::Time::Real() + TipsRotationTime;
}

void LoadingVariables::OnUpdate() {
    if (_showTips && engine::Time::Real() > _nextActionTime) {
        // Counted from the time that was due and not from now, so late frames do not stretch the
        // rhythm: with 5 seconds a tip and a start at 100, changes fall due at 105, 110 and 115.
        _nextActionTime += TipsRotationTime;
        SetNextTipsText();
    }
}

void LoadingVariables::SetNextTipsText() {
    const int tip = TakeNextTip();
    TipsTextTitle->SetText(engine::ToUpper(GetLocalizedTipsTitle(tip)));
    TipsText->SetText(GetLocalizedTipsBody(tip));
}

void LoadingVariables::RandomizeTips() {
    LoadingScreenMemory& memory = engine::Global<LoadingScreenMemory>();
    std::iota(memory.tips.begin(), memory.tips.end(), 0);
    engine::CosmeticRandom().Shuffle(memory.tips);
    memory.nextTip = 0;
}

std::string LoadingVariables::GetLocalizedTipsTitle(int index) {
    return engine::Localize(fmt::format("LoadingScreenTipHead{}", index));
}

std::string LoadingVariables::GetLocalizedTipsBody(int index) {
    return engine::Localize(fmt::format("LoadingScreenTipBody{}", index));
}

void LoadingView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<LoadingVariables>();
}

void LoadingView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(false);
    OnEntered();

    // Has to come before a panel is chosen, since one from an earlier showing may still be active,
    // and before the icon is shown below, since it takes the icon down too.
    HidePanels();
    if (screenId == UIScreenID::eInitialLoading) {
        _menuVariables->InitPanel->SetActive(true);
    } else if (const auto chart = screenId == UIScreenID::eLoading ? ChooseControlChart() : std::nullopt) {
        ShowChart(*chart);
    } else {
        ShowTips();
    }
    App::V().IndependentMV()->ShowLoadingIcon(kLoadingViewIconId, IndependantMenuView::LoadingIconStatus::LOADING);
}

void LoadingView::HidePanels() const {
    const LoadingVariables& parts = *_menuVariables;
    for (engine::Node* panel : {parts.InitPanel, parts.LogoPanel, parts.ControllerTipPanel, parts.TipPanel}) {
        panel->SetActive(false);
    }
    for (engine::Node* chart : parts.ControlCharts) {
        chart->SetActive(false);
    }
    HideLoadingViewIcon();
}

void LoadingView::ShowTips() const {
    _menuVariables->LogoPanel->SetActive(true);
    _menuVariables->ShowTips();
}

void LoadingView::ShowChart(Controls controls) const {
    _menuVariables->ControllerTipPanel->SetActive(true);
    _menuVariables->ControlCharts.at(static_cast<std::size_t>(controls))->SetActive(true);
}

void LoadingView::Hide() {
    HideLoadingViewIcon();
    UIScreenView::Hide();
    OnLeft();
}

void LoadingView::Destroy() {
    HideLoadingViewIcon();
    _menuVariables = nullptr;
    UIScreenView::Destroy();
}

void LoadingView::SetGamerTag() {
    const GameSetup& setup = GameSetup::Current();
    if (setup.IsMultiplayer()) {
        // Only the host of a friendly match sends his name as Player1. A guest, and a host in any
        // other mode, sends it as Player2; outside multiplayer nothing is sent.
        const bool isFriendlyHost = setup.GameMode() == eGameMode::Friendly && MultiplayerManager::IsHost();
        MultiplayerManager::SendRPC("RPC_Loading_SetOpponentGamerTag",
                                    isFriendlyHost ? PlayingUser::Player1 : PlayingUser::Player2,
                                    MenuComponent::GetMainUserName());
    }
}

void LoadingDataSegment::ChangeColorTheme(MatchTeamColor::UIColorSource newSource) const {
    for (MatchTeamColor* color : GetComponentsInChildren<MatchTeamColor>(true)) {
        color->colorSource = newSource;
        color->UpdateColor();
    }
}

void LoadingDotDotDot::OnEnable() {
    // Enabling the component again must not leave an earlier count running, or two routines would
    // write to the same label.
    StopAllRoutines();
    StartRoutine(CountDots());
}

// Shows 0, 1, 2 and 3 dots and then none again, as the remainder by 4 turns 4 into 0. One round
// takes 4 times 0.25, or 1 second, of real time, and the loop has no end of its own.
engine::Routine LoadingDotDotDot::CountDots() {
    const engine::Ref<engine::Label> label = GetComponent<engine::Label>();
    for (std::size_t dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
        label->SetText(std::string(dots, '.'));
        co_await engine::RealSeconds(kSecondsPerDot);
    }
}

}  // namespace game
