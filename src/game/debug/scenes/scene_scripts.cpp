/*
 * Holds the behaviour of small scratch components, each of which works alone on its own node. The
 * engine drives them through the start, enable and update callbacks, and their settings come from
 * the fields registered here. What lasts between calls is small: the message box task and its time
 * limit, the hat, the graph values and the list of children to toggle.
 */
#include "game/debug/scenes/scene_scripts.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/platform/core.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/widgets/display_widgets.h"
#include "utils/misc/utilities.h"

namespace game {
namespace {

constexpr float kLowestRandomPoint = 10.0f;
constexpr float kHighestRandomPoint = 60.0f;

}  // namespace

ENGINE_TYPE(MessageBoxTest, engine::Component) {}

ENGINE_TYPE(MatrixTest, engine::Component) {
    ENGINE_FIELD(bodyTemplate);
    ENGINE_FIELD(hatTemplate);
}

ENGINE_TYPE(TestSpidergraph, engine::Component) {
    ENGINE_FIELD(pointValues);
    ENGINE_FIELD(useRandom);
}

ENGINE_TYPE(ToggleChildren, engine::Component) {
    ENGINE_FIELD(Key);
    ENGINE_FIELD(active);
}

ENGINE_TYPE(TEMP, engine::Component) {}

ENGINE_TYPE(EmptyGameLogic, engine::Component) {
    ENGINE_FIELD(numLoops);
}

// OnSave and OnAwake are not overrides of the base component, so they are registered under these
// names to be reached by name.
ENGINE_TYPE(TempObjectToDestroy, engine::Component) {
    type.Method("OnSave", &TempObjectToDestroy::OnSave);
    type.Method("OnAwake", &TempObjectToDestroy::OnAwake);
}

void MessageBoxTest::OnUpdate() {
    const std::string& action = InputUtils::GetInputName(InputUtils::eInput::UI_Action1, 0);
    // GetButton holds on every frame of a press, so the time limit is what spaces the boxes. A box
    // opened at 12 s sets the limit to 17 s; the lowest float as the starting value lets the first
    // press through.
    if (InputManagerAbstractionLayer::Instance()->GetButton(action) && engine::Time::Now() > time) {
        time = engine::Time::Now() + kSecondsBetweenBoxes;
        _messagingTask = std::make_shared<MessageBoxYesNoTask>("Title", "Message");
    }
    // The task is stepped once per update until it succeeds, and its answer is read before
    // Dispose.
    if (_messagingTask && _messagingTask->Execute(engine::Time::Delta()) == framework::Task::Status::Succeeded) {
        if (_messagingTask->MessageResult() == CELL_MSGDIALOG_BUTTON_YES) {
            Core::RequestSignIn(false);
        }
        _messagingTask->Dispose();
        _messagingTask = nullptr;
    }
}

void MatrixTest::OnStart() {
    if (!bodyTemplate || !hatTemplate) {
        return;
    }
    engine::Node* body = bodyTemplate->Instantiate();
    const auto* animator = body->GetComponentInChildren<engine::Animator>(true);
    // The joint path starts at the animator's node, not at the body's root. Without an animator or
    // that joint the body still appears, but no hat is made.
    engine::Node* head = animator != nullptr ? animator->GetNode().Find(_kHeadJointPath) : nullptr;
    utils::Utilities::AttachObjectToTarget(*body, GetNode());
    if (head != nullptr) {
        _hat = hatTemplate->Instantiate();
        utils::Utilities::AttachObjectToTarget(*_hat, *head);
    }
}

void TestSpidergraph::OnEnable() {
    if (useRandom) {
        // The values are overwritten in place, so the list's length decides how many points are
        // set; an empty list changes nothing.
        for (float& value : pointValues) {
            value = engine::CosmeticRandom().Range(kLowestRandomPoint, kHighestRandomPoint);
        }
    }
    if (auto* graph = GetComponent<Spidergraph>()) {
        for (int index = 0; index < static_cast<int>(pointValues.size()); ++index) {
            graph->ChangePointValue(index, pointValues[static_cast<std::size_t>(index)]);
        }
    }
}

void ToggleChildren::OnEnable() {
    // Enabling can happen repeatedly; without the clear each child would be listed again.
    Children.clear();
    for (engine::Node* child : GetNode().Children()) {
        Children.emplace_back(child);
    }
}

void ToggleChildren::OnUpdate() {
    if (!engine::Global<engine::Devices>().WasPressed(Key)) {
        return;
    }
    active = !active;
    for (const engine::Ref<engine::Node>& child : Children) {
        // A child may have been destroyed since the list was taken.
        if (child) {
            child->SetActive(active);
        }
    }
}

void TempObjectToDestroy::OnSave() {
    engine::DestroyNow(&GetNode());
}

}  // namespace game
