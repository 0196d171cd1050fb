/*
 * Shows a player's ratings, season statistics and injury on a panel that switches between
 * attributes and statistics. ShowPlayer hands the same player to the parts that are present:
 * ratings go onto a graph with indicators of change, statistics are filled line by line from the
 * record that FindRecord picks, and the injury part appears only for an injured player. The
 * natural position decides between the pitcher's and the batter's set. The indicators, records and
 * caption consult a franchise only through RunningFranchise, and a year of -1 asks for the current
 * record.
 */
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/i_season.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/localization/localization_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

// In per cent, the change from which the middle state is shown; kLargeRatingChange is where the
// strongest begins. StateOf applies both to rises and falls alike.
constexpr float kSmallRatingChange = 2.5f;
/// Japanese names of the ratings need larger glyphs to stay legible.
constexpr float kJapaneseAttributeNameSize = 32.0f;
constexpr float kLargeRatingChange = 5.0f;
/// The season that the database's statistics come from.
constexpr int kDatabaseStatisticsYear = 2018;

struct GraphAxis {
    const char* name;
    eAttributes attribute;
};

/// A batter's five, then a pitcher's.
constexpr std::array<GraphAxis, AttributesPanelConstants::kRatingCount> kGraphAxes{{
    {"Power", eAttributes::Pwr_Pull},
    {"Contact", eAttributes::Contact},
    {"Speed", eAttributes::Speed},
    {"Fielding", eAttributes::Fielding},
    {"Arm", eAttributes::ArmDisplay},
    {"MaxStamina", eAttributes::Stamina},
    {"Velocity", eAttributes::Pitch_Fast},
    {"Curve", eAttributes::Curve},
    {"Drop", eAttributes::Sink},
    {"SpeedDiff", eAttributes::SpeedDiff},
}};

// A pitcher's axes all come from one set of attributes, while a batter's are split: Fielding and
// ArmDisplay come from the fielding set, the others from batting. A player without the set rates
// 0.
float RatingOnAxis(int playerId, eAttributes attribute, bool isPitcher) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::shared_ptr<BaseAttributes> ratings;
    if (isPitcher) {
        ratings = players.GetPlayerPitchingAttributes(playerId);
    } else if (attribute == eAttributes::Fielding || attribute == eAttributes::ArmDisplay) {
        ratings = players.GetPlayerFieldingAttributes(playerId);
    } else {
        ratings = players.GetPlayerBattingAttributes(playerId);
    }
    return ratings ? ratings->GetAttribute(attribute) : 0.0f;
}

/// Each title's key, after "PlayerStats", and its figure.
using SeasonLine = std::vector<std::pair<const char*, std::string>>;

// Where a row is passed, its figures replace the record's for the entries that it covers; without
// one everything comes from the record. The order here is the order of the panel's lines, since
// UpdateData pairs them by index.
SeasonLine PitcherSeasonLine(const PlayerStats& stats, const RostersPlayerData* row) {
    const auto total = [&](eStats stat) { return std::to_string(stats.GetTotalStat(stat)); };
    return {{"GamesPlayed", row ? std::to_string(row->GamesPlayedPitcher) : total(eStats::PitcherGames)},
            {"GamesStart", total(eStats::GamesStarted)},
            {"Wins", total(eStats::Wins)},
            {"Losses", total(eStats::Losses)},
            {"Saves", total(eStats::Saves)},
            {"InningPitched", row ? row->InningsPitched : stats.GetInningsPitchedAsString()},
            {"StrikeOut", row ? std::to_string(row->StrikeOuts) : total(eStats::StrikeOutsThrown)},
            {"BaseOnBalls", total(eStats::WalksAgainst)},
            {"EarnedRunAvg", row ? row->EarnedRunAverage : stats.GetERAasString()},
            {"WalkHitIP", row ? row->WalksHitsInningsPitched : stats.GetWHIPasString()},
            {"Hits", total(eStats::HitsAgainst)},
            {"HomeRuns", total(eStats::HomeRunsAgainst)},
            {"Runs", total(eStats::RunsAgainst)},
            {"EarnedRuns", total(eStats::EarnedRuns)},
            {"BattingAvg", stats.GetPitchingAvgAsString()}};
}

