#pragma once

// Small components that the developers place in scratch scenes to try one thing at a time. Nothing else creates or
// calls them.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

class MessageBoxYesNoTask;

/// Holding Action 1 opens a yes/no message box, at most one every five seconds; a yes signs the player in, offline.
class MessageBoxTest : public engine::Component {
    ENGINE_DESCRIBED(MessageBoxTest);

public:
    static constexpr int CELL_MSGDIALOG_BUTTON_YES = 0;
    static constexpr int CELL_MSGDIALOG_BUTTON_NO = -1;
    static constexpr float kSecondsBetweenBoxes = 5.0f;

    bool HasOpenBox() const { return _messagingTask != nullptr; }

    void OnUpdate() override;

private:
    float time = std::numeric_limits<float>::lowest();
    std::shared_ptr<MessageBoxYesNoTask> _messagingTask;
};

/// Puts a hat on the head joint of a body made from its template: a check of the rig's attachment points.
class MatrixTest : public engine::Component {
    ENGINE_DESCRIBED(MatrixTest);

public:
    static constexpr std::string_view _kPelvisJointPath = "joint_Char/joint_Pelvis";
    static constexpr std::string_view _kTorsoBJointPath = "joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB";
    /// The rig has a second neck joint below the head.
    static constexpr std::string_view _kHeadJointPath =
        "joint_Char/joint_Pelvis/joint_TorsoA/joint_TorsoB/joint_Neck/joint_Neck2/joint_Head";

    engine::Node* Hat() const { return _hat; }

    void OnStart() override;

private:
    std::shared_ptr<engine::Template> bodyTemplate;
    std::shared_ptr<engine::Template> hatTemplate;
    engine::Ref<engine::Node> _hat;
};

/// Fills the spider graph on its node with the scene's values, or with random ones.
class TestSpidergraph : public engine::Component {
    ENGINE_DESCRIBED(TestSpidergraph);

public:
    void OnEnable() override;

private:
    std::vector<float> pointValues;
    /// Fills the graph with random points when enabled.
    bool useRandom = false;
};

/// A key that shows and hides the children that its node had when it was enabled.
class ToggleChildren : public engine::Component {
    ENGINE_DESCRIBED(ToggleChildren);

public:
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// The key that shows and hides the children.
    engine::Key Key = engine::Key::F;
    /// Whether the children are shown; the key flips it.
    bool active = true;
    std::vector<engine::Ref<engine::Node>> Children;
};

/// Placeholders of scratch scenes: they do nothing.
class TEMP : public engine::Component {
    ENGINE_DESCRIBED(TEMP);
};

class EmptyGameLogic : public engine::Component {
    ENGINE_DESCRIBED(EmptyGameLogic);

    /// Not read.
    int numLoops = 10;
};

class TempObjectToDestroy : public engine::Component {
    ENGINE_DESCRIBED(TempObjectToDestroy);

public:
    /// Takes its own node away at once.
    void OnSave();
    void OnAwake() {}
};

/// Marks what must not ship. Nothing carries it.
struct TodoRemoveNonShippingCode {
    TodoRemoveNonShippingCode() = default;
    explicit TodoRemoveNonShippingCode(std::string comment) : Comment(std::move(comment)) {}

    std::string Comment;
};

}  // namespace game
