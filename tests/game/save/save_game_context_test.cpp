#include "game/save/save_game_context.h"

#include <stdexcept>
#include <string>

#include "framework/context/gf_context_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SaveGameContexts = EngineTest;

/// The flow of saving screens exists, so that it can take the focus, but its one screen is never built: the game
/// saves through the session.
TEST_F(SaveGameContexts, TheSavingScreenIsRefusedWhenItIsAskedFor) {
    framework::GFContextSystem system;
    auto& saving = system.AddContextMgr<SaveGameContextMgr>();
    std::string refusal;
    try {
        saving.LoadContext(framework::GFId(SaveGameContextMgr::ContextUid::eSaveGameContext));
    } catch (const std::logic_error& error) {
        refusal = error.what();
    }
    EXPECT_EQ(refusal, "Not implemented");
    EXPECT_EQ(saving.CurrentContext(), nullptr);
}

/// The manager's own numbers are all that it makes; any other is told and answered with no context.
class SavingScreens : public SaveGameContextMgr {
public:
    using SaveGameContextMgr::CreateContext;
    using SaveGameContextMgr::SaveGameContextMgr;
};

TEST_F(SaveGameContexts, ANumberOfNoSavingScreenIsToldAndMakesNothing) {
    framework::GFContextSystem system;
    auto& saving = system.AddContextMgr<SavingScreens>();
    ExpectError("Invalid context Uid: 2");
    EXPECT_EQ(saving.CreateContext(framework::GFId(2)), nullptr);
}

}  // namespace
}  // namespace game