// Follows the same precedence of row over record. Its 15 entries match the pitcher's in number, so
// changing between the two kinds of player leaves no line with an old figure.
SeasonLine BatterSeasonLine(const PlayerStats& stats, const RostersPlayerData* row) {
    const auto total = [&](eStats stat) { return std::to_string(stats.GetTotalStat(stat)); };
    return {{"GamesPlayed", row ? std::to_string(row->GamesPlayed) : total(eStats::BatterGames)},
            {"AtBats", row ? std::to_string(row->AtBats) : total(eStats::AtBats)},
            {"Runs", total(eStats::Runs)},
            {"Hits", total(eStats::Hits)},
            {"Doubles", total(eStats::Doubles)},
            {"Triples", total(eStats::Triples)},
            {"HomeRuns", row ? std::to_string(row->HomeRuns) : total(eStats::HomeRuns)},
            {"RunsBattedIn", row ? std::to_string(row->RunsBattedIn) : total(eStats::RunsBattedIn)},
            {"BaseOnBalls", total(eStats::Walks)},
            {"StrikeOut", total(eStats::StrikeOuts)},
            {"StolenBases", row ? std::to_string(row->StolenBases) : total(eStats::StolenBases)},
            {"CaughtStealing", total(eStats::CaughtStealing)},
            {"BattingAvg", row ? row->Average : stats.GetAVGasString()},
            {"OnBasePercent", stats.GetOBPasString()},
            {"OnBaseSlug", stats.GetOPSasString()}};
}

/// Null outside a franchise's games and screens.
std::shared_ptr<Franchise> RunningFranchise() {
    // The mode is checked first, so a franchise that the user has but is not playing is not
    // returned; one that is not yet initialized counts as absent too.
    const auto franchise = GameSetup::Current().GameMode() == eGameMode::Franchise ? Franchise::OfMainUser() : nullptr;
    return franchise && franchise->Initialized() ? franchise : nullptr;
}

// A year of -1 means the current one. In a franchise it becomes the running season's year, or the
// postseason title once that season is completed; without one it becomes kDatabaseStatisticsYear.
// A year named outright, such as 2021, is written as it is, except in the postseason mode, whose
// title ignores the year.
std::string SeasonCaption(int year) {
    if (GameSetup::Current().GameMode() == eGameMode::Postseason) {
        return engine::Localize("PostSeasonTitle");
    }
    if (const auto franchise = RunningFranchise(); franchise && year == -1) {
        if (franchise->CurrentSeason()->Completed()) {
            return engine::Localize("PostSeasonTitle");
        }
        year = franchise->CurrentSeason()->CurrentYear();
    }
    return engine::FormatText(engine::Localize("InfoCardYearHeader"), year == -1 ? kDatabaseStatisticsYear : year);
}

}  // namespace

ENGINE_TYPE(AttributesPanelConstants::Range) {
    ENGINE_FIELD(min);
    ENGINE_FIELD(max);
}

ENGINE_TYPE(AttributesPanelConstants, engine::Asset) {
    ENGINE_FIELD(ranges);
}

ENGINE_TYPE(AttributeDelta, engine::Component) {
    ENGINE_FIELD(AttributeType);
    ENGINE_FIELD(AnimController);
    ENGINE_FIELD(MinThreshhold);
    ENGINE_FIELD(MaxThreshhold);
}

ENGINE_TYPE(AttributesPanelVariables::labelSet) {
    ENGINE_FIELD(fullName);
    ENGINE_FIELD(graphName);
    ENGINE_FIELD(chartName);
    ENGINE_FIELD(value);
}

ENGINE_TYPE(AttributesPanelVariables, engine::Component) {
    ENGINE_FIELD(spiderGraph);
    ENGINE_FIELD(_axes);
    ENGINE_FIELD(_batterAttributes);
    ENGINE_FIELD(_pitcherAttributes);
    ENGINE_FIELD(_attributeDeltas);
    ENGINE_FIELD(power);
    ENGINE_FIELD(contact);
    ENGINE_FIELD(speed);
    ENGINE_FIELD(fielding);
    ENGINE_FIELD(arm);
    ENGINE_FIELD(maxStamina);
    ENGINE_FIELD(velocity);
    ENGINE_FIELD(curve);
    ENGINE_FIELD(drop);
    ENGINE_FIELD(speedDiff);
}

ENGINE_TYPE(StatsPanelVariables, engine::Component) {
    ENGINE_FIELD(_lines);
    ENGINE_FIELD(_statsYearLabel);
}

