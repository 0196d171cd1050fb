/*
 * Pins the lookups that turn a batter's, fielder's or runner's situation into an animator state, a
 * parameter or a timing. Expected states are spelled as full paths and hashed with
 * engine::AnimatorHash, so a mismatch means that the helper built or chose another path. The
 * helpers are mostly asked directly, without a running animator; the mood test builds a small
 * graph because its subject is what ends up set on the animator. The turn tests use no fixture and
 * treat the turn table as one array, telling its rows apart by their distance from a known entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/animator_state_info.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/animation/signature/signature_players.h"
#include "game/fielding/movement/turn_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NamedStates = EngineTest;

TEST_F(NamedStates, BattingIdlesFollowStanceAndHeight) {
    struct Case {
        eBattingHeight height;
        eBattingStance stance;
        const char* state;
        float blend;
    };
    // The paths follow no single pattern, so each is written out whole. The high extreme open
    // stance names no height, while the low one adds an underscore and puts "Low" last. The
    // extreme open rows also blend over 0.4 seconds where the others take 0.3.
    const Case cases[] = {
        {eBattingHeight::High, eBattingStance::Closed, "Base Layer.Batter.BattingStandTallClosed", 0.3f},
        {eBattingHeight::Middle, eBattingStance::Squared, "Base Layer.Batter.BattingStandMid", 0.3f},
        {eBattingHeight::Middle, eBattingStance::Open, "Base Layer.Batter.BattingStandMidOpen", 0.3f},
        {eBattingHeight::Low, eBattingStance::Open, "Base Layer.Batter.BattingStandLowOpen", 0.3f},
        {eBattingHeight::High, eBattingStance::ExtremeOpen, "Base Layer.Batter.BattingStandExtremeOpen", 0.4f},
        {eBattingHeight::Low, eBattingStance::ExtremeOpen, "Base Layer.Batter.BattingStand_ExtremeOpenLow", 0.4f},
    };
    for (const Case& idle : cases) {
        const AnimData data = OffAnimHelper::GetBattingIdleData(idle.height, idle.stance, 0);
        EXPECT_EQ(data.Hash, engine::AnimatorHash(idle.state)) << idle.state;
        EXPECT_FALSE(data.IsTransition);
        // The blend is compared exactly, so the helper has to return this very constant and not a
        // value computed close to it.
        EXPECT_EQ(data.BlendTime, idle.blend) << idle.state;
    }

    // A batter with a stance of his own takes it; one who is not listed as having one stands squared.
    const int signatureBatter = SignaturePlayers::Shipped().BattingIdles().begin()->first;
    // The id comes from the shipped table itself, so the test holds whichever players are listed,
    // as long as there is at least one. The height passed here leaves no trace in the resulting
    // path.
    const AnimData own =
        OffAnimHelper::GetBattingIdleData(eBattingHeight::Low, eBattingStance::Signature, signatureBatter);
    EXPECT_EQ(own.Hash, engine::AnimatorHash("Base Layer.Batter.Signature_Stance"));
    EXPECT_EQ(own.BlendTime, 0.3f);
    // This id must stay out of the table. The fallback drops the stance but keeps the height, so
    // Low gives BattingStandLow.
    constexpr int kNobody = -7;
    EXPECT_EQ(OffAnimHelper::GetBattingIdleData(eBattingHeight::Low, eBattingStance::Signature, kNobody).Hash,
              engine::AnimatorHash("Base Layer.Batter.BattingStandLow"));

    // The error is announced before the call that reports it. The lookup still returns, with a
    // hash of 0 standing for no state.
    ExpectError("Unhandled eBattingStance.None");
    EXPECT_EQ(OffAnimHelper::GetBattingIdleData(eBattingHeight::High, eBattingStance::None, 0).Hash, 0);
}

TEST_F(NamedStates, BuntsAndCheckSwingsStartFromTheBattersHeight) {
    struct Case {
        eBattingHeight height;
        const char* bunt;
        const char* checkSwing;
    };
    const Case cases[] = {
        {eBattingHeight::High, "Base Layer.Batter.Bunting.TallToBunt", "Base Layer.Batter.CheckSwing.CheckSwingTall"},
        {eBattingHeight::Middle, "Base Layer.Batter.Bunting.MidToBunt", "Base Layer.Batter.CheckSwing.CheckSwingMid"},
        {eBattingHeight::Low, "Base Layer.Batter.Bunting.LowToBunt", "Base Layer.Batter.CheckSwing.CheckSwingLow"},
    };
    // The height alone picks both states. A bunt blends in over 0.01 seconds, while a check swing
    // cuts in with no blend.
    for (const Case& c : cases) {
        const AnimData bunt = OffAnimHelper::GetBuntData(c.height);
        EXPECT_EQ(bunt.Hash, engine::AnimatorHash(c.bunt)) << c.bunt;
        EXPECT_FALSE(bunt.IsTransition);
        EXPECT_EQ(bunt.BlendTime, 0.01f);
        const AnimData check = OffAnimHelper::GetCheckSwingData(c.height);
        EXPECT_EQ(check.Hash, engine::AnimatorHash(c.checkSwing)) << c.checkSwing;
        EXPECT_FALSE(check.IsTransition);
        EXPECT_EQ(check.BlendTime, 0.0f);
    }
}

// The face changes on the trigger, so a mood set again is shown again.
TEST_F(NamedStates, AMoodIsShownEvenWhenItIsAlreadySet) {
    auto graph = std::make_shared<engine::AnimatorGraph>();
    graph->parameters = {{"iMood", engine::ParameterKind::Int}, {"changeMood", engine::ParameterKind::Trigger}};
    // One layer with one state is enough, since the test reads parameters and never a state
    // change.
    graph->layers.emplace_back().states.resize(1);
    graph->layers[0].states[0].path = "Face";
    graph->Compile();
    engine::Node* node = engine::CreateNode("Batter");
    auto* bridge = node->AddComponent<AnimatorBridge>();
    auto* animator = node->AddComponent<engine::Animator>();
    // The animator is never given the graph directly: it gets it through the bridge, and the
    // helper's values travel the same way.
    bridge->SetAnimator(animator);
    bridge->SetController(graph);

    FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Concentrated, *bridge);
    EXPECT_EQ(animator->GetInt(FacialAnimHelper::iMoodHash), 1);
    EXPECT_TRUE(animator->GetBool(FacialAnimHelper::changeMoodHash));
    // Clearing the trigger by hand plays the part of a transition that used it up. The mood stays
    // at 1, so if the helper skipped an unchanged mood, the trigger would still be down after the
    // second call.
    animator->ResetTrigger(FacialAnimHelper::changeMoodHash);
    FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Concentrated, *bridge);
    EXPECT_TRUE(animator->GetBool(FacialAnimHelper::changeMoodHash));
}

// A kind gives back the same pointer on repeated calls, so callers look at a shared record and not
// at a copy of their own. Kneeling has no record, and callers must be ready for null.
TEST_F(NamedStates, KindsPlayOneSharedRecordAndTheKneelHasNone) {
    EXPECT_EQ(DefAnimHelper::GetAnimData(DefAnimHelper::AnimType::IsKneelingStateHash), nullptr);
    const AnimData* turn = DefAnimHelper::GetAnimData(DefAnimHelper::AnimType::TankTurn);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn, DefAnimHelper::GetAnimData(DefAnimHelper::AnimType::TankTurn));
    // "turn" and "Turn" are two parameters.
    EXPECT_EQ(turn->Hash, DefAnimHelper::IsTankTurn);
    EXPECT_NE(DefAnimHelper::IsTankTurn, DefAnimHelper::Turn);
    // These are two names for one hash, unlike the pair above, which differ only by case in the
    // animator and must stay apart.
    EXPECT_EQ(DefAnimHelper::IsHardTurn, DefAnimHelper::HardTurnHash);
    EXPECT_EQ(DefAnimHelper::GetPreTagAnimationTime(eTagType::Running, eTagHeight::Medium), 0.12f);
    EXPECT_EQ(DefAnimHelper::GetPreTagAnimationTime(eTagType::Standing, eTagHeight::Low),
              DefAnimHelper::MaxPreTagAnimationTime);
}

TEST(HardTurns, OnlyAnAngleBeyondAnyRealOneAsksForATurn) {
    // The element type is deduced from the first entry, which is why that one alone names
    // std::pair. The value -999 counts although it is negative, while 998.9 falls just short.
    for (const auto& [angle, needed] : {std::pair(170.0f, false), {-180.0f, false}, {998.9f, false}, {-999.0f, true}}) {
        EXPECT_EQ(TurnManager::HardTurnNeeded(angle), needed) << angle;
    }
    // Any ordered comparison with NaN is false, so the answer depends on which way round the bound
    // is tested. Turning the comparison about could flip this result.
    EXPECT_TRUE(TurnManager::HardTurnNeeded(std::nanf("")));
}

TEST(HardTurns, TheTableIsSearchedInOrderWithInclusiveBounds) {
    struct Case {
        float angle;
        float speed;
        int row;
    };
    // Speed decides between rows for similar angles: 150 degrees at 0.05 finds row 1, while 140 at
    // 0.1 finds row 0. A row of -1 means that nothing matches, either because the angle is too
    // small, as at 100, or the speed too high, as at 101.
    const Case cases[] = {{150.0f, 0.05f, 1}, {-150.0f, 5.0f, 2}, {140.0f, 0.1f, 0},
                          {-180.0f, 0.0f, 3}, {100.0f, 5.0f, -1}, {150.0f, 101.0f, -1}};
    const TurnManager::TurnAnimData* first = TurnManager::FindTurn(170.0f, 1.0f);
    ASSERT_NE(first, nullptr);
    for (const Case& turn : cases) {
        const TurnManager::TurnAnimData* found = TurnManager::FindTurn(turn.angle, turn.speed);
        // Null is sorted out first, because subtracting pointers is defined only within one array.
        EXPECT_EQ(found == nullptr ? -1 : static_cast<int>(found - first), turn.row) << turn.angle << " " << turn.speed;
    }
    EXPECT_EQ(TurnManager::FindTurn(150.0f, 0.05f)->Name, "Turn180_Stand");
}

}  // namespace
}  // namespace game
