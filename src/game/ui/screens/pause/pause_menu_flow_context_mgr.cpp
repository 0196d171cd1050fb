/*
 * Registers the uids of the pause flow and builds the screen context for whichever one is
 * requested. The constructor walks the enum, while CreateContext needs a case for each value, so a
 * new screen takes both an enumerator and a case. With the enumerator alone, the uid is registered
 * but its request logs an error and yields null.
 */
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"

#include "engine/core/data/enum.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_types.h"
#include "framework/core/log.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/controls/controls_context.h"
#include "game/ui/screens/pause/pause_menu_context.h"
#include "game/ui/screens/post_game/post_game_stats_context.h"
#include "game/ui/screens/settings/settings_context.h"
#include "game/ui/screens/substitutions/full_substitutions_context.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/screens/substitutions/substitution_contexts.h"

namespace game {

namespace {

// Puts the contexts on the pause menu's layer. The extra arguments are taken by value and passed
// on after the task manager, the layer and the screen, so a context's constructor must accept them
// in that order.
template <class Context, class... Args>
std::unique_ptr<framework::GFContext> MakePauseContext(framework::GFAsyncTaskMgr& tasks, UIScreenID screen,
                                                       Args... args) {
    return std::make_unique<Context>(tasks, UITags::kPauseMenuLayer, screen, args...);
}

}  // namespace

PauseMenuFlowContextMgr::PauseMenuFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    for (const ContextUid uid : engine::EnumValues<ContextUid>()) {
        RegisterContextUid(uid);
    }
}

std::unique_ptr<framework::GFContext> PauseMenuFlowContextMgr::CreateContext(framework::GFId uid) {
    using enum ContextUid;
    // Turns a uid into a kind by its distance from the first of its group.
    // eSubFielderSelectContext is 4 and its group starts at 2, which gives 2;
    // eInjuryFielderNotificationContext is 8 and its group starts at 6, which gives 2 as well.
    // This holds only while both groups and PlayerSubtitutionType keep the same order.
    const auto kindFrom = [uid](ContextUid first) {
        return static_cast<PlayerSubtitutionType>(static_cast<int>(uid.Value()) - engine::ToInt(first));
    };
    switch (static_cast<ContextUid>(uid)) {
        case ePauseMenuContext:
            return MakePauseContext<PauseMenuContext>(AsyncTaskMgr(), UIScreenID::ePauseMenu);
        case ePitcherSelectContext:
        case eBatterSelectContext:
        case eSubFielderSelectContext:
        case eSubRunnerSelectContext:
            return MakePauseContext<PlayerSubstitutionContext>(AsyncTaskMgr(), UIScreenID::ePlayerSubstitution,
                                                               kindFrom(ePitcherSelectContext));
        case eInjuryPitcherNotificationContext:
        case eInjuryBatterNotificationContext:
        case eInjuryFielderNotificationContext:
        case eInjuryRunnerNotificationContext:
            return MakePauseContext<InGameInjuryNotificatonContext>(
                AsyncTaskMgr(), UIScreenID::eInGameInjuryNotification, kindFrom(eInjuryPitcherNotificationContext));
        // This case and the next build the same screen and differ in the uid they hand it: that of
        // the pause menu, 1, or that of the pitcher list, 2.
        case eFullSubstitutionsFromPauseMenuContext:
            return MakePauseContext<FullSubstitutionsContext>(AsyncTaskMgr(), UIScreenID::eFullSubstitutions,
                                                              framework::GFId(ePauseMenuContext));
        case eFullSubstitutionsFromQuickSubsContext:
            return MakePauseContext<FullSubstitutionsContext>(AsyncTaskMgr(), UIScreenID::eFullSubstitutions,
                                                              framework::GFId(ePitcherSelectContext));
        case eControlsInGameContext:
            return MakePauseContext<ControlsInGameContext>(AsyncTaskMgr(), UIScreenID::eControls);
        case eSettingsInGameContext:
            return MakePauseContext<SettingsInGameContext>(AsyncTaskMgr(), UIScreenID::eSettings,
                                                           SettingsType::MainMenuSettings);
        case eCurrentGameStatsContext:
            return MakePauseContext<CurrentGameStatsContext>(AsyncTaskMgr(), UIScreenID::eCurrentGameStats);
    }
    // The switch has no default, so a compiler can warn about an enumerator without a case. A
    // number outside the enum, such as 0 or 15, ends up here, and the caller receives null.
    framework::Log::Error("Invalid context Uid: {0}", uid.Value());
    return nullptr;
}

}  // namespace game