ENGINE_TYPE(InjuryPanelVariables, engine::Component) {
    ENGINE_FIELD(_displayGroup);
    ENGINE_FIELD(_descriptionLabel);
    ENGINE_FIELD(_durationLabel);
}

ENGINE_TYPE(AttributesAndStatsPanelSegmentView, TeamColoredSegment) {
    ENGINE_FIELD(_attributesPanel);
    ENGINE_FIELD(_statsPanel);
    ENGINE_FIELD(_injuryPanel);
    ENGINE_FIELD(_attributesButtonPrompt);
    ENGINE_FIELD(_statsButtonPrompt);
    ENGINE_FIELD(_attributesAnimator);
    ENGINE_FIELD(_closeButton);
}

ENGINE_TYPE(AttributesAndStatsPanelView, AttributesAndStatsPanelSegmentView) {}

// Each bound belongs to the stronger state: 2.5 gives Up2 and 5 gives Up3, while -2.5 gives Down2
// and -5 gives Down3. Smaller changes give Up1 or Down1, with zero on the Up1 side.
std::string_view AttributeDelta::StateOf(float change) {
    if (change < 0.0f) {
        return change <= -kLargeRatingChange ? "Down3" : (change <= -kSmallRatingChange ? "Down2" : "Down1");
    }
    return change < kSmallRatingChange ? "Up1" : (change < kLargeRatingChange ? "Up2" : "Up3");
}

void AttributeDelta::UpdateData(int playerId) const {
    const auto franchise = RunningFranchise();
    const auto progress = PlayerDataManager::Instance()->GetPlayerProgress(playerId);
    // Changes need a SeasonsPlayed of at least 2. An indicator without an animator, or inactive in
    // the hierarchy, returns here and plays nothing; the animator is tested before its node is
    // used.
    if (!franchise || franchise->SeasonsPlayed() < 2 || !AnimController ||
        !AnimController->GetNode().IsActiveInHierarchy()) {
        return;
    }
    // A player without progress, such as a new free agent, shows no change rather than the last player's; so does an
    // indicator of no known attribute.
    const auto type = static_cast<std::size_t>(AttributeType);
    const float change = progress && type < kGraphAxes.size()
                             ? progress->GetAttributeChangeAsPercentage(kGraphAxes[type].attribute)
                             : 0.0f;
    // StateOf returns views of string literals, which end in a null character, so data() can serve
    // as a C string. A view of part of a longer string would not.
    AnimController->Play(StateOf(change).data());
}

void AttributesPanelVariables::localizeAttributes(const labelSet& s, const std::string& full,
                                                  const std::string& abbreviated) {
    SetLabel(s.fullName, full);
    // IsValid is asked first so that Instance is not used without a manager. Only the full name is
    // enlarged; the two abbreviated labels keep their size.
    if (s.fullName && LocalizationManager::IsValid() &&
        LocalizationManager::Instance()->GetLanguage() == SystemLanguage::Japanese) {
        s.fullName->SetFontSize(kJapaneseAttributeNameSize);
    }
    SetLabel(s.graphName, abbreviated);
    SetLabel(s.chartName, abbreviated);
}

void AttributesPanelVariables::OnStart() {
    // In the order of the graph axes: the batter's five, then the pitcher's.
    const std::array<const labelSet*, AttributesPanelConstants::kRatingCount> sets{
        &power, &contact, &speed, &fielding, &arm, &maxStamina, &velocity, &curve, &drop, &speedDiff};
    for (std::size_t index = 0; index < sets.size(); ++index) {
        // A set without a full name is skipped whole, so its graph and chart names are not written
        // either.
        if (sets[index]->fullName) {
            const std::string key = fmt::format("Attribute{}", kGraphAxes[index].name);
            localizeAttributes(*sets[index], engine::Localize(key), engine::Localize(key + "Abbreviated"));
        }
    }
}

