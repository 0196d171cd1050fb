/*
 * Fills the player cards and the pitcher panel of the roster and season screens from player data
 * and statistics. The text helpers at the top build the birthplace, height, handedness and
 * position texts, so that the panels word them alike. In the side panel OnCreate clears
 * everything, and UpdateAndRedraw then refills it, unless the request equals the last one. That
 * method picks between pitching and batting figures and leaves the portrait and the figures to
 * ShowPortrait and ShowStatistics. PitcherPanel works by itself: Notify reads the season, club and
 * starting pitcher afresh on each call.
 */
#include "game/ui/screens/rosters/player_info_panels.h"

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/position_history_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

using MenuUtils::SetActive;

namespace {

constexpr int kInchesInFoot = 12;

// For a player born in the USA the state follows the city, otherwise the country does: Toronto and
// Canada give "TORONTO, CANADA".
std::string BirthplaceText(const PlayerData& player) {
    return engine::ToUpper(player.BirthCity() + ", " +
                           (player.BirthCountry() == "USA" ? player.BirthState() : player.BirthCountry()));
}

// The height is in inches: 74 gives 74 / 12 = 6 and 74 % 12 = 2, shown as 6' 2".
std::string HeightText(const PlayerData& player) {
    return fmt::format("{}' {}\"", player.Height() / kInchesInFoot, player.Height() % kInchesInFoot);
}

// The batting side comes first, then the throwing side.
std::string BatsAndThrowsText(const PlayerData& player) {
    return HandednessExt::GetHandednessString(player.BatSide()) + "/" +
           HandednessExt::GetHandednessString(player.ThrowSide());
}

// 12 wins and 8 losses give "12-8".
std::string WinsAndLossesText(const PlayerStats& stats) {
    return fmt::format("{}-{}", stats.GetTotalStat(eStats::Wins), stats.GetTotalStat(eStats::Losses));
}

// Lists the secondary positions with commas between them. A player who covers all three outfield
// positions gets the one outfield abbreviation in their place, and a player with none gets "--".
std::string SecondaryPositionsText(const PlayerData& player) {
    using enum eDefensePosition;
    const auto isSecondary = [&](eDefensePosition position) {
        // A player without a position history has no secondary positions.
        return player.PositionHistoryData() && player.PositionHistoryData()->IsSecondaryPosition(position);
    };
    const bool playsWholeOutfield =
        isSecondary(ke_LeftField) && isSecondary(ke_CenterField) && isSecondary(ke_RightField);
    std::string text = playsWholeOutfield ? engine::Localize("OutFieldAbbreviation") : "";
    // Relies on the order of the enum: the infield runs up to shortstop and the outfield follows,
    // ending with right field. When the outfield is already named as a whole, the loop stops at
    // shortstop so that its positions are not listed again. Anything before the catcher is not
    // considered.
    for (int position = engine::ToInt(ke_Catcher);
         position <= engine::ToInt(playsWholeOutfield ? ke_Shortstop : ke_RightField); ++position) {
        if (isSecondary(static_cast<eDefensePosition>(position))) {
            // The cast needs both position enums to give the same number to the same fielding
            // position.
            text += (text.empty() ? "" : ", ") +
                    eOffensePositionExt::GetPositionShortName(static_cast<eOffensePosition>(position), false);
        }
    }
    return text.empty() ? "--" : text;
}

}  // namespace

ENGINE_TYPE(TeamColoredSegment, SegmentUIView) {}

