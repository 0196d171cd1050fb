#include "game/camera/camera_targets.h"

#include <memory>

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec3;

class CameraTargetsTest : public EngineTest {
protected:
    static std::shared_ptr<TransformCameraTarget> At(Vec3 position) {
        engine::Node* node = engine::CreateNode("Target");
        node->SetPosition(position);
        return std::make_shared<TransformCameraTarget>(node);
    }
};

TEST_F(CameraTargetsTest, AWeightedMeanLeavesOutATargetThatHasGoneAndWithNoneLeftIsNoTarget) {
    WeightedMeanCameraTarget mean;
    EXPECT_FALSE(mean.Valid());
    EXPECT_EQ(mean.Position(), Vec3(0.0f));

    engine::Node* fielder = engine::CreateNode("Fielder");
    fielder->SetPosition({10.0f, 0.0f, 0.0f});
    mean.Add(std::make_shared<TransformCameraTarget>(fielder), 1.0f);
    mean.Add(At({0.0f, 0.0f, 10.0f}), 3.0f);
    EXPECT_EQ(mean.Position(), Vec3(2.5f, 0.0f, 7.5f));

    // A member that has gone adds neither its place nor its weight.
    engine::Destroy(fielder);
    RunFrame();
    EXPECT_TRUE(mean.Valid());
    EXPECT_EQ(mean.Position(), Vec3(0.0f, 0.0f, 10.0f));
}

TEST_F(CameraTargetsTest, AWeightedMeanGivesThePlainSumWhenTheWeightsCancel) {
    struct Case {
        const char* name;
        float secondWeight;
        bool removeFirst;
        Vec3 expected;
    };
    for (const Case& c : {Case{"a mean", 3.0f, false, {2.5f, 0.0f, 7.5f}},
                          Case{"weights that cancel", -1.0f, false, {10.0f, 0.0f, -10.0f}},
                          Case{"one member taken out", 3.0f, true, {0.0f, 0.0f, 10.0f}}}) {
        SCOPED_TRACE(c.name);
        WeightedMeanCameraTarget mean;
        const std::shared_ptr<TransformCameraTarget> first = At({10.0f, 0.0f, 0.0f});
        mean.Add(first, 1.0f);
        mean.Add(At({0.0f, 0.0f, 10.0f}), c.secondWeight);
        if (c.removeFirst) {
            mean.Remove(first);
        }
        EXPECT_TRUE(mean.Valid());
        EXPECT_EQ(mean.Position(), c.expected);
    }
}

}  // namespace
}  // namespace game
