#include <vector>

#include "engine/render/materials/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/theming/match_team_background.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using BGSkin = MatchTeamBackground::BGSkin;

class TeamBackground : public ScenarioTest {};

TEST_F(TeamBackground, APostseasonShowsTheSkinOfTheUsersClubAndNotThePostseasonsOwn) {
    constexpr eTeam kUserClub{9};
    constexpr int kFrameLimit = 600 * probe::kFramesPerSecond;
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    std::shared_ptr<Postseason> postseason = user.GameProgress()->StandalonePostseason();
    postseason->Clear();
    probe::RunRoutine(*this, postseason->SetupRandom(kUserClub, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kFrameLimit);

    MatchTeamBackground& background = *engine::FindComponent<MatchTeamBackground>();
    const auto pictures = [&background] {
        std::vector<const engine::Texture*> textures;
        for (const engine::Picture* picture : background.GetComponentsInChildren<engine::Picture>()) {
            textures.push_back(picture->GetTexture().get());
        }
        return textures;
    };
    background.SetBackgroundAssets(kUserClub);
    RunSeconds(1.0f);
    ASSERT_EQ(background.SkinTeam(), kUserClub);
    const std::vector<const engine::Texture*> clubSkin = pictures();

    for (const BGSkin skin : {BGSkin::Postseason, BGSkin::CurrentMode}) {
        background.SetBackground(skin);
        RunSeconds(1.0f);
        EXPECT_EQ(background.SkinTeam(), kUserClub) << engine::EnumName(skin);
        EXPECT_EQ(pictures(), clubSkin) << engine::EnumName(skin) << ": the stripes and the stadium are the club's";
    }
}

}  // namespace
}  // namespace game
