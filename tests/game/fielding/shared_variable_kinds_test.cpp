/*
 * Shared behaviour-tree variables are driven through two doors: typed setters such as Set and
 * AddOrReplace, and the untyped SetValue, which takes a std::any and checks its type as the
 * program runs. One test shows which untyped values are refused and that a refusal changes
 * nothing. The other pins the text that ToString gives for an enumeration, a record and a
 * dictionary.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/behaviour/shared_variable.h"
#include "engine/core/lifetime/ref.h"
#include "game/fielding/trees/shared_variables.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "support/engine_test.h"

namespace game {

namespace {

using SharedVariableKindsTest = EngineTest;

// A value of another type leaves a variable as it was; only the kinds that hold a record or a dictionary take "none",
// which empties them.
TEST_F(SharedVariableKindsTest, AKindTakesOnlyItsOwnTypeAndNoneOnlyWhenItCanBeEmpty) {
    SharedBranchType branch;
    branch.Set(eBTBranchType::Throw);
    EXPECT_THROW(branch.SetValue(std::any(3)), engine::VariableError);
    EXPECT_THROW(branch.SetValue(std::any()), engine::VariableError);
    EXPECT_EQ(branch.Value(), eBTBranchType::Throw);
    branch.SetValue(std::any(eBTBranchType::Tag));
    EXPECT_EQ(branch.Value(), eBTBranchType::Tag);

    SharedCatchData catchData;
    catchData.Set(std::make_shared<CatchData>());
    // The refused value is a valid enumeration member of the wrong type, and the record set above
    // has to survive the throw.
    EXPECT_THROW(catchData.SetValue(std::any(eRole::Cover)), engine::VariableError);
    EXPECT_NE(catchData.Value(), nullptr);
    catchData.SetValue(std::any());
    EXPECT_EQ(catchData.Value(), nullptr);

    SharedBaseFielderMap covers;
    // A null fielder still makes an entry, so the key alone shows whether the map was kept or
    // emptied.
    covers.AddOrReplace(eBaseType::ke_SecondBase, nullptr);
    EXPECT_THROW(covers.SetValue(std::any(std::string("first"))), engine::VariableError);
    EXPECT_TRUE(covers.Contains(eBaseType::ke_SecondBase));
    covers.SetValue(std::any());
    EXPECT_FALSE(covers.Contains(eBaseType::ke_SecondBase));
    covers.SetValue(std::any(std::map<eBaseType, engine::Ref<Fielder>>{{eBaseType::ke_ThirdBase, nullptr}}));
    EXPECT_TRUE(covers.Contains(eBaseType::ke_ThirdBase));
}

TEST_F(SharedVariableKindsTest, AnEnumerationReadsAsItsMemberAnEmptyRecordAsNullAndADictionaryAsItsEntries) {
    SharedMovementType movement;
    movement.Set(eMovementType::UserInput);
    EXPECT_EQ(movement.ToString(), "UserInput");
    EXPECT_EQ(SharedThrowData().ToString(), "null");

    SharedBaseFielderMap covers;
    EXPECT_EQ(covers.ToString(), "{}");
    covers.AddOrReplace(eBaseType::ke_ThirdBase, nullptr);
    // Third base goes in before first, yet the text lists first base first: entries come in the
    // order of their keys, not of their insertion.
    covers.AddOrReplace(eBaseType::ke_FirstBase, nullptr);
    EXPECT_EQ(covers.ToString(), "{ke_FirstBase: null, ke_ThirdBase: null}");
}

}  // namespace

}  // namespace game