ENGINE_TYPE(PlayerInfoPanelSidePanelVariables, TeamColoredSegment) {
    ENGINE_FIELD(_playerPicture);
    ENGINE_FIELD(_teamPicture);
    ENGINE_FIELD(_fullName);
    ENGINE_FIELD(_playerNumber);
    ENGINE_FIELD(_pitcherPosition);
    ENGINE_FIELD(_playerPosition);
    ENGINE_FIELD(_earnedRunAverageValue);
    ENGINE_FIELD(_strikeOutsValue);
    ENGINE_FIELD(_whipValue);
    ENGINE_FIELD(_battingAverageValue);
    ENGINE_FIELD(_homeRunsValue);
    ENGINE_FIELD(_runsBattedInValue);
    ENGINE_FIELD(_stolenBasesValue);
    ENGINE_FIELD(_startingPitcherStatsValue);
    ENGINE_FIELD(_startingPitcherHandednessValue);
    ENGINE_FIELD(_vitalStats);
    ENGINE_FIELD(_playerHandednessValue);
    ENGINE_FIELD(_playerStats);
    ENGINE_FIELD(_pitcherStats);
    ENGINE_FIELD(_startingPitcherStats);
    ENGINE_FIELD(_outOfPositionNotice);
    ENGINE_FIELD(_spacer);
}

ENGINE_TYPE(PlayerInfoPanelJustifiedVitalStatsVariables, engine::Component) {
    ENGINE_FIELD(_birthplaceLabel);
    ENGINE_FIELD(_heightWeightLabel);
    ENGINE_FIELD(_pitcherHandednessLabel);
    ENGINE_FIELD(_playerHandednessLabel);
    ENGINE_FIELD(_secondPositionLabel);
    ENGINE_FIELD(_birthplaceValue);
    ENGINE_FIELD(_heightValue);
    ENGINE_FIELD(_weightValue);
    ENGINE_FIELD(_heightWeightValue);
    ENGINE_FIELD(_secondPositionValue);
    ENGINE_FIELD(_pitcherHandednessValue);
    ENGINE_FIELD(_playerHandednessValue);
    ENGINE_FIELD(_justifiedPitcher);
    ENGINE_FIELD(_justifiedPlayer);
}

ENGINE_TYPE(PitcherPanel, Observer) {
    ENGINE_FIELD(_labelsToLocalize);
    ENGINE_FIELD(_handedness);
    ENGINE_FIELD(_name);
    ENGINE_FIELD(_winsAndLosses);
    ENGINE_FIELD(_earnedRunAverage);
    ENGINE_FIELD(_playerType);
    ENGINE_FIELD(_teamColorSprite);
    ENGINE_FIELD(_pitcherHeadImage);
}

ENGINE_TYPE(PlayerInfoPanelBadgeVariables, engine::Component) {
    ENGINE_FIELD(BadgeTeamPicture);
    ENGINE_FIELD(BadgeTintedBottom);
}

ENGINE_TYPE(PlayerInfoPanelColoredLayerVariables, engine::Component) {
    ENGINE_FIELD(ColorSquare);
}

void TeamColoredSegment::ChangeColorTheme(eTeam newTeamColor) const {
    for (MatchTeamColor* part : GetComponentsInChildren<MatchTeamColor>(true)) {
        part->SetToTeam(newTeamColor);
    }
}

void TeamColoredSegment::ChangeColorTheme(MatchTeamColor::UIColorSource newSource) const {
    for (MatchTeamColor* part : GetComponentsInChildren<MatchTeamColor>(true)) {
        // The source is set before UpdateColor, so that the part takes its color from the new one.
        part->colorSource = newSource;
        part->UpdateColor();
    }
}

// Hides the optional groups and blanks the texts and the portrait, so that nothing from the
// template shows before the first player arrives. The club logo is not touched.
void PlayerInfoPanelSidePanelVariables::OnCreate() {
    for (engine::Node* group : {_playerStats, _pitcherStats, _startingPitcherStats, _outOfPositionNotice}) {
        SetActive(group, false);
    }
    for (engine::Label* label :
         {_fullName, _playerNumber, _pitcherPosition, _playerPosition, _earnedRunAverageValue, _strikeOutsValue,
          _whipValue, _battingAverageValue, _homeRunsValue, _runsBattedInValue, _stolenBasesValue,
          _startingPitcherStatsValue, _startingPitcherHandednessValue, _vitalStats, _playerHandednessValue}) {
        SetLabel(label, "");
    }
    // Checked here because the call is made on the picture itself and not through a helper.
    if (_playerPicture) {
        _playerPicture->SetTexture(nullptr);
    }
}

