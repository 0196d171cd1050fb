/*
 * Reports user actions in two separate ways, both silent unless the global data is valid and its
 * configuration leaves analytics on. TrackAction raises an event for listeners inside the game.
 * SendEvent builds an HTTP request and starts a routine on the global data object that waits for
 * it over several frames.
 */
#include "game/platform/analytics/analytics.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time/clocks.h"
#include "engine/net/http_request.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/global_data_events.h"
#include "game/match/presentation.h"
#include "game/platform/main_user.h"

namespace game {

namespace {

struct AnalyticsState {
    engine::Event<const std::string&> onAction;
    bool isCollectingLifecycleData = false;
};

bool IsAnalyticsOn() {
    return GlobalData::IsValid() && !GlobalData::Instance()->CheckConfigDisableAnalytics();
}

/// The lifecycle data is collected while the global data is active.
void FollowTheGlobalData(bool active) {
    Analytics::IsCollectingLifecycleData() = active;
}

// The comma expression subscribes the handler during static initialisation and then yields true;
// the constant exists only to make that happen.
[[maybe_unused]] const bool kFollowsTheGlobalData = (OnGlobalDataActive().Add(&FollowTheGlobalData), true);

}  // namespace

engine::Event<const std::string&>& Analytics::OnAction() {
    return engine::Global<AnalyticsState>().onAction;
}

bool& Analytics::IsCollectingLifecycleData() {
    return engine::Global<AnalyticsState>().isCollectingLifecycleData;
}

void Analytics::TrackAction(const std::string& action) {
    if (IsAnalyticsOn()) {
        OnAction().Raise(action);
    }
}

void Analytics::SendEvent(const std::string& action, AnalyticsCategory category, const std::string& label, int value) {
    const engine::Settings& settings = engine::Global<engine::Settings>();
    const std::string host = settings.GetString(kHostSetting);
    // Checked before the user, so that a game with analytics off or no host set logs no error
    // about a missing user.
    if (!IsAnalyticsOn() || host.empty()) {
        return;
    }
    if (CurrentMainUser() == nullptr) {
        if (!Presentation::IsReturningToStart()) {
            engine::LogError("Analytics: Error retrieving user to for Analytics.");
        }
        return;
    }
    // Free text is escaped so that a character such as & in a label cannot start a new query
    // parameter.
    GlobalData::Instance()->StartRoutine(
        SendToAnalytics(fmt::format("http://{}/collect?v={}&tid={}&t=event&cid=555&ec={}&ea={}&el={}&ev={}", host,
                                    m_Version, engine::EscapeUrl(settings.GetString(kPropertySetting)), category,
                                    engine::EscapeUrl(action), engine::EscapeUrl(label), value)));
}

// Taking the string by value keeps it in the coroutine's frame after the caller's temporary is
// gone.
engine::Routine Analytics::SendToAnalytics(std::string request) {
    const auto transfer = engine::HttpRequest::Get(request);
    // Polls once per frame until the transfer finishes or m_TimeOut of real time has passed. The
    // outcome is not reported, so a failed request passes unnoticed.
    for (float waited = 0.0f; !transfer->Poll() && waited < m_TimeOut; waited += engine::Time::RealDelta()) {
        co_await engine::NextFrame();
    }
}

}  // namespace game
