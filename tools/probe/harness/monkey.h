#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/random.h"

namespace probe {

class Harness;

/// Presses keys, controller buttons and the mouse at random, favouring those that move through menus and play.
class Monkey {
public:
    Monkey(Harness& harness, std::uint64_t seed) : _harness(harness), _random(seed) {}

    /// Perhaps does something, then runs one frame.
    void RunFrame();

private:
    struct Release {
        int frame = 0;
        std::function<void()> letGo;
    };

    void Act();
    void PressKey();
    void PressPadButton();
    void TiltStick();
    void UseMouse();
    int PickPad();
    void ReleaseLater(std::function<void()> letGo);

    Harness& _harness;
    engine::RandomStream _random;
    std::vector<Release> _releases;
    int _frame = 0;
};

}  // namespace probe
