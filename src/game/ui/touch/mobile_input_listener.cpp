/*
 * Gives the touch widgets their common way to the input layer, and swaps pointer content with key
 * and button hints. The helpers look up the input's name for controller 0 at each call, so a
 * change in what that controller writes as is followed at once.
 */
#include "game/ui/touch/mobile_input_listener.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/input/devices.h"
#include "game/input/device_input_writer.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/prompts/prompt_symbols.h"

namespace game {

void WriteTouchInput(InputUtils::eInput input, float power) {
    InputManagerAbstractionLayer::Instance()->AddInput(
        InputUtils::GetInputName(input, DeviceInputWriter::Instance().WritesAs(0)), power);
}

float ReadTouchAxis(InputUtils::eInput input) {
    // The name is formed just as in `WriteTouchInput`; if the two differed, a widget could not
    // read back what another wrote.
    return InputManagerAbstractionLayer::Instance()->GetAxis(
        InputUtils::GetInputName(input, DeviceInputWriter::Instance().WritesAs(0)));
}

bool IsFingerOn(const engine::Node& widget) {
    // A mouse that merely hovers does not count, since something must be held down.
    return InputManagerAbstractionLayer::Instance()->anyKey() && UIManager::Instance()->IsInputOnButton(widget);
}

ENGINE_TYPE(MobileInputListener, engine::Component) {}

ENGINE_TYPE(PointerOnlyContent, engine::Component) {
    ENGINE_FIELD(_content);
    ENGINE_FIELD(_keysAndButtons);
}

void PointerOnlyContent::OnDisable() {
    if (_content) {
        _content->SetActive(false);
    }
}

void PointerOnlyContent::OnUpdate() {
    // The two nodes get opposite states from this one value, so an update never leaves both
    // showing.
    const bool onPointer =
        !_keepsToKeysAndButtons &&
        engine::Global<PromptSymbols>().PointerKind(engine::Global<engine::Devices>()) == engine::DeviceKind::Pointer;
    if (_content) {
        _content->SetActive(onPointer);
    }
    if (_keysAndButtons) {
        _keysAndButtons->SetActive(!onPointer);
    }
}

}  // namespace game
