/*
 * Checks the small lookup functions that classify roles on the field, team sides and halves of an
 * inning. The roles are driven by a table: each row gives a role's fielding position, base and
 * kind, and one loop puts every row through all the ePlayPositionExtension functions, so a role
 * wrongly counted in a second group fails as well. The sides and halves are checked value by
 * value, with None and Count standing for those that are not real.
 */
#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "game/data/players/positions.h"
#include "game/match/play_position.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"

namespace game {
namespace {

using enum ePlayPosition;

/// What each role on the field is, in one row per role.
struct Role {
    ePlayPosition position;
    // ke_None marks a role that does not field; the expected answer of IsFielder is derived from
    // this, so it has no column of its own.
    eDefensePosition defence;
    // Set for the batter, who belongs to home plate, and for the runners. A fielder has none, even
    // the first baseman, whose base appears only in his fielding position.
    eBaseType base;
    // The pitcher and the catcher field but are neither infielders nor outfielders, so both flags
    // are false for them.
    bool isInfielder;
    bool isOutfielder;
    bool isUmpire;
    // The manager is not a coach: his row has every flag false, and IsManager alone picks him out.
    bool isCoach;
};

// The two foul-line umpires sit beyond the coaches, so the umpires and the coaches are no single range.
TEST(PlayPosition, EachRoleKnowsItsFieldingPositionItsBaseAndItsKind) {
    using D = eDefensePosition;
    using B = eBaseType;
    const Role roles[] = {
        {Unknown, D::ke_None, B::ke_None, false, false, false, false},
        {Pitcher, D::ke_Pitcher, B::ke_None, false, false, false, false},
        {Catcher, D::ke_Catcher, B::ke_None, false, false, false, false},
        {FirstBaseman, D::ke_FirstBase, B::ke_None, true, false, false, false},
        {Shortstop, D::ke_Shortstop, B::ke_None, true, false, false, false},
        {LeftFielder, D::ke_LeftField, B::ke_None, false, true, false, false},
        {RightFielder, D::ke_RightField, B::ke_None, false, true, false, false},
        {Batter, D::ke_None, B::ke_HomePlate, false, false, false, false},
        {FirstBaseRunner, D::ke_None, B::ke_FirstBase, false, false, false, false},
        {ThirdBaseRunner, D::ke_None, B::ke_ThirdBase, false, false, false, false},
        {HomePlateUmpire, D::ke_None, B::ke_None, false, false, true, false},
        {ThirdBaseUmpire, D::ke_None, B::ke_None, false, false, true, false},
        {FirstBaseCoach, D::ke_None, B::ke_None, false, false, false, true},
        {ThirdBaseCoach, D::ke_None, B::ke_None, false, false, false, true},
        {LeftFieldFoulLineUmpire, D::ke_None, B::ke_None, false, false, true, false},
        {RightFieldFoulLineUmpire, D::ke_None, B::ke_None, false, false, true, false},
        {Manager, D::ke_None, B::ke_None, false, false, false, false},
        {BattingCoach, D::ke_None, B::ke_None, false, false, false, true},
        {BenchCoach, D::ke_None, B::ke_None, false, false, false, true},
    };
    for (const Role& role : roles) {
        // Names the role in any failure below, as the checks are the same for each row.
        SCOPED_TRACE(engine::EnumName(role.position));
        EXPECT_EQ(ePlayPositionExtension::GetDefensePosition(role.position), role.defence);
        EXPECT_EQ(ePlayPositionExtension::GetBaseType(role.position), role.base);
        // A shortstop has ke_Shortstop and must count as a fielder; a batter has ke_None and must
        // not.
        EXPECT_EQ(ePlayPositionExtension::IsFielder(role.position), role.defence != D::ke_None);
        EXPECT_EQ(ePlayPositionExtension::IsInfielder(role.position), role.isInfielder);
        EXPECT_EQ(ePlayPositionExtension::IsOutfielder(role.position), role.isOutfielder);
        EXPECT_EQ(ePlayPositionExtension::IsUmpire(role.position), role.isUmpire);
        EXPECT_EQ(ePlayPositionExtension::IsCoach(role.position), role.isCoach);
        // Compared with the role itself, so each of these two functions must be true for a single
        // role and false for all the other rows.
        EXPECT_EQ(ePlayPositionExtension::IsManager(role.position), role.position == Manager);
        EXPECT_EQ(ePlayPositionExtension::IsBatter(role.position), role.position == Batter);
    }
}

TEST(PlayPosition, OnlyTheTwoSidesAndTheTwoHalvesAreRealAndEverythingElseHasNoOtherSide) {
    EXPECT_EQ(TeamSideExt::OtherSide(TeamSide::Home), TeamSide::Away);
    EXPECT_EQ(TeamSideExt::OtherSide(TeamSide::Away), TeamSide::Home);
    // Count is treated exactly like None: its other side is None and not Count, so a caller needs
    // to compare the answer with None only.
    for (const TeamSide side : {TeamSide::None, TeamSide::Count}) {
        SCOPED_TRACE(engine::EnumName(side));
        EXPECT_FALSE(TeamSideExt::IsValid(side));
        EXPECT_EQ(TeamSideExt::OtherSide(side), TeamSide::None);
        EXPECT_EQ(TeamSideExt::ToLocalizedString(side), "NONE");
    }
    for (const eInningSide half : {eInningSide::None, eInningSide::Count}) {
        SCOPED_TRACE(engine::EnumName(half));
        EXPECT_FALSE(InningSideExt::IsValid(half));
        EXPECT_EQ(InningSideExt::AsString(half), "");
    }
    EXPECT_TRUE(InningSideExt::IsValid(eInningSide::Top));
    EXPECT_TRUE(InningSideExt::IsValid(eInningSide::Bottom));
}

}  // namespace
}  // namespace game
