/*
 * Starts a one-inning match with a user on the home side and checks which fielding-control events
 * the model has raised by the first play. The fixture subscribes to both events before the match
 * starts, and each test arranges the user or the session first and only then calls StartMatch. An
 * optional left empty means that its event was not raised at all, which is not the same as an
 * event raised with false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/lifetime/ref.h"
#include "framework/core/device.h"
#include "framework/io/profile_collection.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

/// A person fields in the top of the first; what the match is told about the fielders' help when it is set up.
class FieldingControlAtSetup : public ScenarioTest, public engine::Trackable {
protected:
    FieldingControlAtSetup() : _match(*this, {.innings = 1, .userSide = TeamSide::Home}) {
        _match.Model().OnSetAssistedFielding.Add(this, [this](bool assisted) { _assisted = assisted; });
        _match.Model().OnSetAutomaticFielding.Add(this, [this](bool automatic) { _automatic = automatic; });
    }

    void StartMatch() {
        _match.Start();
        RunUntil([this] { return _match.Model().State() == eBallGameState::Play; }, "the first play");
    }

    probe::BareMatch _match;
    std::optional<bool> _assisted;
    std::optional<bool> _automatic;
};

TEST_F(FieldingControlAtSetup, TheSignedInFieldersChoiceIsPassedOn) {
    const std::shared_ptr<User>& fielder = GameSetup::Current().GetUser(TeamSide::Home);
    // The option goes to the session user found by the fielder's device, and before StartMatch,
    // because the match reads it during set-up.
    Session::Current().FindUser(fielder->Device())->Options()->SetFieldingControlType(eFielderControlType::Assisted);
    StartMatch();
    EXPECT_EQ(_assisted, std::optional(true));
    EXPECT_EQ(_automatic, std::optional(false));
}

TEST_F(FieldingControlAtSetup, NobodySignedInOnTheFieldersDeviceLeavesTheFieldersAsTheyAre) {
    GameSetup& setup = GameSetup::Current();
    // Either playing user may hold the home side, so his slot is found before SetUser replaces
    // him.
    const PlayingUser playing = setup.GetUser(PlayingUser::Player1) == setup.GetUser(TeamSide::Home)
                                    ? PlayingUser::Player1
                                    : PlayingUser::Player2;
    const auto stranger = std::make_shared<User>(
        std::make_shared<framework::Profile>("Stranger", framework::Device::LocalPadDevice4, true, false), false);
    ASSERT_EQ(Session::Current().FindUser(stranger->Device()), nullptr);
    setup.SetUser(TeamSide::Home, playing, stranger);
    StartMatch();
    EXPECT_FALSE(_assisted.has_value());
    EXPECT_FALSE(_automatic.has_value());
}

}  // namespace

}  // namespace game