// A null player leaves the panel as it was. Otherwise each graph point gets its range, value and
// texts anew, because batters and pitchers share the axes and give them different meanings.
void AttributesPanelVariables::UpdateAttributes(const PlayerData* playerData) const {
    if (playerData == nullptr) {
        return;
    }
    for (const engine::Ref<AttributeDelta>& delta : _attributeDeltas) {
        // An indicator torn down with its part of the face is skipped.
        if (delta) {
            delta->UpdateData(playerData->Id());
        }
    }
    const std::shared_ptr<AttributesPanelConstants>& constants = GlobalData::Instance()->AttributesPanelConstants();
    const bool isPitcher = ZarvoTeamPositionExt::IsPitcher(playerData->NaturalPosition());
    SetShown(_pitcherAttributes.Get(), isPitcher);
    SetShown(_batterAttributes.Get(), !isPitcher);
    for (std::size_t point = 0; point < kNumAttributes; ++point) {
        // The pitcher's ratings follow the batter's five: point 0 reads index 0, Power, for a
        // batter and index 5, MaxStamina, for a pitcher. The same index selects the range, so the
        // constants must keep this order.
        const std::size_t index = isPitcher ? point + kNumAttributes : point;
        const std::string key = fmt::format("Attribute{}", kGraphAxes[index].name);
        const float rating = RatingOnAxis(playerData->Id(), kGraphAxes[index].attribute, isPitcher);
        const AttributesPanelConstants::Range range =
            constants ? constants->ranges[index] : AttributesPanelConstants::Range();
        spiderGraph->SetPointRange(static_cast<int>(point), range.min, range.max);
        spiderGraph->ChangePointValue(static_cast<int>(point), rating);
        localizeAttributes(_axes[point], engine::Localize(key), engine::Localize(key + "Abbreviated"));
        SetLabel(_axes[point].value, engine::RoundToInt(rating));
    }
}

// Picks the record by year. With a franchise whose current year is 2024, asking for 2024 gives the
// regular season, 2022 gives the club's record of that year, and -1 gives the player's current
// record. Without a franchise or a club the last case applies whatever the year. The caller must
// test the result for null.
std::shared_ptr<PlayerStats> StatsPanelVariables::FindRecord(const PlayerData& player, eTeam team, int year) {
    // An all-star club keeps no records of its own: his club's hold them.
    if (eTeamExtension::IsAllStar(team)) {
        team = player.Team();
    }
    const auto franchise = RunningFranchise();
    // The current year asked for by name is its regular season, as the caption says: once the season is over the
    // mode's own record is that of the postseason, which only a year of -1 shows.
    if (franchise && team != eTeam::None && year == franchise->CurrentSeason()->CurrentYear()) {
        return PlayerDataManager::Instance()->GetPlayerStatsRegularSeason(player.Id());
    }
    if (franchise && team != eTeam::None && year != -1) {
        if (const auto club = franchise->GetYearlyTeamPlayerStatsForTeam(team, year)) {
            const auto& records = club->PlayerStatRecords();
            if (const auto found = std::ranges::find(records, player.Id(), &PlayerStats::Id); found != records.end()) {
                return *found;
            }
        }
        // He did not play for the club that year.
        auto none = std::make_shared<PlayerStats>();
        none->InitRecord(player.Id(), 0.0f);
        // An empty record rather than null makes UpdateData write a full line of figures instead
        // of blanking the values.
        return none;
    }
    return PlayerDataManager::Instance()->GetPlayerStats(player.Id());
}

void StatsPanelVariables::UpdateData(const PlayerData* playerData, eTeam team, int year,
                                     const RosterRowInfo* rowInfo) const {
    if (playerData == nullptr) {
        return;
    }
    const std::shared_ptr<PlayerStats> stats = FindRecord(*playerData, team, year);
    if (!stats) {
        // A player without a record for the year, such as one signed since, shows an empty line.
        for (const engine::Ref<engine::Node>& line : _lines) {
            SetLabel(line->Find("Value")->GetComponent<engine::Label>(), "");
        }
        SetLabel(_statsYearLabel, SeasonCaption(year));
        return;
    }
    // Both the row info and its data may be absent; either way the figures then come from the
    // record alone.
    const RostersPlayerData* row = rowInfo != nullptr ? rowInfo->data.get() : nullptr;
    const SeasonLine line = ZarvoTeamPositionExt::IsPitcher(playerData->NaturalPosition())
                                ? PitcherSeasonLine(*stats, row)
                                : BatterSeasonLine(*stats, row);
    // The shorter length rules: with 12 lines on the panel the last three of the 15 figures are
    // left out, and lines beyond the 15th are not touched.
    for (std::size_t index = 0; index < std::min(line.size(), _lines.size()); ++index) {
        SetLabel(_lines[index]->Find("Title")->GetComponent<engine::Label>(),
                 engine::Localize(std::string("PlayerStats") + line[index].first));
        SetLabel(_lines[index]->Find("Value")->GetComponent<engine::Label>(), line[index].second);
    }
    SetLabel(_statsYearLabel, SeasonCaption(year));
}

