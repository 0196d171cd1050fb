/*
 * Draws one roster record into the labels, icons and bars of a list row, and switches the titles
 * above a list between batting and pitching. `SetData` is the way in: it stores the shared record,
 * draws the name, logo and state icons, and ends in one of the two column groups. The drawing
 * helpers read the stored record without a null check, so they rely on `SetData` having run first.
 * The titles are kept in one table that says which mode each label belongs to.
 */
#include "game/ui/screens/rosters/roster_row_info.h"

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

using MenuUtils::SetActive;

namespace {

// The `StaminaMax` at which the frame of the stamina bar is drawn at its own width.
constexpr float kFullStaminaFrame = 99.0f;
constexpr float kUnselectableRowAlpha = 0.55f;

}  // namespace

ENGINE_TYPE(RosterRowInfo, engine::Component) {
    ENGINE_FIELD(_lineupNumber);
    ENGINE_FIELD(_position);
    ENGINE_FIELD(_handedness);
    ENGINE_FIELD(_playerName);
    ENGINE_FIELD(_gamesPlayed);
    ENGINE_FIELD(_atBats);
    ENGINE_FIELD(_battingAverage);
    ENGINE_FIELD(_homeRuns);
    ENGINE_FIELD(_runsBattedIn);
    ENGINE_FIELD(_stolenBases);
    ENGINE_FIELD(_gamesPlayedPitcher);
    ENGINE_FIELD(_inningsPitched);
    ENGINE_FIELD(_earnedRunAverage);
    ENGINE_FIELD(_strikeOuts);
    ENGINE_FIELD(_walksHitsInningsPitched);
    ENGINE_FIELD(_injuryDesc);
    ENGINE_FIELD(_staminaBarSprite);
    ENGINE_FIELD(_staminaBarFrame);
    ENGINE_FIELD(_teamLogoSprite);
    ENGINE_FIELD(_teamLogoTexture);
    ENGINE_FIELD(_outOfPositionIcon);
    ENGINE_FIELD(_injured);
    ENGINE_FIELD(_lightBackground);
    ENGINE_FIELD(_batterInfo);
    ENGINE_FIELD(_pitcherInfo);
    ENGINE_FIELD(_swapMark);
    ENGINE_FIELD(_separatorLine);
}

ENGINE_TYPE(ManageRosterStats, engine::Component) {
    ENGINE_FIELD(_gamesPlayed);
    ENGINE_FIELD(_atBats);
    ENGINE_FIELD(_battingAverage);
    ENGINE_FIELD(_homeRuns);
    ENGINE_FIELD(_runsBattedIn);
    ENGINE_FIELD(_stolenBases);
    ENGINE_FIELD(_gamesPlayedPitcher);
    ENGINE_FIELD(_stamina);
    ENGINE_FIELD(_inningsPitched);
    ENGINE_FIELD(_earnedRunAverage);
    ENGINE_FIELD(_strikeOuts);
    ENGINE_FIELD(_walksHitsInningsPitched);
}

// A record may already have been set when this runs. Clearing the labels then would wipe what
// `SetData` has drawn, so only a row without a record is blanked.
void RosterRowInfo::OnCreate() {
    if (!data) {
        ResetLabels();
    }
}

void RosterRowInfo::ResetLabels() const {
    for (engine::Label* label : {_lineupNumber, _position, _handedness, _playerName, _gamesPlayed, _atBats,
                                 _battingAverage, _homeRuns, _runsBattedIn, _stolenBases, _gamesPlayedPitcher,
                                 _inningsPitched, _earnedRunAverage, _strikeOuts, _walksHitsInningsPitched}) {
        SetLabel(label, "");
    }
}

// The two groups exclude each other. An entry without statistics hides both, which `SetData` does
// itself.
void RosterRowInfo::SetVisibleGroups(bool isPitcher) const {
    SetActive(_batterInfo, !isPitcher);
    SetActive(_pitcherInfo, isPitcher);
}

