#pragma once

#include <string>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"

namespace game {

ENGINE_ENUM(AnalyticsCategory, HRDerby, Settings, Extras, BallGame, ExhibitionMode, FranchiseMode, Rosters,
            Substitution, Online);

/// Where the game's analytics go. No service is attached here: actions are only announced, and an event is sent only
/// to an address that has been set. The configuration file can switch both off.
class Analytics {
public:
    /// The settings that hold the collecting server's host and the game's id there.
    static constexpr const char* kHostSetting = "AnalyticsAddress";
    static constexpr const char* kPropertySetting = "AnalyticsProperty";
    static constexpr int m_Version = 1;
    static constexpr float m_TimeOut = 3.0f;

    static engine::Event<const std::string&>& OnAction();
    static void TrackAction(const std::string& action);
    /// Whether the time that the application runs is being counted.
    static bool& IsCollectingLifecycleData();

    static void SendEvent(const std::string& action, AnalyticsCategory category, const std::string& label, int value);

private:
    static engine::Routine SendToAnalytics(std::string request);
};

}  // namespace game
