#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/screens/preparation/teams/team_selection_player2_prompt.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The prompt on the second player's side of the club screen, with each of its three messages or without one.
class SecondPlayerPrompt : public EngineTest {
protected:
    SecondPlayerPrompt() { engine::CreateNode("Managers")->AddComponent<GlobalData>(); }

    static constexpr std::array kPrompts = {"localPlayerPrompt", "onlinePlayerPromptNotSearching",
                                            "onlinePlayerPromptSearching"};

    TeamSelectionPlayer2Prompt& Prompt(eGameMode mode, const char* missing = "") {
        GameSetup::Current().SetGameMode(mode);
        _prompt = engine::CreateNode("Player2Prompt")->AddComponent<TeamSelectionPlayer2Prompt>();
        for (const char* name : kPrompts) {
            if (std::string(name) != missing) {
                engine::Node* shown = engine::CreateNode(name, &_prompt->GetNode());
                engine::Reflected::Of(*_prompt).FindField(name).Set(engine::Ref<engine::Node>(shown));
            }
        }
        RunFrame();
        return *_prompt;
    }

    /// Which of the three messages are up; one that the template lacks reads as "-".
    std::string Shown() const {
        std::string shown;
        for (const char* name : kPrompts) {
            const engine::Node* prompt = _prompt->GetNode().Find(name);
            shown += prompt == nullptr ? '-' : (prompt->IsActive() ? '1' : '0');
        }
        return shown;
    }

    engine::Ref<TeamSelectionPlayer2Prompt> _prompt;
};

TEST_F(SecondPlayerPrompt, ShowsTheMessageOfTheModeAndFollowsTheSearchOnlyOnline) {
    const struct {
        eGameMode mode;
        const char* atStart;
        const char* searching;
        const char* doneSearching;
    } modes[] = {
        {eGameMode::Exhibition, "100", "100", "100"},
        {eGameMode::Ranked, "010", "001", "010"},
        // A friendly match waits for the friend from the start, before any search has been asked for.
        {eGameMode::Friendly, "001", "001", "010"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(engine::EnumName(mode.mode));
        TeamSelectionPlayer2Prompt& prompt = Prompt(mode.mode);
        EXPECT_EQ(Shown(), mode.atStart);
        prompt.SetRankedSearchState(true);
        EXPECT_EQ(Shown(), mode.searching);
        prompt.SetRankedSearchState(false);
        EXPECT_EQ(Shown(), mode.doneSearching);
        engine::DestroyNow(&prompt.GetNode());
    }
}

TEST_F(SecondPlayerPrompt, ATemplateWithoutOneOfTheMessagesShowsTheOthers) {
    TeamSelectionPlayer2Prompt& prompt = Prompt(eGameMode::Ranked, "onlinePlayerPromptNotSearching");
    EXPECT_EQ(Shown(), "0-0");
    prompt.SetRankedSearchState(true);
    EXPECT_EQ(Shown(), "0-1");
}

}  // namespace
}  // namespace game