// The record must not be null, as it is read at once. `Redraw` also comes through here but leaves
// `pitcherInBattingLineup` false, so a redrawn pitcher gets his pitching columns unless his record
// has `ForceBatterDisplay`.
void RosterRowInfo::SetData(std::shared_ptr<RostersPlayerData> dataToSet, bool isEvenRow, bool pitcherInBattingLineup) {
    data = std::move(dataToSet);
    _isEvenRow = isEvenRow;
    // The labels are cleared before `ShowIdentity` runs, which then writes the position and the
    // name again. In the other order an empty slot or a separator would lose its text.
    if (data->EmptyStatsEntry) {
        ResetLabels();
        SetActive(_batterInfo, false);
        SetActive(_pitcherInfo, false);
    }
    // On the full substitutions screen a row with a number column shows a pitcher as "P", and a
    // disabled row without that column shows "SP" or "RP". An enabled row without the column keeps
    // the flag it came with. The flag is written to the shared record, so other holders of the
    // record see it too, and it has to be set before `ShowIdentity` reads it for the position
    // text.
    if (UIScreenFactory::Get(UIScreenID::eFullSubstitutions) != nullptr && (_lineupNumber || !data->Enabled)) {
        data->ShowPForPitcher = static_cast<bool>(_lineupNumber);
    }

    // What counts is the position in this list, not the natural one: a pitcher entered at a
    // fielding position is drawn as a batter.
    const bool isPitcher = ZarvoTeamPositionExt::IsPitcher(data->Position);
    ShowIdentity(isPitcher);
    ShowLogo();
    SetActive(_lightBackground, isEvenRow && !data->IsSeparator());
    SetActive(_injured, data->HasInjury);
    // An injury takes precedence, so a row never shows both icons.
    SetActive(_outOfPositionIcon, !data->EmptyStatsEntry && !data->HasInjury && data->IsOutOfPosition());
    if (auto* widget = GetComponent<engine::Widget>()) {
        widget->SetAlpha(data->Enabled ? 1.0f : kUnselectableRowAlpha);
    }
    // The identity, shading and alpha above apply to empty entries as well; the statistics below
    // do not.
    if (data->EmptyStatsEntry) {
        return;
    }
    SetLabel(_injuryDesc, data->InjuryDesc);
    // A fielder always gets batting columns. A pitcher gets them only when his record or the
    // caller asks for it, as for a pitcher who bats in the lineup.
    if (!isPitcher || data->ForceBatterDisplay || pitcherInBattingLineup) {
        ShowBatting();
    } else {
        ShowPitching();
    }
}

void RosterRowInfo::ShowIdentity(bool isPitcher) const {
    // Number 3 gives "3. ". Number 0, a negative number or a record that hides its number gives an
    // empty label, which also removes the text of the record shown before.
    const bool hasNumber = data->DisplayLineupNumber && data->LineupNumber > 0;
    SetLabel(_lineupNumber, hasNumber ? fmt::format("{}. ", data->LineupNumber) : "");
    SetLabel(_position, data->IsPinchHitter ? "PH" : data->GetPositionText(isPitcher));

    // The pitcher's slot and an empty slot keep their label whole, whatever last name a screen gave them.
    const bool isSpecialSlot = data->PlayerFirstName == UILocalization::kEmptyLineupLabel() ||
                               data->PlayerFirstName == UILocalization::kPitcherLineupLabel();
    // With both names known the label is built from them. Otherwise it falls back on `PlayerName`,
    // which is where a separator carries its text.
    const bool hasBothNames = !data->PlayerFirstName.empty() && !data->PlayerLastName.empty() && !isSpecialSlot;
    // A separator becomes a line only where the template has one, and its text is then blanked so
    // that the two don't overlap. A template without a line shows the text instead.
    const bool isDrawnAsLine = _separatorLine && data->IsSeparator();
    SetActive(_separatorLine, isDrawnAsLine);
    if (hasBothNames) {
        SetLabel(_playerName, InitialAndLastName(data->PlayerFirstName, data->PlayerLastName));
    } else {
        SetLabel(_playerName, isDrawnAsLine ? "" : data->PlayerName);
    }
}

void RosterRowInfo::ShowLogo() const {
    // Most of the work here is looking up the club, so a template with neither kind of logo leaves
    // early.
    if (!_teamLogoSprite && !_teamLogoTexture) {
        return;
    }
    // The record holds no club, so it is looked up through the player each time the row is drawn.
    // Entries that stand for no player end here.
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(data->PlayerId);
    if (!player || !eTeamExtension::IsValidNormal(player->Team())) {
        return;
    }
    const auto club = SimulationDataManager::Instance()->GetVexaTeamInfo(player->Team());
    if (!club) {
        return;
    }
    const std::string& abbreviation = club->Abbreviation();
    if (_teamLogoSprite) {
        _teamLogoSprite->SetSpriteName(
            fmt::format("{}{}{}", UIConfig::TeamLogoPrefixPath, abbreviation, UIConfig::TeamSmallLogoSuffixPath));
    }
    if (_teamLogoTexture) {
        // The texture is found by the abbreviation in capitals, while the sprite name above takes
        // it unchanged: "Abc" would load "TeamSpecific/HighResTeamIcons/ABC".
        _teamLogoTexture->SetTexture(
            engine::FindResource<engine::Texture>(std::string(kTeamTexturePath) + engine::ToUpper(abbreviation)));
    }
}

