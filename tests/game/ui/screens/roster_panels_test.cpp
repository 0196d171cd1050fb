/*
 * Draws the roster screens' cards, rows and panels from their templates, or from nodes built by
 * hand, and checks the labels, pictures and active flags that result. The usual path is to sign
 * in, take a player of one club by id, wrap him in the record type the widget expects, pass it in
 * and read the nodes back by name. Several tests draw twice on one object, because what a second
 * draw leaves alone matters as much as what it writes. The game mode is shared through
 * GameSetup::Current(), so it is set or checked before the draws that depend on it. The franchise
 * tests start a short season first and switch the mode afterwards.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stat_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/localization/localization_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using RosterPanels = support::DatabaseTest;
using FranchisePanels = support::FranchiseTest;

// Both draws pass the same player, side, club and position; the stat type alone differs. A card
// that skipped its work because the player had not changed would still show the batting group
// after the second call.
TEST_F(RosterPanels, TheCardOfTheSamePlayerIsDrawnAgainWhenWhatItShowsChanges) {
    SignIn();
    auto* card = engine::InstantiateTemplate("UIPrefabs/HeaderSelectedLeft.json")
                     ->GetComponentInChildren<PlayerInfoPanelSidePanelVariables>();
    ASSERT_NE(card, nullptr);
    const std::shared_ptr<PlayerData> pitcher =
        Players().GetPlayerData(Players().GetPlayerIdsByTeam(eTeam::KNG).front());
    // Both groups are held by reference across the draws, so the same two nodes are asked for
    // their state after each call.
    const engine::Node& pitching = *card->GetNode().FindDescendant("Pitching");
    const engine::Node& batting = *card->GetNode().FindDescendant("Batting");

    card->UpdateAndRedraw(pitcher.get(), eListSide::Left, eStatType::Batting, eTeam::KNG, pitcher->NaturalPosition());
    EXPECT_TRUE(batting.IsActive());
    card->UpdateAndRedraw(pitcher.get(), eListSide::Left, eStatType::Pitching, eTeam::KNG, pitcher->NaturalPosition());
    EXPECT_TRUE(pitching.IsActive()) << "the same man, now with his pitching figures";
    EXPECT_FALSE(batting.IsActive());
}

// The card starts with an empty Era label, so finding it still empty after the batting draw proves
// that the draw wrote nothing there. The pitching draw then has to fill it from his record.
TEST_F(RosterPanels, OutsideASeasonABattersCardLeavesThePitchingFiguresAsTheyWere) {
    SignIn();
    auto* card = engine::InstantiateTemplate("UIPrefabs/HeaderSelectedLeft.json")
                     ->GetComponentInChildren<PlayerInfoPanelSidePanelVariables>();
    ASSERT_NE(card, nullptr);
    // The rule under test holds outside a season, so the mode is asserted instead of taken for
    // granted.
    ASSERT_NE(GameSetup::Current().GameMode(), eGameMode::Franchise);
    const std::vector<int> ids = Players().GetPlayerIdsByTeam(eTeam::KNG);
    // The club's first id need not belong to a pitcher, so one is searched for by natural
    // position. The result is an iterator into ids, which therefore has to stay alive and
    // unchanged until it is read.
    const auto found = std::ranges::find_if(
        ids, [](int id) { return ZarvoTeamPositionExt::IsPitcher(Players().GetPlayerData(id)->NaturalPosition()); });
    ASSERT_NE(found, ids.end());
    const auto pitcher = Players().GetPlayerData(*found);
    // The labels are looked up once and read after each draw, which works because the card
    // rewrites the text of its existing labels.
    const auto* era = card->GetNode().FindDescendant("Era")->Find("Value")->GetComponent<engine::Label>();
    const auto* average = card->GetNode().FindDescendant("Average")->Find("Value")->GetComponent<engine::Label>();

    card->UpdateAndRedraw(pitcher.get(), eListSide::Left, eStatType::Batting, eTeam::KNG, pitcher->NaturalPosition());
    EXPECT_FALSE(average->Text().empty());
    EXPECT_TRUE(era->Text().empty()) << "his pitching figures are not on the batter's side of the card";
    card->UpdateAndRedraw(pitcher.get(), eListSide::Left, eStatType::Pitching, eTeam::KNG, pitcher->NaturalPosition());
    EXPECT_EQ(era->Text(), Players().GetPlayerStats(pitcher->Id())->GetERAasString());
}

// Left, centre and right field together collapse into one abbreviation that goes in front of the
// rest. Fewer than three outfield places are named one by one, and everything else follows the
// order of the history array.
TEST_F(RosterPanels, TheVitalsNameTheWholeOutfieldOnceAndTheOtherSecondPositionsInFieldOrder) {
    SignIn();
    using enum eDefensePositionHistory;
    struct Case {
        const char* name;
        // Index 0 stands for C, 1 for 1B, 4 for SS and 5 to 7 for LF, CF and RF. Secondary at 1, 4
        // and 7 therefore reads "1B, SS, RF".
        PositionHistoryData::Histories histories;  // Catcher to right field.
        std::string positions;
    };
    // A Primary entry is not a second position: the first case has one at catcher and still prints
    // "--", and the fourth has one in right field and prints just "LF, CF". That fourth case also
    // shows that a Primary does not complete the outfield.
    const std::array kCases{
        Case{"no second position", {Primary, None, None, None, None, None, None, None}, "--"},
        Case{"the whole outfield", {None, None, None, None, None, Secondary, Secondary, Secondary}, "OF"},
        Case{"the outfield and a catcher",
             {Secondary, None, None, None, None, Secondary, Secondary, Secondary},
             "OF, C"},
        Case{"two of the outfield", {None, None, None, None, None, Secondary, Secondary, Primary}, "LF, CF"},
        Case{"scattered", {None, Secondary, None, None, Secondary, None, None, Secondary}, "1B, SS, RF"},
    };
    // A stored player supplies all the other values, so the cases differ in nothing but the
    // position history that is replaced on each pass.
    PlayerData::Values values =
        Players().GetPlayerData(Players().GetPlayerIdsByTeam(eTeam::KNG).front())->StoredValues();
    for (const Case& test : kCases) {
        values.positionHistory = std::make_shared<PositionHistoryData>(test.histories);
        const PlayerData player(values);
        // Each case gets a newly made card, so the text of an earlier case cannot satisfy a later
        // one.
        auto* card = engine::InstantiateTemplate("UIPrefabs/HeaderSelectedLeft.json")
                         ->GetComponentInChildren<PlayerInfoPanelSidePanelVariables>();
        ASSERT_NE(card, nullptr);
        card->UpdateAndRedraw(&player, eListSide::Left, eStatType::Natural, eTeam::KNG, player.NaturalPosition());
        const std::string vitals = card->GetNode().FindDescendant("Vitals")->GetComponent<engine::Label>()->Text();
        std::string positions = test.positions;
        // The table writes the outfield as "OF", while the card prints it in the loaded language.
        // Replacing the first two characters keeps the tail, so "OF, C" becomes the localized
        // abbreviation followed by ", C". The other position codes are compared as they stand.
        if (positions.starts_with("OF")) {
            positions.replace(0, 2, engine::Localize("OutFieldAbbreviation"));
        }
        // Upper case is applied to the whole line, the localized words included. The comparison
        // looks at the end of the vitals, since other details may stand in front of the second
        // positions.
        const std::string expected = engine::ToUpper(engine::Localize("SecondPosition") + ": " + positions);
        EXPECT_TRUE(vitals.ends_with(expected)) << test.name << ": " << vitals;
    }
}

// The stored player is turned into an alumnus by changing his type alone. He keeps the id and the
// other values of an active player, so the head must be chosen by type and not by who he is.
TEST_F(RosterPanels, AnAlumnusWearsTheGenericHeadOfHisKindAndNotAPortrait) {
    SignIn();
    PlayerData::Values values =
        Players().GetPlayerData(Players().GetPlayerIdsByTeam(eTeam::KNG).front())->StoredValues();
    for (const ePlayerDataType type : {ePlayerDataType::AlumniModern, ePlayerDataType::AlumniLegend}) {
        values.playerType = type;
        const PlayerData alumnus(values);
        auto* card = engine::InstantiateTemplate("UIPrefabs/HeaderSelectedLeft.json")
                         ->GetComponentInChildren<PlayerInfoPanelSidePanelVariables>();
        ASSERT_NE(card, nullptr);
        card->UpdateAndRedraw(&alumnus, eListSide::Left, eStatType::Natural, eTeam::KNG, alumnus.NaturalPosition());
        // Without this check a missing texture would make both sides of the next comparison null,
        // and the test would pass with no head drawn. The type's enum name is part of the resource
        // path, so each kind needs a texture named after it.
        ASSERT_NE(engine::FindResource<engine::Texture>("PlayerHeads/Head" + engine::EnumName(type)), nullptr);
        EXPECT_EQ(card->GetNode().FindDescendant("Portrait")->GetComponent<engine::Picture>()->GetTexture(),
                  engine::FindResource<engine::Texture>("PlayerHeads/Head" + engine::EnumName(type)))
            << engine::EnumName(type);
    }
}

// One panel is drawn twice for the same player with just the game mode changed in between, so the
// caption has to be worked out again on each UpdateData.
TEST_F(RosterPanels, TheStatisticsCardIsCaptionedWithTheDatabasesYearOutsideASeasonAndAsThePostseasonInOne) {
    SignIn();
    auto* panel = engine::InstantiateTemplate("UIPrefabs/SegmentAttributesAndStatsPanel.json")
                      ->GetComponentInChildren<StatsPanelVariables>();
    ASSERT_NE(panel, nullptr);
    const auto* caption = panel->GetNode().Find("Title")->GetComponent<engine::Label>();
    const std::shared_ptr<PlayerData> player =
        Players().GetPlayerData(Players().GetPlayerIdsByTeam(eTeam::KNG).front());
    // The mode outlives this test, so it is remembered here and put back at the end. The checks
    // that follow it are EXPECTs, which do not leave the function, so a failed one still reaches
    // the line that restores it.
    const eGameMode before = GameSetup::Current().GameMode();
    // Both season modes are excluded, because the first draw expects the caption for play outside
    // a season.
    ASSERT_NE(before, eGameMode::Franchise);
    ASSERT_NE(before, eGameMode::Postseason);

    panel->UpdateData(player.get(), player->Team());
    // The expected year is fixed at 2018, the year of the database's figures, and does not come
    // from a running season.
    EXPECT_EQ(caption->Text(), engine::FormatText(engine::Localize("InfoCardYearHeader"), 2018));
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    panel->UpdateData(player.get(), player->Team());
    EXPECT_EQ(caption->Text(), engine::Localize("PostSeasonTitle"));
    GameSetup::Current().SetGameMode(before);
}

// StaminaFill is a static function of the record and a flag, so no database or node is needed
// here.
TEST(RosterRowStamina, IsFullOutsideASeasonAndNeverDividesByNothing) {
    struct Case {
        float left;
        float most;
        bool isSeason;
        float fill;
    };
    // In a season the fill is left over most: 40 of 80 gives 0.5. Outside one the same figures
    // give 1. A maximum of zero gives 0 instead of a division, and 90 of 80, which would be 1.125,
    // is held at 1.
    for (const Case& test : {Case{40.0f, 80.0f, true, 0.5f}, Case{40.0f, 80.0f, false, 1.0f},
                             Case{0.0f, 0.0f, true, 0.0f}, Case{90.0f, 80.0f, true, 1.0f}}) {
        RostersPlayerData record;
        record.StaminaMin = test.left;
        record.StaminaMax = test.most;
        const float fill = RosterRowInfo::StaminaFill(record, test.isSeason);
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_FLOAT_EQ(fill, test.fill) << test.left << " of " << test.most;
    }
}

// A single row is reused for every kind of entry, as in a list that recycles its rows. Each
// SetData must therefore hide or overwrite what the entry before it left behind.
TEST_F(RosterPanels, ARosterRowShowsPlayersSpecialSlotsAndSeparatorsAsTheirListsNeedThem) {
    SignIn();
    auto* row = engine::InstantiateTemplate("UI/rosters/row.json")->GetComponent<RosterRowInfo>();
    ASSERT_NE(row, nullptr);
    // The nodes are searched for anew on each call, so a check reads the state as it is after the
    // latest SetData.
    const auto text = [row](std::string_view name) {
        return row->GetNode().FindDescendant(name)->GetComponent<engine::Label>()->Text();
    };
    const auto shown = [row](std::string_view name) { return row->GetNode().FindDescendant(name)->IsActive(); };

    // A separator carries no player: its number and position are blank and both figure groups are
    // hidden.
    const auto separator = RostersPlayerData::Separator();
    row->SetData(separator, true);
    EXPECT_EQ(text("Number"), "");
    EXPECT_EQ(text("Position"), "");
    EXPECT_FALSE(shown("Batting"));
    EXPECT_FALSE(shown("Pitching"));

    auto pitcherSlot = std::make_shared<RostersPlayerData>();
    // This id marks the slot where the pitcher bats and does not name a stored player, so the
    // label and number have to come from the record itself.
    pitcherSlot->PlayerId = ZarvoTeam::kPitcherBatterEntryId;
    pitcherSlot->LineupNumber = 9;
    // The flag marks a slot without figures, which keeps the batting group hidden although the
    // slot has a place in the batting order.
    pitcherSlot->EmptyStatsEntry = true;
    pitcherSlot->PlayerName = pitcherSlot->PlayerFirstName = "Pitcher";
    row->SetData(pitcherSlot, false);
    EXPECT_EQ(text("Number"), "9. ");
    EXPECT_EQ(text("Name"), "Pitcher") << "a special slot is not abbreviated";
    EXPECT_FALSE(shown("Batting"));
    // Whatever last name a screen leaves on them, the special slots keep their labels whole.
    for (const char* label : {"PitcherLineupLabel", "EmptyLineupLabel"}) {
        pitcherSlot->PlayerName = pitcherSlot->PlayerFirstName = engine::Localize(label);
        pitcherSlot->PlayerLastName = "Quill";
        row->SetData(pitcherSlot, false);
        EXPECT_EQ(text("Name"), engine::Localize(label));
    }

    const std::vector<int> ids = Players().GetPlayerIdsByTeam(eTeam::KNG);
    const auto catcherId = std::ranges::find_if(
        ids, [](int id) { return Players().GetPlayerData(id)->NaturalPosition() == eZarvoTeamPosition::Catcher; });
    ASSERT_NE(catcherId, ids.end());
    // A natural catcher is placed at second base, so his assigned position differs from his
    // natural one.
    const auto catcher = RostersPlayerData::ForPlayer(*catcherId, eZarvoTeamPosition::SecondBase);
    // The history he came with is replaced by a blank one, so being out of position does not
    // depend on which catcher the database happens to list first.
    catcher->PositionHistory = std::make_shared<PositionHistoryData>(PositionHistoryData::Histories{});
    ASSERT_TRUE(catcher->IsOutOfPosition());
    // An ordinary player's name is already abbreviated in the record: first name Abe and last name
    // Quill would give "A. Quill". The special slots above keep theirs whole.
    EXPECT_EQ(catcher->PlayerName, engine::Characters(catcher->PlayerFirstName, 0, 1) + ". " + catcher->PlayerLastName);
    row->SetData(catcher, false);
    EXPECT_EQ(text("Position"), "2B");
    EXPECT_TRUE(shown("OutOfPosition"));
    EXPECT_TRUE(shown("Batting"));
    // The record is changed in place and passed again; the row takes up the change when SetData is
    // called. He is still out of position here, so this shows which of the two marks wins.
    catcher->HasInjury = true;
    row->SetData(catcher, false);
    EXPECT_TRUE(shown("Injured"));
    EXPECT_FALSE(shown("OutOfPosition")) << "the injury mark takes the place of the out-of-position one";
    // Pinch hitting outranks the assigned position in the text: the same record that read "2B" now
    // reads "PH".
    catcher->IsPinchHitter = true;
    row->SetData(catcher, false);
    EXPECT_EQ(text("Position"), "PH");

    auto starter = std::make_shared<RostersPlayerData>();
    starter->PlayerId = ids.front();
    starter->Position = eZarvoTeamPosition::StartingPitcher;
    // Slot 5 is the last that still reads as a starter. The row shows pitching for him without
    // being told to, going by the record.
    starter->PitcherRotation = 5;
    starter->StaminaMax = 66.0f;
    row->SetData(starter, false);
    EXPECT_EQ(text("Position"), "SP");
    EXPECT_TRUE(shown("Pitching"));
    EXPECT_FALSE(shown("Batting"));
    // The frame's width follows the player's maximum stamina on a scale that ends at 99, so 66
    // gives two thirds. The comparison allows a small tolerance for float rounding.
    EXPECT_NEAR(row->GetNode().FindDescendant("StaminaFrame")->LocalScale().x, 66.0f / 99.0f, 1e-5f);
    EXPECT_EQ(starter->Copy()->GetPositionText(true), "RP") << "a copied starter has left the rotation";
}

// The row is assembled by hand with one sprite and one picture, so the small and the large logo
// can both be checked on the same row.
TEST_F(RosterPanels, ARosterRowWearsTheLogoOfItsPlayersClubAndKeepsItForAnyoneElse) {
    SignIn();
    engine::Node& node = *engine::CreateNode("Row");
    auto* small = engine::CreateNode("Small", &node)->AddComponent<engine::Sprite>();
    auto* large = engine::CreateNode("Large", &node)->AddComponent<engine::Picture>();
    auto* row = node.AddComponent<RosterRowInfo>();
    // The fields are bound by their names through reflection. Renaming one in the row class still
    // compiles and breaks this test when it runs.
    engine::Reflected::Of(*row).FindField("_teamLogoSprite").Set(engine::Ref<engine::Sprite>(small));
    engine::Reflected::Of(*row).FindField("_teamLogoTexture").Set(engine::Ref<engine::Picture>(large));
    const int id = Players().GetPlayerIdsByTeam(eTeam::KNG).front();
    // The club's abbreviation is the common part of the sprite name and the texture path, so both
    // logos have to agree with it.
    const std::string code = Database().GetVexaTeamInfo(eTeam::KNG)->Abbreviation();

    row->SetData(RostersPlayerData::ForPlayer(id, eZarvoTeamPosition::Catcher), false);
    EXPECT_EQ(small->SpriteName(), "Logo_" + code + "_small");
    EXPECT_EQ(large->GetTexture(), engine::FindResource<engine::Texture>("TeamSpecific/HighResTeamIcons/" + code));
    // Rules out that the comparison above held because both textures were null.
    EXPECT_NE(large->GetTexture(), nullptr);

    // The separator is drawn on the row that already wears a logo, so an unchanged name means that
    // the row left its logos alone.
    row->SetData(RostersPlayerData::Separator(), false);
    EXPECT_EQ(small->SpriteName(), "Logo_" + code + "_small") << "a separator names no club";
    EXPECT_NE(large->GetTexture(), nullptr);
}

// Header and row each have one set of columns that serves both kinds of figures, so switching the
// kind must replace the contents of shared cells.
TEST_F(RosterPanels, AStatisticsRowAndItsHeaderShowBattingOrPitching) {
    SignIn();
    engine::Node& header = *engine::InstantiateTemplate("UI/stats/header.json");
    auto* row = engine::InstantiateTemplate("UI/stats/row.json")->GetComponent<PlayerStatsRowInfo>();
    const auto text = [](const engine::Node& root, std::string_view name) {
        return root.FindDescendant(name)->GetComponent<engine::Label>()->Text();
    };
    // A header fresh from its template carries the batting titles; SetLabels(true) turns the same
    // columns to pitching.
    EXPECT_EQ(text(header, "Column1"), engine::Localize("PlayerStatsAtBats"));
    header.GetComponent<PlayerStatColumnHdrVariables>()->SetLabels(true);
    EXPECT_EQ(text(header, "Column1"), engine::Localize("PlayerStatsGamesStart"));
    EXPECT_EQ(text(header, "Column14"), engine::Localize("PlayerStatsBattingAvg"));

    const int id = Players().GetPlayerIdsByTeam(eTeam::KNG).front();
    PlayerStatData data;
    data.StatsObj = std::make_shared<PlayerStats>();
    // One hit in four at bats is 1 / 4, which is printed as ".250" without the leading zero.
    data.StatsObj->SetPlayerStat(eStats::AtBats, eStatUpdateMode::eNormal, 4);
    data.StatsObj->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 1);
    data.PlayerDataObj = Players().GetPlayerData(id);
    data.Position = eZarvoTeamPosition::StartingPitcher;
    data.PitcherRotation = 5;
    // The record's team differs from the player's own club on purpose: the logo must follow the
    // record, so it is not the KNG one.
    data.PlayerTeam = eTeam::AL_AllStar;
    // The last two flags as false, true draw the batting figures; as true, false they draw the
    // pitching ones.
    row->SetData(data, {}, false, true);
    EXPECT_EQ(text(row->GetNode(), "Column12"), ".250");
    EXPECT_EQ(text(row->GetNode(), "Position"), "SP");
    EXPECT_EQ(row->GetNode().FindDescendant("Logo")->GetComponent<engine::Sprite>()->SpriteName(), "Logo_Vexa_small");

    // This flag replaces the starter or reliever code with a plain "P", although the slot is still
    // 5.
    data.ShowPForPitcher = true;
    row->SetData(data, {}, true, false);
    EXPECT_EQ(text(row->GetNode(), "Position"), "P");
    // The same cell held the 4 at bats a moment ago, so "0" can only be the pitching figure
    // written over it.
    EXPECT_EQ(text(row->GetNode(), "Column1"), "0") << "the pitching figure takes the shared cell";
    EXPECT_FALSE(row->GetNode().FindDescendant("Shade")->IsActive());
}

// A row whose batting and pitching figures stand in labels of their own fills only the kind it is asked for; the other
// kind's labels keep what they showed.
TEST_F(RosterPanels, AStatisticsRowWithLabelsOfBothKindsFillsOnlyTheKindAskedFor) {
    engine::Node& node = *engine::CreateNode("Row");
    auto* row = node.AddComponent<PlayerStatsRowInfo>();
    // Adds a child named after the field, gives it a label and binds that label to the row's field
    // of the same name. Fields not listed below stay unbound, so SetData has to manage with part
    // of its labels.
    const auto label = [&](const char* field) {
        auto* added = engine::CreateNode(field, &node)->AddComponent<engine::Label>();
        engine::Reflected::Of(*row).FindField(field).Set(engine::Ref<engine::Label>(added));
        return added;
    };
    engine::Label* position = label("_position");
    // The name label is bound but not kept, as no check reads it.
    label("_playerName");
    engine::Label* atBats = label("_atBats");
    engine::Label* gamesStarted = label("_gamesStart");
    engine::Label* innings = label("_inningsPitched");
    engine::Label* era = label("_earnedRunAverage");
    engine::Label* average = label("_battingAverage");

    PlayerStatData data;
    data.StatsObj = std::make_shared<PlayerStats>();
    // The figures are chosen for their edge cases: no at bats, so an average has nothing to divide
    // by, and two earned runs with no outs recorded. The player object is left unset as well.
    data.StatsObj->SetPlayerStat(eStats::GamesStarted, eStatUpdateMode::eNormal, 3);
    data.StatsObj->SetPlayerStat(eStats::EarnedRuns, eStatUpdateMode::eNormal, 2);
    data.Position = eZarvoTeamPosition::StartingPitcher;
    // The closer's slot lies outside the rotation, so he reads "RP" although his position says
    // StartingPitcher.
    data.PitcherRotation = ZarvoTeam::kCloserPitcherRotationPosition;
    row->SetData(data, {}, false, true);
    EXPECT_EQ(atBats->Text(), "0");
    EXPECT_EQ(average->Text(), ".000") << "no at bats";
    EXPECT_EQ(gamesStarted->Text(), "");
    EXPECT_EQ(position->Text(), "RP") << "the closer";

    // At bats change just before the pitching draw. The label still showing "0" and not "4"
    // afterwards proves that it was not written again.
    data.StatsObj->SetPlayerStat(eStats::AtBats, eStatUpdateMode::eNormal, 4);
    row->SetData(data, {}, true, false);
    EXPECT_EQ(gamesStarted->Text(), "3");
    EXPECT_EQ(era->Text(), "INF") << "earned runs without an out";
    EXPECT_EQ(innings->Text(), std::string("0") + engine::kDecimalSeparator + "0");
    EXPECT_EQ(atBats->Text(), "0") << "the batting figures are left as they were";

    // Twenty outs are six full innings and two outs, since 20 = 6 * 3 + 2. The digit after the
    // separator counts outs, not tenths, so the text ends in 2 and not in 7.
    data.StatsObj->SetPlayerStat(eStats::OutsRecorded, eStatUpdateMode::eNormal, 20);
    row->SetData(data, {}, true, false);
    EXPECT_EQ(innings->Text(), std::string("6") + engine::kDecimalSeparator + "2");
}

// The header writes its titles again in a newly loaded language, and for the kind that it shows.
TEST_F(RosterPanels, AStatisticsHeaderFollowsALanguageChangeForTheKindItShows) {
    engine::Node& screen = *engine::CreateNode("Screen");
    screen.AddComponent<engine::UiRoot>();
    engine::Node& header = *engine::InstantiateTemplate("UI/stats/header.json", &screen);
    // Pitching is chosen before the language changes. A header that went back to its starting
    // batting titles on reload would fail at Column1.
    header.GetComponent<PlayerStatColumnHdrVariables>()->SetLabels(true);
    const auto column = [&header](std::string_view name) {
        return header.FindDescendant(name)->GetComponent<engine::Label>()->Text();
    };
    // If the language did not load, the checks below would say nothing about the header, so the
    // test stops here.
    ASSERT_TRUE(LanguageLoadingTask::SetLanguage(SystemLanguage::French));
    EXPECT_EQ(column("Column1"), engine::Localize("PlayerStatsGamesStart"));
    EXPECT_EQ(column("Column14"), engine::Localize("PlayerStatsBattingAvg"));
    // The equalities above would also hold if everything had stayed in English, since both sides
    // would then be English. Comparing with the literal title rules that out.
    EXPECT_NE(column("Column1"), "GS") << "still the English title";
}

// An all-star's card passes the all-star team, under which his franchise record is not filed.
// FindRecord must return a record for that team as well as for his own club.
TEST_F(FranchisePanels, AnAllStarsYearOfAFranchiseIsLookedUpUnderHisOwnClub) {
    SignIn();
    // The year is started before the mode is switched, and the current season read below exists
    // because of it.
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam::KNG}), "the first day");
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    const std::shared_ptr<PlayerData> player =
        Players().GetPlayerData(Players().GetPlayerIdsByTeam(eTeam::KNG).front());
    // The year after the current one has no games yet, so a record is still expected, with zero
    // totals in place of null.
    const int nextYear = TheFranchise().CurrentSeason()->CurrentYear() + 1;

    for (const eTeam club : {eTeam::AL_AllStar, eTeam::KNG}) {
        // Declared outside the macro so that the assignment inside it can be checked afterwards.
        std::shared_ptr<PlayerStats> record;
        EXPECT_NO_THROW(record = StatsPanelVariables::FindRecord(*player, club, nextYear)) << engine::EnumName(club);
        ASSERT_NE(record, nullptr) << engine::EnumName(club);
        EXPECT_EQ(record->GetTotalStat(eStats::AtBats), 0) << "a year not played yet holds nothing";
    }
}

// Plays a whole short season and then looks one player up twice: by the year's number, and with -1
// for the current record.
TEST_F(FranchisePanels, TheFinishedYearByNameShowsItsRegularSeasonAndOnlyTheCurrentOneShowsThePostseason) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam::KNG}, FranchiseYear::eSaving::Never),
        "the first day");
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    // Each pass advances the franchise by one step and the state is read again, so the loop ends
    // when the season itself does, whatever the number of games.
    while (FranchiseYear::State() == eSeasonState::InSeason) {
        Run(FranchiseYear::Advance(FranchiseYear::eSaving::Never), "a game of the season");
    }
    // Past the season, into its postseason or, where the club has missed it, through it to the winter: either way the
    // season's year is still the current one.
    Run(FranchiseYear::Advance(FranchiseYear::eSaving::Never), "the postseason");
    // The lookup by year should find a finished season, so its completion is required before any
    // record is compared.
    ASSERT_TRUE(TheFranchise().CurrentSeason()->Completed());

    const int year = TheFranchise().CurrentSeason()->CurrentYear();
    // Looks for the first player with at bats, checks him alone and returns. Falling out of the
    // loop means that there was no one to check, which counts as a failure.
    for (const int id : Players().GetPlayerIdsByTeam(eTeam::KNG)) {
        const std::shared_ptr<PlayerData> player = Players().GetPlayerData(id);
        const auto season = Players().GetPlayerStatsRegularSeason(id);
        // A missing record cannot be compared, and a total of zero would match an empty record by
        // accident, so such players are passed over.
        if (!season || season->GetTotalStat(eStats::AtBats) == 0) {
            continue;
        }
        const auto named = StatsPanelVariables::FindRecord(*player, eTeam::KNG, year);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->GetTotalStat(eStats::AtBats), season->GetTotalStat(eStats::AtBats)) << "a card of " << year;
        // This compares pointers, not figures: -1 must yield the very object that GetPlayerStats
        // returns.
        EXPECT_EQ(StatsPanelVariables::FindRecord(*player, eTeam::KNG, -1), Players().GetPlayerStats(id))
            << "the current one is the postseason's";
        // The two records must be different objects, or the lookups by year and by -1 would not be
        // told apart.
        EXPECT_NE(Players().GetPlayerStats(id), season);
        return;
    }
    FAIL() << "nobody of the club came to bat";
}

// One panel goes through nobody, hurt and healed in turn. Hiding must switch the group off without
// clearing its labels.
TEST_F(FranchisePanels, TheInjuryCardShowsOnlyWhileHeIsHurtAndKeepsItsLastWordsWhenHidden) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam::KNG}, FranchiseYear::eSaving::Never),
        "the first day");
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    engine::Node& segment = *engine::InstantiateTemplate("UIPrefabs/SegmentAttributesAndStatsPanel.json");
    auto* panel = segment.GetComponentInChildren<InjuryPanelVariables>(true);
    ASSERT_NE(panel, nullptr);
    const engine::Node& group = *segment.FindDescendant("Injury");
    const auto* description = segment.FindDescendant("Injury")->Find("Description")->GetComponent<engine::Label>();
    const auto* duration = segment.FindDescendant("Injury")->Find("Duration")->GetComponent<engine::Label>();
    // Taken after the year has started, as the injury below is written into this season and its
    // next game supplies the date.
    Season& season = *TheFranchise().CurrentSeason();
    const std::shared_ptr<PlayerData> player =
        Players().GetPlayerData(Players().GetPlayerIdsByTeam(eTeam::KNG).front());
    // He must be healthy at the start, or the card could show an injury that this test did not
    // set.
    ASSERT_EQ(Players().GetPlayerInjury(player->Id()), nullptr);

    panel->SetData(nullptr);
    EXPECT_FALSE(group.IsActive()) << "nobody";
    // The injury goes into the season's list and not to the panel, which finds it through the
    // player when SetData is called.
    season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(player->Id(), eInjury::HamstringStrain,
                                                                      eBodySide::Left, eInjurySeverity::Moderate, 10.0f,
                                                                      season.NextGame()->Date()));
    panel->SetData(player.get());
    EXPECT_TRUE(group.IsActive());
    // The texts are copied into strings, so the checks after healing compare with the words shown
    // while he was hurt.
    const std::string hurt = description->Text();
    const std::string out = duration->Text();
    EXPECT_EQ(hurt, Players().GetPlayerInjury(player->Id())->GetShortGeneralDescription());
    EXPECT_FALSE(out.empty());

    // Clearing the injury changes the data alone; the card is hidden by the SetData that follows.
    Players().ClearPlayerInjury(player->Id());
    panel->SetData(player.get());
    EXPECT_FALSE(group.IsActive()) << "healed";
    EXPECT_EQ(description->Text(), hurt);
    EXPECT_EQ(duration->Text(), out);
}

}  // namespace
}  // namespace game
