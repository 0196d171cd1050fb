#include <deque>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "support/game/database_test.h"

namespace game {
namespace {

class MatchOptionsPopup : public support::DatabaseTest {
protected:
    engine::Node& Instantiate(const char* json) {
        engine::ReadContext context("match options popup");
        _templates.emplace_back().Read(engine::Json::Parse(json), context);
        return *_templates.back().Instantiate();
    }

    /// Templates stay where they are made.
    std::deque<engine::Template> _templates;
};

// The touch arrows of the game length go with it: a season fixes its innings, and its options show no arrows for them.
TEST_F(MatchOptionsPopup, TheGameLengthsTouchArrowsAreHiddenWhereASeasonFixesTheInnings) {
    for (const auto& [mode, isOffered] :
         {std::pair{eGameMode::Exhibition, true}, std::pair{eGameMode::Franchise, false},
          std::pair{eGameMode::Postseason, false}}) {
        SCOPED_TRACE(engine::EnumName(mode));
        GameSetup::Current().SetGameMode(mode);
        engine::Node& popup = Instantiate(R"({
          "type": "Template", "name": "MatchOptions",
          "components": [{"type": "Popup_TeamSelectionOptionsVariables",
                          "gameLengthArrowRight_Mobile": "Right", "gameLengthArrowLeft_Mobile": "Left"}],
          "children": [{"name": "Right"}, {"name": "Left"}]
        })");
        RunFrame();
        EXPECT_EQ(popup.Find("Right")->IsActive(), isOffered);
        EXPECT_EQ(popup.Find("Left")->IsActive(), isOffered);

        // Closed outside any mode, so that it writes into no season's record.
        GameSetup::Current().SetGameMode(eGameMode::None);
        engine::Destroy(&popup);
        RunFrame();
    }
}

}  // namespace
}  // namespace game