void RosterRowInfo::ShowBatting() const {
    SetVisibleGroups(false);
    SetLabel(_gamesPlayed, data->GamesPlayed);
    SetLabel(_atBats, data->AtBats);
    SetLabel(_battingAverage, data->Average);
    SetLabel(_homeRuns, data->HomeRuns);
    SetLabel(_runsBattedIn, data->RunsBattedIn);
    SetLabel(_stolenBases, data->StolenBases);
    // The same label serves both modes: here it tells the side he bats from, in `ShowPitching` the
    // arm he throws with.
    SetLabel(_handedness, HandednessExt::GetHandednessString(data->Handedness));
}

// The share of his own maximum that is left: 30 of 60 gives 0.5, and 70 of 60 is cut to 1. A
// maximum of 0 gives an empty bar and avoids the division.
float RosterRowInfo::StaminaFill(const RostersPlayerData& record, bool isSeasonMode) {
    if (!isSeasonMode) {
        return 1.0f;
    }
    // A fielder listed with the pitchers has no stamina at all.
    return record.StaminaMax > 0.0f ? engine::Clamp01(record.StaminaMin / record.StaminaMax) : 0.0f;
}

void RosterRowInfo::ShowPitching() const {
    SetVisibleGroups(true);
    // Both games labels get the pitching count, so a template with a single games column shows the
    // right number for either kind of player.
    SetLabel(_gamesPlayed, data->GamesPlayedPitcher);
    SetLabel(_gamesPlayedPitcher, data->GamesPlayedPitcher);
    SetLabel(_inningsPitched, data->InningsPitched);
    SetLabel(_earnedRunAverage, data->EarnedRunAverage);
    SetLabel(_strikeOuts, data->StrikeOuts);
    SetLabel(_walksHitsInningsPitched, data->WalksHitsInningsPitched);
    SetLabel(_handedness, HandednessExt::GetHandednessString(data->ThrowSide));
    if (_staminaBarSprite) {
        _staminaBarSprite->SetFillAmount(StaminaFill(*data, GameSetup::Current().IsSeasonMode()));
    }
    if (_staminaBarFrame) {
        // The frame's width shows how large his maximum is, and the fill shows how much of it is
        // left. A maximum of 66 draws the frame at 66 / 99, about two thirds of its width.
        _staminaBarFrame->GetNode().SetLocalScale({data->StaminaMax / kFullStaminaFrame, 1.0f, 1.0f});
    }
}

void RosterRowInfo::SetSwapping(bool isSwapping) const {
    SetActive(_swapMark, isSwapping);
}

void RosterRowInfo::PlaySwapped() const {
    MenuUtils::PlayUnlessCurrent(&GetNode(), "Swap");
}

void RosterRowInfo::SetSelectable(bool isSelectable) const {
    // A row that has no record yet stays unselectable too, whatever the caller asks for.
    MenuUtils::EnableAllButtonsForObject(&GetNode(), isSelectable && data && data->Enabled);
}

// The table is built anew at each call from the label references. A column that the template lacks
// gives a null label, which the callers have to skip. The games title stands in it twice with the
// same key, once for each mode, because each mode has its own label.
std::vector<ManageRosterStats::Title> ManageRosterStats::Titles() const {
    return {{_gamesPlayed, "ChoosePitcherGamesPlayedTitle", false},
            {_atBats, "PlayerStatsAtBats", false},
            {_battingAverage, "PlayerStatsBattingAvg", false},
            {_homeRuns, "PlayerStatsHomeRuns", false},
            {_runsBattedIn, "PlayerStatsRunsBattedIn", false},
            {_stolenBases, "PlayerStatsStolenBases", false},
            {_gamesPlayedPitcher, "ChoosePitcherGamesPlayedTitle", true},
            {_stamina, "ChoosePitcherStaminaTitle", true},
            {_inningsPitched, "ChoosePitcherInningsPitchedTitle", true},
            {_earnedRunAverage, "ChoosePitcherEarnedRunsAverageTitle", true},
            {_strikeOuts, "ChooseStrikesOutTitle", true},
            {_walksHitsInningsPitched, "ChooseWHIPTitle", true}};
}

// The texts are set once here. A change of mode only shows and hides labels, so it needs no new
// keys.
void ManageRosterStats::OnCreate() {
    for (const Title& title : Titles()) {
        if (title.label != nullptr) {
            title.label->SetKey(title.key);
        }
    }
}

void ManageRosterStats::SetPitcherOrBatterMode(bool isPitcherMode) const {
    for (const Title& title : Titles()) {
        if (title.label != nullptr) {
            // A label is shown when its mode equals the wanted one, so a single pass both shows
            // one group and hides the other.
            title.label->GetNode().SetActive(title.isForPitchers == isPitcherMode);
        }
    }
}

}  // namespace game