void PlayerInfoPanelSidePanelVariables::UpdateAndRedraw(const PlayerData* playerData, eListSide listSide,
                                                        eStatType statType, eTeam teamOverride,
                                                        eZarvoTeamPosition position, bool disableTeamPlayerStats,
                                                        int year) {
    // Without a player the card keeps what it shows, and the last request is kept as well.
    if (playerData == nullptr) {
        return;
    }
    const Shown asked{playerData->Id(), listSide, statType, teamOverride, position, disableTeamPlayerStats, year};
    // Stores the new request and compares the former one with it in a single step, so a repeated
    // request costs no redraw. The player counts by id: new data for the same player, with all
    // other arguments equal, does not redraw the card.
    if (std::exchange(_shown, asked) == asked) {
        return;
    }
    const PlayerData& player = *playerData;
    // An all-star club is replaced by the player's own club for the color and the statistics. The
    // portrait below still gets the club as it was passed in.
    const eTeam team = eTeamExtension::IsAllStar(teamOverride) ? player.Team() : teamOverride;
    ShowPortrait(player, listSide, teamOverride);
    SetLabel(_fullName, engine::ToUpper(player.FirstName() + " " + player.LastName()));
    SetLabel(_playerNumber, player.Number());
    // Both labels show the natural position. The position argument serves the out-of-position
    // notice and the comparison of requests.
    SetLabel(_pitcherPosition, ZarvoTeamPositionExt::GetPositionShortName(player.NaturalPosition()));
    SetLabel(_playerPosition, ZarvoTeamPositionExt::GetPositionShortName(player.NaturalPosition()));
    if (const auto* layer = GetComponent<PlayerInfoPanelColoredLayerVariables>();
        layer != nullptr && team != eTeam::None) {
        layer->ColorSquare->SetColor(SimulationDataManager::Instance()->TeamColors()->Of(team).Tint3Color());
    }

    // Natural lets the player's own position decide, while Pitching forces the pitching card. A
    // shortstop gets the batting card with Natural and the pitching card with Pitching.
    const bool showsPitching =
        statType == eStatType::Pitching ||
        (statType == eStatType::Natural && ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition()));
    // The natural position is never out of position, and without a history nothing is reported.
    const bool isOutOfPosition = position != player.NaturalPosition() && player.PositionHistoryData() &&
                                 player.PositionHistoryData()->IsOutOfPosition(position);
    SetActive(_playerStats, !showsPitching);
    SetActive(_pitcherStats, showsPitching);
    // The notice belongs to the batting card: a pitching card hides it even if the position is a
    // strange one.
    SetActive(_outOfPositionNotice, !showsPitching && isOutOfPosition);
    // Outside a franchise or a postseason, or with the club's records set aside, a batter's card leaves the pitching
    // figures as they were.
    const eGameMode mode = GameSetup::Current().GameMode();
    const bool clubRecords = !disableTeamPlayerStats && (mode == eGameMode::Franchise || mode == eGameMode::Postseason);
    // With the club's records set aside, the search runs with no club instead of the player's. If
    // no record is found, the figures on the card stay as they were.
    if (const auto stats = StatsPanelVariables::FindRecord(player, disableTeamPlayerStats ? eTeam::None : team, year)) {
        ShowStatistics(*stats, showsPitching || clubRecords);
    }

    // The arguments are numbered because the spacer, number 1, is used twice. Upper case is
    // applied to the whole line, so 74 inches and 190 pounds read 6' 2"/190 LB.
    SetLabel(_vitalStats, engine::ToUpper(fmt::format(
                              "{0}{1}{2}/{3} lb{1}{4}: {5}", BirthplaceText(player), _spacer, HeightText(player),
                              player.Weight(), engine::Localize("SecondPosition"), SecondaryPositionsText(player))));
    SetLabel(_playerHandednessValue, BatsAndThrowsText(player));
}

