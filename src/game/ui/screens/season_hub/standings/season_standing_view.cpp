/*
 * Draws the three division tables of one league and lets the player flip to the other. Entering
 * the context fetches the view, subscribes to its events and hands it the franchise's season; the
 * view then removes the old rows, generates the standings and fills the tables by copying row
 * templates. The league button and the triggers raise an event that travels through the component
 * back to ToggleLeague, while a swipe redraws directly. Swipes are followed only while
 * InputEnabled is set: the end of the intro and the closing of a popup turn it on, and an opening
 * popup, going back and hiding turn it off.
 */
#include "game/ui/screens/season_hub/standings/season_standing_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/save/game_progress.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/hub_progress.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "game/ui/touch/ui_swipe_monitor.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

const auto kSeasonStandingEntry = GameFlowContextEntry::Of<SeasonStandingContext>(
    eGameFlowContext::eFranchiseSeasonStandingContext, UIScreenID::eSeasonStanding,
    eGameFlowContext::eFranchiseSeasonStandingContext);

// Indexed by division: 0 is East, 1 Central, 2 West. The label array in ShowStandings and the
// template choice in FillTable follow the same order, so a change here has to be made in all three
// places.
constexpr const char* kDivisionNameKeys[] = {"SeasonStandingDivisionNameEast", "SeasonStandingDivisionNameCentral",
                                             "SeasonStandingDivisionNameWest"};

}  // namespace

ENGINE_TYPE(SeasonStandingVariables, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(LeagueBackground);
    ENGINE_FIELD(EastDivisionName);
    ENGINE_FIELD(CentralDivisionName);
    ENGINE_FIELD(WestDivisionName);
    ENGINE_FIELD(_eastRowTemplate);
    ENGINE_FIELD(_centralRowTemplate);
    ENGINE_FIELD(_westRowTemplate);
    ENGINE_FIELD(_ALIndicator);
    ENGINE_FIELD(_NLIndicator);
    ENGINE_FIELD(LeagueSwipeMonitor);
    type.Method("ChangeLeague", &SeasonStandingVariables::ChangeLeague);
    type.Method("OnLocalize", &SeasonStandingVariables::OnLocalize);
}

ENGINE_TYPE(SeasonStandingView, UIScreenView) {}

// The previous context goes unused because the way back is requested as a back transition in
// OnUICallback, not as a jump to a named context.
SeasonStandingContext::SeasonStandingContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                             UIScreenID uiScreenId, eGameFlowContext /*previousContext*/)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<SeasonStandingComponent>();
}

SeasonStandingComponent::SeasonStandingComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

