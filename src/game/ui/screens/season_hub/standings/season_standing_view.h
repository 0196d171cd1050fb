#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

class LeagueStandingData;
class LeagueStandingsRowInfo;
class PopupUIView;
class Season;
class SeasonStandingView;
class UISwipeMonitor;

/// The template's script of the standings: three division tables of one league.
class SeasonStandingVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Idle, Intro, Outro);
    static constexpr float kRowOffset = 36.0f;

    engine::Event<eAnimationList> OnAnimationFinished;

    /// The on-screen league button.
    void ChangeLeague();
    /// A change of language draws the tables again.
    void OnLocalize();
    void OnAnimationCallback(int animationId) override;
    void SetView(SeasonStandingView* view) { _view = view; }

    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(SeasonStandingVariables);
    friend class SeasonStandingView;

    void FillTable(int division, const std::vector<LeagueStandingData>& rows, bool american);

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Picture> LeagueBackground;
    engine::Ref<engine::Label> EastDivisionName;
    engine::Ref<engine::Label> CentralDivisionName;
    engine::Ref<engine::Label> WestDivisionName;
    engine::Ref<LeagueStandingsRowInfo> _eastRowTemplate;
    engine::Ref<LeagueStandingsRowInfo> _centralRowTemplate;
    engine::Ref<LeagueStandingsRowInfo> _westRowTemplate;
    engine::Ref<engine::Node> _ALIndicator;
    engine::Ref<engine::Node> _NLIndicator;
    engine::Ref<UISwipeMonitor> LeagueSwipeMonitor;
    std::vector<engine::Ref<LeagueStandingsRowInfo>> _rows[3];
    engine::Ref<SeasonStandingView> _view;
};

/// The franchise's standings, a league at a time, opened from the hub.
class SeasonStandingView : public UIScreenView {
public:
    std::shared_ptr<Season> CurrentSeason;
    bool ShowAmericanStandings = true;
    /// Where the current swipe over the tables began; 0 when none.
    float LeagueSwipeCache = 0.0f;
    /// Whether the swipes are followed.
    bool InputEnabled = false;

    void ShowStandings(std::shared_ptr<Season> season, bool showAmericanStandings);
    void ToggleLeague();
    void EnableInput(bool enable);
    void PlayIntroAnim();
    void OnLocalize();
    SeasonStandingVariables* Variables() const { return _variables.Get(); }
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    ENGINE_DESCRIBED(SeasonStandingView);

    void OnAnimationFinished(SeasonStandingVariables::eAnimationList clip);
    void OnPopupCurrentViewChanged(PopupUIView* view);
    void OnSwipeStarted(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);
    void OnSwipeEnded(UISwipeMonitor* monitor, int fingerId, engine::Vec2 position);

    engine::Ref<SeasonStandingVariables> _variables;
    /// The league monitor's swipes, while its input is enabled.
    engine::Subscriptions _swipes;
};

/// Answers the standings' events: a league toggled, back to where it was opened from.
class SeasonStandingComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    SeasonStandingComponent();
    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& obj);

    engine::Ref<SeasonStandingView> _view;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class SeasonStandingContext : public MainMenuScreenContext {
public:
    SeasonStandingContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                          eGameFlowContext previousContext);
};

}  // namespace game