void PlayerInfoPanelSidePanelVariables::ShowPortrait(const PlayerData& player, eListSide listSide, eTeam club) const {
    if (!_playerPicture) {
        return;
    }
    // Alumni have no portrait of their own: they share one head for each type. The texture's name
    // ends with the name of the enum value, so renaming that value means renaming the texture.
    if (player.PlayerType() == ePlayerDataType::AlumniModern || player.PlayerType() == ePlayerDataType::AlumniLegend) {
        _playerPicture->SetTexture(
            engine::FindResource<engine::Texture>("PlayerHeads/Head" + engine::EnumName(player.PlayerType())));
        return;
    }
    // The flag decides whether the club passed in has a say in the portrait, or just the player
    // and the side.
    _playerPicture->SetTexture(_dressesForClubPlayedFor ? TeamAssets::GetPlayerPictureFor(player.Id(), club, listSide)
                                                        : TeamAssets::GetPlayerPicture(player.Id(), listSide));
    // Comes after the new texture is set, when this picture no longer holds on to the former one.
    TeamAssets::UnloadUnusedPortraits();
}

// The batting figures are written each time; without withPitching the three pitching labels keep
// their text.
void PlayerInfoPanelSidePanelVariables::ShowStatistics(const PlayerStats& stats, bool withPitching) const {
    if (withPitching) {
        SetLabel(_earnedRunAverageValue, stats.GetERAasString());
        SetLabel(_strikeOutsValue, stats.GetTotalStat(eStats::StrikeOutsThrown));
        SetLabel(_whipValue, stats.GetWHIPasString());
    }
    SetLabel(_battingAverageValue, stats.GetAVGasString());
    SetLabel(_homeRunsValue, stats.GetTotalStat(eStats::HomeRuns));
    SetLabel(_runsBattedInValue, stats.GetTotalStat(eStats::RunsBattedIn));
    SetLabel(_stolenBasesValue, stats.GetTotalStat(eStats::StolenBases));
}

void PlayerInfoPanelSidePanelVariables::UpdateWithStartingPitcherData(const PlayerData& playerData) const {
    const std::shared_ptr<PlayerStats> stats = PlayerDataManager::Instance()->GetPlayerStats(playerData.Id());
    // Without the group or the statistics nothing is written, and the group stays hidden as
    // OnCreate left it.
    if (!_startingPitcherStats || !stats) {
        return;
    }
    _startingPitcherStats->SetActive(true);
    SetLabel(_startingPitcherHandednessValue, HandednessExt::GetHandednessLongString(playerData.ThrowSide()));
    // Name, earned run average and record in one line, ending for example in "3.20, 12-8".
    SetLabel(_startingPitcherStatsValue,
             fmt::format("{}, {}, {}", InitialAndLastName(playerData.FirstName(), playerData.LastName()),
                         stats->GetERAasString(), WinsAndLossesText(*stats)));
}

void PlayerInfoPanelSidePanelVariables::DisplayTeamLogo(const std::string& teamAbbreviation) const {
    if (_teamPicture) {
        _teamPicture->SetTexture(
            engine::FindResource<engine::Texture>(std::string(PortraitPaths::kTeamLogoDirectory) + teamAbbreviation));
    }
}

