#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace game {

/// Lets the player type a number. Enter or Escape closes it, and either delivers what was typed.
class KeyboardManager : public framework::ManagerSingleton<KeyboardManager> {
public:
    using OnSetInputDelegate = std::function<void(const std::string& text)>;

    static void Open(OnSetInputDelegate onSetInput);

private:
    ENGINE_DESCRIBED(KeyboardManager);

    engine::Routine WaitForKeyboardDone(OnSetInputDelegate onSetInput);
};

}  // namespace game