// Before Enter and after Leave there is no view to ask, so the app's primary device answers
// instead.
Device SeasonStandingComponent::GetDevice() {
    return _view ? _view->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr SeasonStandingComponent::Enter(std::uint32_t actionTaskUid) {
    framework::Log::Info("SeasonStandingComponent.Enter");
    _view = UIScreenFactory::Get<SeasonStandingView>(UIScreenID::eSeasonStanding);
    _subscriptions.Add(_view->OnUIScreenViewEvent, this, &SeasonStandingComponent::OnUICallback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    // The first league shown is that of the user's own club. The tables are filled before the
    // intro starts, so they are already drawn when input opens a frame later.
    const std::shared_ptr<Season> season = HubFranchise().CurrentSeason();
    _view->ShowStandings(season, eTeamExtension::GetLeague(season->CurrentUserTeam()) == eLeague::American);
    _view->PlayIntroAnim();
    return DoneTask();
}

framework::GFAsyncTaskPtr SeasonStandingComponent::Leave(std::uint32_t actionTaskUid) {
    framework::Log::Info("SeasonStandingComponent.Leave");
    // The handlers are dropped while the view they were attached to is still referenced. Clearing
    // _view afterwards sends GetDevice to its fallback.
    _subscriptions.Clear();
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    _view = nullptr;
    return DoneTask();
}

void SeasonStandingComponent::OnUICallback(UIEventID eventId, const std::any&) {
    framework::Log::Info("SeasonStandingComponent.OnUICallback eventId: {0}", eventId);
    if (eventId == UIEventID::eChangeLeague && _view) {
        _view->ToggleLeague();
    } else if (eventId == UIEventID::eNavBack && _view) {
        const Device device = _view->PrimaryDevice();
        // Ending the subscription before the request means that a second back press can't reach
        // this handler and ask for another transition.
        _subscriptions.End(_view->OnUIScreenViewEvent);
        ContextMgr().RequestContextBackTransition({}, {}, device);
    }
}

void SeasonStandingVariables::OnCreate() {
    SegmentUIViewManager& segments = App::V().Segment();
    // Both bars are optional: a template without an anchor goes without that bar.
    if (_titleBarAnchor) {
        if (auto* title = segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)) {
            title->Init("SeasonHubStandings", true);
        }
    }
    if (_songBarAnchor) {
        segments.Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
}

void SeasonStandingVariables::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    // The handlers are bound here once, so SetView must have run by now. ResolveAssets does that;
    // without a view the screen gets no back or trigger input.
    if (_view) {
        Input().AddEventReceiver(BACK, _view.Get(), &SeasonStandingView::HandleBackInput);
        Input().AddEventReceiver(TRIGGER_LEFT, _view.Get(), &SeasonStandingView::HandleTriggerInput);
        Input().AddEventReceiver(TRIGGER_RIGHT, _view.Get(), &SeasonStandingView::HandleTriggerInput);
    }
}

void SeasonStandingVariables::ChangeLeague() {
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
    if (_view) {
        // Takes the same road as the triggers: the component hears the event and calls
        // ToggleLeague.
        _view->DispatchEvent(UIEventID::eChangeLeague);
    }
}

void SeasonStandingVariables::OnLocalize() {
    if (_view) {
        _view->OnLocalize();
    }
}

// The id is cast without a range check, so the numbers the animation sends must match
// eAnimationList. The view acts on Intro and Outro and ignores any other value.
void SeasonStandingVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

// Builds one table, with the template itself as row 0 and copies of it for the rest. The division
// must be 0 to 2, since it also indexes _rows, and that list must have been cleared first, as rows
// are appended.
void SeasonStandingVariables::FillTable(int division, const std::vector<LeagueStandingData>& entries, bool american) {
    // Set ahead of the early return, so the league indicators are right even when a division has
    // no entries.
    SetShown(_ALIndicator.Get(), american);
    SetShown(_NLIndicator.Get(), !american);
    LeagueStandingsRowInfo* rowTemplate = (division == 0   ? _eastRowTemplate
                                           : division == 1 ? _centralRowTemplate
                                                           : _westRowTemplate)
                                              .Get();
    std::vector<engine::Ref<LeagueStandingsRowInfo>>& rows = _rows[division];
    if (rowTemplate == nullptr || entries.empty()) {
        return;
    }
    // Done before copying, so the copies are cloned from a template that already has the setting.
    if (auto* navigation = rowTemplate->GetComponent<engine::KeyNavigation>()) {
        navigation->SetStartsSelected(false);
    }
    rows.emplace_back(rowTemplate);
    // The true here is the value of index % 2 == 0 for row 0, which the loop below carries on:
    // false for row 1, true for row 2, and so on.
    rowTemplate->SetData(entries[0], false, true, false);
    const engine::Vec3 origin = rowTemplate->GetNode().LocalPosition();
    for (std::size_t index = 1; index < entries.size(); ++index) {
        engine::Node* copy = engine::Instantiate(rowTemplate->GetNode(), rowTemplate->GetNode().Parent());
        // Rows are placed from the template's position, not from the previous row. With the
        // template at y 100 and kRowOffset 36, the next rows stand at 64, 28 and -8.
        copy->SetLocalPosition({origin.x, origin.y - kRowOffset * static_cast<float>(index), origin.z});
        auto* row = copy->GetComponent<LeagueStandingsRowInfo>();
        row->SetData(entries[index], false, index % 2 == 0, false);
        rows.emplace_back(row);
    }
}

void SeasonStandingView::ResolveAssets() {
    _variables = uiObject->GetComponent<SeasonStandingVariables>();
    if (_variables) {
        // The back reference that lets the template's script raise events on this view and bind
        // its input handlers.
        _variables->SetView(this);
    }
}

void SeasonStandingView::Show() {
    framework::Log::Info("SeasonStandingView.Show");
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
    if (_variables) {
        // Detached again when the outro ends, so the next Show starts without a leftover handler.
        _variables->OnAnimationFinished.Add(this, &SeasonStandingView::OnAnimationFinished);
    }
    // This event belongs to the app's popup model and not to the screen, so Destroy has to detach
    // the view from it.
    App::M().Popup().Data().View().OnValueChanged.Add(this, &SeasonStandingView::OnPopupCurrentViewChanged);
}

// Reports the outro as finished without waiting for a clip. The base class's Hide is called from
// that handler and not from here, after the swipes have been dropped.
void SeasonStandingView::Hide() {
    framework::Log::Info("SeasonStandingView.Hide");
    EnableInput(false);
    OnAnimationFinished(SeasonStandingVariables::eAnimationList::Outro);
}

void SeasonStandingView::Destroy() {
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    _variables = nullptr;
    UIScreenView::Destroy();
}

// Reached through the template's event and also by direct calls from PlayIntroAnim and Hide. Intro
// opens the input; Outro detaches the handler and takes the screen away, even if there are no
// variables.
void SeasonStandingView::OnAnimationFinished(SeasonStandingVariables::eAnimationList clip) {
    using enum SeasonStandingVariables::eAnimationList;
    framework::Log::Info("SeasonStandingView.OnAnimationFinished clip: {0}", clip);
    if (clip == Intro) {
        EnableInput(true);
    } else if (clip == Outro) {
        if (_variables) {
            _variables->OnAnimationFinished.RemoveAll(this);
        }
        UIScreenView::Hide();
        OnLeft();
    }
}

// Plays no clip: it waits one frame and then reports the intro as finished. The view is passed to
// the routine as a parameter, not captured, because a coroutine keeps its parameters across a
// suspension while the captures die with the temporary lambda.
void SeasonStandingView::PlayIntroAnim() {
    framework::Log::Info("SeasonStandingView.PlayIntroAnim");
    // Hosted by the database object, which outlives the screen.
    SimulationDataManager::Instance()->StartRoutine([](engine::Ref<SeasonStandingView> view) -> engine::Routine {
        co_await engine::NextFrame();
        // Tested after the wait, since the screen may have gone during that frame.
        if (view) {
            view->OnAnimationFinished(SeasonStandingVariables::eAnimationList::Intro);
        }
    }(this));
}

// Governs the swipes alone; the back and trigger handlers don't consult InputEnabled.
void SeasonStandingView::EnableInput(bool enable) {
    framework::Log::Info("SeasonStandingView.EnableInput {0} -> {1}", InputEnabled, enable);
    // Keeps a repeated enable from subscribing the swipe handlers twice, which would flip the
    // league twice for one swipe.
    if (enable == InputEnabled) {
        return;
    }
    InputEnabled = enable;
    UISwipeMonitor* monitor = _variables ? _variables->LeagueSwipeMonitor.Get() : nullptr;
    if (monitor == nullptr) {
        return;
    }
    if (enable) {
        _swipes.Add(monitor->OnSwipeStarted, this, &SeasonStandingView::OnSwipeStarted);
        _swipes.Add(monitor->OnSwipeEnded, this, &SeasonStandingView::OnSwipeEnded);
    } else {
        _swipes.Clear();
    }
}

void SeasonStandingView::OnPopupCurrentViewChanged(PopupUIView* view) {
    // A null view means no popup is open any more, so the swipes are followed again.
    EnableInput(view == nullptr);
    if (_variables == nullptr) {
        return;
    }
    // A popup takes the selection for its own buttons and leaves none behind when it goes, and nothing else here
    // gives the league button its selection back. A popup that follows another finds the first one's buttons
    // selected, which are not the screen's, so what was selected before the first is still the one given back.
    const Device device = PrimaryDevice();
    if (view != nullptr) {
        _variables->RememberSelection(device);
    } else {
        _variables->ResetButtonSelection(device);
    }
}

void SeasonStandingView::OnSwipeStarted(UISwipeMonitor*, int, engine::Vec2 position) {
    LeagueSwipeCache = position.x;
}

void SeasonStandingView::OnSwipeEnded(UISwipeMonitor*, int, engine::Vec2 position) {
    // Either way round flips between the two leagues.
    if (position.x != LeagueSwipeCache) {
        ShowStandings(HubFranchise().CurrentSeason(), !ShowAmericanStandings);
    }
    LeagueSwipeCache = 0.0f;
}

void SeasonStandingView::OnLocalize() {
    // Same season and same league: the redraw is needed because the division titles are looked up
    // in the text table as they are drawn.
    ShowStandings(CurrentSeason, ShowAmericanStandings);
}

void SeasonStandingView::ShowStandings(std::shared_ptr<Season> season, bool showAmericanStandings) {
    // Stored before the early return, so a later redraw or toggle works from the latest request
    // even if nothing could be drawn this time.
    CurrentSeason = std::move(season);
    ShowAmericanStandings = showAmericanStandings;
    SeasonStandingVariables* variables = _variables.Get();
    if (variables == nullptr || !CurrentSeason) {
        return;
    }
    for (auto& rows : variables->_rows) {
        // Starts at 1 because row 0 is the template, which belongs to the screen and is needed for
        // the next fill. The copies are destroyed at once so they don't remain beside the new
        // rows.
        for (std::size_t index = 1; index < rows.size(); ++index) {
            if (rows[index]) {
                engine::DestroyNow(&rows[index]->GetNode());
            }
        }
        // Empties the list of its template entry too; FillTable puts it back as row 0.
        rows.clear();
    }
    const std::string prefix = engine::Localize(showAmericanStandings ? "SeasonStandingAmericanDivisionPrefix"
                                                                      : "SeasonStandingNationalDivisionPrefix");
    engine::Label* names[] = {variables->EastDivisionName.Get(), variables->CentralDivisionName.Get(),
                              variables->WestDivisionName.Get()};
    for (int division = 0; division < 3; ++division) {
        SetLabel(names[division], prefix + " " + engine::Localize(kDivisionNameKeys[division]));
    }
    SetPicture(variables->LeagueBackground.Get(),
               ClubLogo(showAmericanStandings ? eTeam::AL_AllStar : eTeam::NL_AllStar));
    const auto standings =
        CurrentSeason->GenerateStandings(showAmericanStandings ? eLeague::American : eLeague::National);
    // Bounded both ways: with fewer than three divisions the remaining tables are not filled, and
    // divisions past the third are ignored.
    for (int division = 0; division < 3 && division < static_cast<int>(standings.size()); ++division) {
        const auto& entries = standings[static_cast<std::size_t>(division)];
        int leaders = 0;
        for (const StandingsEntry& entry : entries) {
            // Counts the clubs level at the top in a pass of its own, because every row is given
            // the total. Games behind of 0, 0 and 1.5 make two leaders, and all three rows receive
            // 2.
            leaders += entry.GamesBehindDivision() == 0.0f ? 1 : 0;
        }
        std::vector<LeagueStandingData> rows;
        for (const StandingsEntry& entry : entries) {
            rows.emplace_back(entry, leaders);
        }
        variables->FillTable(division, rows, showAmericanStandings);
    }
}

void SeasonStandingView::ToggleLeague() {
    ShowStandings(CurrentSeason, !ShowAmericanStandings);
}

bool SeasonStandingView::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // Acts on the press alone, so the release doesn't go back a second time, and ignores devices
    // other than the primary one.
    if (state != UIInputState::DOWN || device != PrimaryDevice()) {
        return false;
    }
    // Stops the swipes first, so the league can't be flipped by a swipe while the screen is on its
    // way out.
    EnableInput(false);
    OnBackSelected(this, true);
    return true;
}

bool SeasonStandingView::HandleTriggerInput(UIElement*, Device device, UIInputType type, UIInputState state) {
    // The tables wait under the question about a lost controller.
    if (state != UIInputState::DOWN || device != PrimaryDevice() ||
        App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    // With just two leagues both triggers lead to the same flip; only the sound tells left from
    // right.
    UISound::Play(UISound::SoundType::eSelect,
                  type == UIInputType::TRIGGER_LEFT ? UISound::SoundEvent::eDecrease : UISound::SoundEvent::eIncrease);
    DispatchEvent(UIEventID::eChangeLeague, device);
    return true;
}

}  // namespace game