void PlayerInfoPanelJustifiedVitalStatsVariables::UpdateWithPlayerData(const PlayerData& playerData) const {
    // Each caption is translated first, then put in upper case and given its colon, so the text
    // table holds plain words.
    const auto caption = [](engine::Label* label, const char* key) {
        SetLabel(label, engine::ToUpper(engine::Localize(key)) + ":");
    };
    caption(_birthplaceLabel, "Birthplace");
    caption(_heightWeightLabel, "HeightWeight");
    // The pitcher and the batter layout share one caption text; only one of the two groups is
    // shown at the end.
    caption(_pitcherHandednessLabel, "BatThrowHandedness");
    caption(_playerHandednessLabel, "BatThrowHandedness");
    caption(_secondPositionLabel, "SecondPosition");

    const bool isPitcher = ZarvoTeamPositionExt::IsPitcher(playerData.NaturalPosition());
    SetLabel(_birthplaceValue, BirthplaceText(playerData));
    // Height and weight are written both joined and apart: 74 inches and 190 pounds give 6' 2"/190
    // lb here and the two halves in the labels below.
    SetLabel(_heightWeightValue, fmt::format("{}/{} lb", HeightText(playerData), playerData.Weight()));
    SetLabel(_heightValue, HeightText(playerData));
    SetLabel(_weightValue, fmt::format("{} lb", playerData.Weight()));
    SetLabel(_secondPositionValue, SecondaryPositionsText(playerData));
    // Only the value for the player's kind is written. The two calls after it show the matching
    // group and hide the other, so an old text in the other label does not matter.
    SetLabel(isPitcher ? _pitcherHandednessValue : _playerHandednessValue, BatsAndThrowsText(playerData));
    SetActive(_justifiedPitcher, isPitcher);
    SetActive(_justifiedPlayer, !isPitcher);
}

// Rebuilds the whole panel. It needs a main user with an active season, and a starting pitcher who
// has both player data and statistics.
void PitcherPanel::Notify() {
    constexpr std::array kCaptions{"SeasonHubPitcherWinLoss", "PitcherStatsEra"};
    // The labels pair with the captions by position: the first is wins and losses, the second the
    // earned run average. The smaller count is the limit, so a template with one label gets just
    // the first caption.
    for (std::size_t index = 0; index < std::min(kCaptions.size(), _labelsToLocalize.size()); ++index) {
        _labelsToLocalize[index]->SetKey(kCaptions[index]);
    }

    SimulationDataManager& database = *SimulationDataManager::Instance();
    const User& user = *Session::Current().MainUser();
    const std::shared_ptr<ISeason> season = user.GameProgress()->ActiveSeason();
    // A human panel shows the user's club, and any other type shows the opponent's.
    const eTeam team = _playerType == ePlayerType::Human ? season->CurrentUserTeam() : season->CompTeam();
    _teamColorSprite->SetColor(database.TeamColors()->Of(team).Tint3Color());

    const std::shared_ptr<ZarvoTeam> club = database.GetZarvoTeam(team, user.Options()->RosterType());
    // The roster size of the season picks the pitcher list, and the index below counts within that
    // list, so the two have to agree.
    const auto& staff =
        season->RosterSize() == kClassicRosterSize ? club->ClassicPitcherList() : club->FullPitcherList();
    // at() throws if the index lies outside the list, so the club needs a pitcher at the chosen
    // place.
    const int id = staff.at(GameSetup::Current().GetStartingPitcherIndex(team, false)).PlayerId;
    const std::shared_ptr<PlayerData> pitcher = PlayerDataManager::Instance()->GetPlayerData(id);
    const std::shared_ptr<PlayerStats> stats = PlayerDataManager::Instance()->GetPlayerStats(id);

    _pitcherHeadImage->SetTexture(TeamAssets::GetPlayerPicture(id));
    // A switch thrower has no word of his own here: the caption stays as it was.
    if (pitcher->ThrowSide() == eHandedness::Left) {
        _handedness->SetKey("SeasonHubLeftHandedPitcher");
    } else if (pitcher->ThrowSide() == eHandedness::Right) {
        _handedness->SetKey("SeasonHubRightHandedPitcher");
    }
    SetLabel(_name, InitialAndLastName(pitcher->FirstName(), pitcher->LastName()));
    SetLabel(_earnedRunAverage, stats->GetERAasString());
    SetLabel(_winsAndLosses, WinsAndLossesText(*stats));
}

}  // namespace game
