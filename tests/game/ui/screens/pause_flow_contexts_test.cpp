/*
 * Checks that the pause flow's factory turns each registered number into the right screen context.
 * A table pairs every number with a class name and a screen; the test adds the flow to a context
 * system, compares its list of numbers with 1 to 14, then builds a context for each row and checks
 * name, screen and layer. The numbers just outside that range must give null and report an error.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/context/gf_context.h"
#include "framework/context/gf_context_system.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Ctx = PauseMenuFlowContextMgr::ContextUid;

// The expected outcome for one number. The views point at string literals, so the table can be
// constexpr.
struct Row {
    Ctx uid;
    std::string_view className;
    UIScreenID screen;
};

// Both names share the same class template, so the component in the angle brackets is what tells a
// quick substitution from an injury notice.
constexpr std::string_view kQuickSubstitution = "SubstitutionScreenContext<PlayerSubstitutionComponent>";
constexpr std::string_view kInjuryNotice = "SubstitutionScreenContext<InGameInjuryNotificationComponent>";

// Every screen that opens over a match, with what its number makes. A number that builds the wrong screen sends a
// pitching change to the injury notice, or the box score's button to nowhere.
constexpr Row kCatalogue[] = {
    {Ctx::ePauseMenuContext, "PauseMenuContext", UIScreenID::ePauseMenu},
    {Ctx::ePitcherSelectContext, kQuickSubstitution, UIScreenID::ePlayerSubstitution},
    {Ctx::eBatterSelectContext, kQuickSubstitution, UIScreenID::ePlayerSubstitution},
    {Ctx::eSubFielderSelectContext, kQuickSubstitution, UIScreenID::ePlayerSubstitution},
    {Ctx::eSubRunnerSelectContext, kQuickSubstitution, UIScreenID::ePlayerSubstitution},
    {Ctx::eInjuryPitcherNotificationContext, kInjuryNotice, UIScreenID::eInGameInjuryNotification},
    {Ctx::eInjuryBatterNotificationContext, kInjuryNotice, UIScreenID::eInGameInjuryNotification},
    {Ctx::eInjuryFielderNotificationContext, kInjuryNotice, UIScreenID::eInGameInjuryNotification},
    {Ctx::eInjuryRunnerNotificationContext, kInjuryNotice, UIScreenID::eInGameInjuryNotification},
    {Ctx::eFullSubstitutionsFromPauseMenuContext, "FullSubstitutionsContext", UIScreenID::eFullSubstitutions},
    {Ctx::eFullSubstitutionsFromQuickSubsContext, "FullSubstitutionsContext", UIScreenID::eFullSubstitutions},
    {Ctx::eControlsInGameContext, "ControlsInGameContext", UIScreenID::eControls},
    {Ctx::eSettingsInGameContext, "SettingsInGameContext", UIScreenID::eSettings},
    {Ctx::eCurrentGameStatsContext, "CurrentGameStatsContext", UIScreenID::eCurrentGameStats},
};

/// The pause flow with its factory in reach, as the context system would call it.
class PauseContexts : public PauseMenuFlowContextMgr {
public:
    using PauseMenuFlowContextMgr::CreateContext;
    using PauseMenuFlowContextMgr::PauseMenuFlowContextMgr;
};

using PauseFlowCatalogue = EngineTest;

TEST_F(PauseFlowCatalogue, EveryNumberMakesItsScreenOnThePauseLayerAndAnyOtherMakesNothing) {
    framework::GFContextSystem system;
    auto& flow = system.AddContextMgr<PauseContexts>();
    std::vector<std::uint32_t> registered;
    for (const framework::GFId uid : flow.GetContextUidList()) {
        registered.push_back(uid.Value());
    }
    // Written as plain numbers so that renumbering or reordering the enum fails here. A new
    // context needs its number here, a row in kCatalogue and a higher upper bound in the last
    // loop.
    EXPECT_EQ(registered, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    for (const Row& row : kCatalogue) {
        const std::unique_ptr<framework::GFContext> context = flow.CreateContext(framework::GFId(row.uid));
        // Several rows share class name and screen, so a failure below could not be placed without
        // the number in the trace.
        SCOPED_TRACE(fmt::format("context {}", static_cast<int>(row.uid)));
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->Name(), row.className);
        // The factory returns the base type, while the screen is reached through MenuContext. The
        // assertion after the cast stops the test before a null pointer is used.
        const auto* menu = dynamic_cast<const MenuContext*>(context.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->MenuComponent().ScreenID(), row.screen);
        // Comparing just the end leaves the rest of the description free to change.
        EXPECT_TRUE(menu->MenuComponent().GetContextDescription().ends_with("mUILayerName: UIPauseMenuLayer"))
            << menu->MenuComponent().GetContextDescription();
    }

    // 0 and 15 are the direct neighbours of the valid range 1 to 14, so an off-by-one in the
    // factory shows up here.
    for (const std::uint32_t uid : {0u, 15u}) {
        ExpectError(fmt::format("Invalid context Uid: {}", uid));
        EXPECT_EQ(flow.CreateContext(framework::GFId(uid)), nullptr) << uid;
    }
}

}  // namespace
}  // namespace game
