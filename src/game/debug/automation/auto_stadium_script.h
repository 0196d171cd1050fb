#pragma once

#include "game/debug/automation/base_automation_script.h"

namespace game {

/// The stadium pass: one exhibition match in each park in turn, the home club walked one entry further down the
/// list at each visit, with a picture of each park written to the player's folder.
class AutoStadiumScript : public BaseAutomationScript {
    ENGINE_DESCRIBED(AutoStadiumScript);

public:
    static constexpr const char* kPicturesFolder = "stadium_pass";
    static constexpr float kSoakSeconds = 10.0f;
    /// When in the soak the park is pictured.
    static constexpr float kPictureSeconds = 1.5f;

    /// The number of visits: one for each entry of the club list, which holds every club with a park.
    static int TotalNumberOfTeams();

protected:
    engine::Routine Run() override;

private:
    engine::Routine SelectNextTeamAndGoToGame();
    /// The park in which the match is played, seen by the match's camera.
    static void WriteStadiumPicture();
};

}  // namespace game
