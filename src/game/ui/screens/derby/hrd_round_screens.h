#pragma once

#include <memory>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"
#include "game/data/teams/team.h"
#include "game/derby/derby_player_list.h"

namespace engine {
class Label;
class Node;
class Picture;
class Sprite;
}  // namespace engine

namespace game {

/// One contestant's side of a match-up or match result screen.
struct HRD_MatchSlot {
    ENGINE_DESCRIBED(HRD_MatchSlot);

public:
    engine::Ref<engine::Picture> portrait;
    engine::Ref<engine::Sprite> teamLogo;
    /// The emblem of the contestant's league, faint behind his side.
    engine::Ref<engine::Picture> teamWatermark;
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> teamName;
    engine::Ref<engine::Node> playerToken;
    engine::Ref<engine::Label> playerUniqueID;
    engine::Ref<engine::Node> cpuToken;
    engine::Ref<engine::Node> controller;
    /// The match-up's card behind the contestant, in his club's team-select light colour.
    engine::Ref<engine::Sprite> backgroundColor;
    /// The match result's pieces in the club's colours: its main, highlight, team-select dark and light ones.
    engine::Ref<engine::Sprite> colorDefault;
    engine::Ref<engine::Sprite> colorHighlight;
    engine::Ref<engine::Sprite> colorTeamselectDark;
    engine::Ref<engine::Sprite> colorTeamselectLight;
    engine::Ref<engine::Label> homeRuns;
    engine::Ref<engine::Label> distance;
    engine::Ref<engine::Node> winner;

    /// The folder of the high-resolution club and league emblems.
    std::string pathToAssets = "TeamSpecific/HighResTeamIcons/";

    void Fill(const DerbyTeamData& contestant);
    /// "AL" for the American league, "NL" for the National one and for a club of no league.
    static std::string WatermarkName(eLeague league);
    /// False for a kind of contestant that is neither a person nor the computer.
    bool ShowKind(const DerbyTeamData& contestant, bool batsFirst);
};

/// Fills the derby's between-turn screens from the derby's data.
class HRD_MatchScreenBase : public engine::Component {
public:
    static constexpr std::string_view _userIcon = "[user]";

protected:
    ENGINE_DESCRIBED(HRD_MatchScreenBase);

    void FillRound();

    HRD_MatchSlot slot1;
    HRD_MatchSlot slot2;
    engine::Ref<engine::Label> roundCounter;
    bool _firstParticipantAtBat = false;
};

/// The match-up: the two contestants of the coming match, the round, and who bats first.
class HRD_RoundStartVariables : public HRD_MatchScreenBase {
private:
    ENGINE_DESCRIBED(HRD_RoundStartVariables);

    void OnStart() override;
    void OnDestroy() override;
};

/// The match result: both contestants' home runs, longest home run and the winner of the match.
class HRD_RoundEndVariables : public HRD_MatchScreenBase {
private:
    ENGINE_DESCRIBED(HRD_RoundEndVariables);

    void OnStart() override;
    void OnDestroy() override;
};

/// The champion's totals in a leaderboard row.
class HRD_GameEndVariables : public engine::Component {
private:
    ENGINE_DESCRIBED(HRD_GameEndVariables);

    void OnStart() override;

    engine::Ref<engine::Label> playerRank;
    engine::Ref<engine::Picture> playerIcon;
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> playerAverageDistance;
    engine::Ref<engine::Label> playerHR;
    engine::Ref<engine::Label> playerTotalDistance;
};

}  // namespace game