// A null player counts as uninjured. The group is shown or hidden before the early return, so the
// last player's injury disappears for a healthy one.
void InjuryPanelVariables::SetData(const PlayerData* playerData) const {
    const auto injury =
        playerData != nullptr ? PlayerDataManager::Instance()->GetPlayerInjury(playerData->Id()) : nullptr;
    _displayGroup->SetActive(injury != nullptr);
    if (!injury) {
        return;
    }
    SetLabel(_descriptionLabel, injury->GetShortGeneralDescription());

    // A season keeps no clock: its next game stands for today, and once none is left, its last one.
    engine::DateTime today = injury->Date();
    const User* user = Session::Current().MainUser();
    // A default DateTime means that a date is not known. The candidates are tried in turn: the
    // season's next game, its last played game, the franchise's last played game and, when all are
    // unset, the injury's own date. Without an active season the injury's date, set above, stands.
    if (const auto season = user != nullptr ? user->GameProgress()->ActiveSeason() : nullptr) {
        today = season->GameTime() == engine::DateTime() ? season->GetLastPlayedGameTime() : season->GameTime();
        // Before the first game of a season the franchise's running season still knows the date.
        const auto franchise = today == engine::DateTime() ? user->GameProgress()->Franchise() : nullptr;
        if (franchise && franchise->CurrentSeason()) {
            today = franchise->CurrentSeason()->GetLastPlayedGameTime();
        }
        if (today == engine::DateTime()) {
            today = injury->Date();
        }
    }
    SetLabel(_durationLabel, injury->GetShortDurationString(today));
}

void AttributesAndStatsPanelSegmentView::EnableCloseButton(bool enable) const {
    if (!_closeButton) {
        return;
    }
    // The button and its hit area are switched together so that both take the same state.
    _closeButton->SetInteractable(enable);
    if (auto* hitArea = _closeButton->GetComponent<engine::HitArea>()) {
        hitArea->SetEnabled(enable);
    }
}

// Each part is optional. With a null player the ratings and statistics keep what they showed,
// while the injury part hides its group.
void AttributesAndStatsPanelSegmentView::ShowPlayer(const PlayerData* player, eTeam team, int year,
                                                    const RosterRowInfo* rowInfo) const {
    if (_attributesPanel) {
        _attributesPanel->UpdateAttributes(player);
    }
    if (_statsPanel) {
        _statsPanel->UpdateData(player, team, year, rowInfo);
    }
    if (_injuryPanel) {
        _injuryPanel->SetData(player);
    }
}

// The exchange stores the new state and returns the old one, so a clip is requested only on a real
// change. The state is stored even without an animator, which keeps the next toggle right.
void AttributesAndStatsPanelSegmentView::SetAttributesActive(bool isActive) {
    if (std::exchange(_attributesActive, isActive) != isActive && _attributesAnimator) {
        MenuUtils::PlayUnlessCurrent(&_attributesAnimator->GetNode(), isActive ? "Attributes" : "Stats");
    }
}

bool AttributesAndStatsPanelSegmentView::TogglePanel() {
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    SetAttributesActive(!_attributesActive);
    return _attributesActive;
}

// No player has been passed in yet, so the null case of SetData hides the injury group until an
// injured one is shown.
void AttributesAndStatsPanelView::OnStart() {
    _animator = GetNode().GetComponent<engine::Animator>();
    if (InjuryPanel() != nullptr) {
        InjuryPanel()->SetData(nullptr);
    }
}

bool AttributesAndStatsPanelView::TogglePanel() {
    // Read before the base call, which flips the state. From the attributes side wasAttributes is
    // true, the base returns false and _animateToStats plays.
    const bool wasAttributes = AttributesActive();
    const bool isAttributes = AttributesAndStatsPanelSegmentView::TogglePanel();
    if (_animator) {
        _animator->Play(wasAttributes ? _animateToStats : _animateToAttributes);
    }
    return isAttributes;
}

}  // namespace game
