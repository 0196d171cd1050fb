/*
 * Drives one menu at a time from controller input and draws it with the link's traffic figures.
 * Multiplayer_test owns the active menu; its update turns named buttons and the stick into calls
 * on that menu, and a menu asks for another by raising OnTransitionTo, which OnTransition answers
 * by replacing it. Drawing comes separately through the GUI pass, which also samples the network
 * totals. A menu's selection and layout start afresh whenever it is opened.
 */
#include "game/debug/scenes/multiplayer_test.h"

#include <fmt/format.h>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/net/network.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "framework/core/log.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/skill_rating.h"

namespace game::debug {
namespace {

constexpr int kControllers = 4;
constexpr float kHintSize = 25.0f;

engine::ImmediateGui& Gui() {
    return engine::Global<engine::ImmediateGui>();
}

/// A menu of buttons in a column, stepped by the stick.
class ListMenu : public Multiplayer_test_BaseMenu {
public:
    // The entries must not be empty, because Selected reads the one at _selection, which starts at
    // 0. Their texts must also differ, since DrawButton tells the selected one by its text.
    ListMenu(std::vector<std::string> entries, float width) : _entries(std::move(entries)), _width(width) {}

    std::string Selected() const override { return _entries[_selection]; }
    void OnAxisUp() override { _selection = _selection > 0 ? _selection - 1 : _selection; }
    void OnAxisDown() override { _selection = _selection + 1 < _entries.size() ? _selection + 1 : _selection; }

protected:
    void DrawEntries() const {
        // Rows are 40 apart, so two entries stand at H - 20 and H + 20, and a single one takes the
        // lower place. That row ends at H + 50, just above the hints that these menus draw at H +
        // 60.
        const float top = _entries.size() > 1 ? static_cast<float>(H - 20) : static_cast<float>(H + 20);
        for (size_t entry = 0; entry < _entries.size(); ++entry) {
            DrawButton(static_cast<float>(W), top + 40.0f * static_cast<float>(entry), _width, 30.0f, _entries[entry]);
        }
    }

    std::vector<std::string> _entries;
    float _width;
    size_t _selection = 0;
};

class Multiplayer_test_MainMenu : public ListMenu {
public:
    Multiplayer_test_MainMenu() : ListMenu({"Ranked match", "Friendly match"}, 120.0f) {}

    void OnSelectBtn() override {
        // The index follows the order of the entries in the constructor. The raise makes
        // OnTransition replace this menu, which destroys it, so nothing may use its members
        // afterwards.
        OnTransitionTo.Raise(_selection == 0 ? MultiplayerTestMenu::Ranked : MultiplayerTestMenu::Friendly);
    }
    void OnGUI() override {
        DrawEntries();
        GuiShowSelectBtn(W, H + 60);
    }
};

class Multiplayer_test_RankedMenu : public ListMenu {
public:
    Multiplayer_test_RankedMenu() : ListMenu({"Try to match"}, 140.0f) {}

    void OnAxisUp() override {}
    void OnAxisDown() override {}
    void OnSelectBtn() override {
        framework::Log::Network("Try to match");
        if (MultiplayerManager::IsValid()) {
            MultiplayerManager::Instance()->StartRankedMatch(0, 100, 200);
        }
    }
    void OnBackBtn() override { OnTransitionTo.Raise(MultiplayerTestMenu::Main); }
    void OnGUI() override {
        DrawEntries();
        GuiShowButtons(W, H + 60);
    }
};

class Multiplayer_test_FriendlyMenu : public ListMenu {
public:
    Multiplayer_test_FriendlyMenu() : ListMenu({"Host a friendly match", "Join a friendly match"}, 140.0f) {}

    void OnSelectBtn() override {
        if (_selection == 0) {
            framework::Log::Network("Host a friendly match");
            if (MultiplayerManager::IsValid()) {
                MultiplayerManager::Instance()->HostFriendlyMatch();
            }
            // Raised last, since this menu is gone afterwards. It does not depend on a manager
            // having been there to host the match.
            OnTransitionTo.Raise(MultiplayerTestMenu::HostFriendly);
        } else {
            framework::Log::Network("Join a friendly match");
        }
    }
    void OnBackBtn() override { OnTransitionTo.Raise(MultiplayerTestMenu::Main); }
    void OnGUI() override {
        DrawEntries();
        GuiShowButtons(W, H + 60);
    }
};

/// A screen that waits for the peer.
class HostingMenu : public Multiplayer_test_BaseMenu {
public:
    HostingMenu(std::string text, MultiplayerTestMenu back) : _text(std::move(text)), _back(back) {}

    void OnBackBtn() override { OnTransitionTo.Raise(_back); }
    void OnGUI() override {
        Gui().Label({static_cast<float>(W), static_cast<float>(H - 25), 200.0f, 50.0f}, _text);
        GuiShowButtons(W, H + 30);
    }

private:
    std::string _text;
    MultiplayerTestMenu _back;
};

std::unique_ptr<Multiplayer_test_BaseMenu> MakeMenu(MultiplayerTestMenu kind) {
    switch (kind) {
        case MultiplayerTestMenu::Main:
            return std::make_unique<Multiplayer_test_MainMenu>();
        case MultiplayerTestMenu::Ranked:
            return std::make_unique<Multiplayer_test_RankedMenu>();
        case MultiplayerTestMenu::Friendly:
            return std::make_unique<Multiplayer_test_FriendlyMenu>();
        case MultiplayerTestMenu::HostRanked:
            return std::make_unique<HostingMenu>("Hosting a ranked match\nWaiting for incoming connections",
                                                 MultiplayerTestMenu::Ranked);
        case MultiplayerTestMenu::HostFriendly:
            return std::make_unique<HostingMenu>("Hosting a friendly match\nWaiting for incoming connections",
                                                 MultiplayerTestMenu::Friendly);
    }
    return nullptr;
}

}  // namespace

ENGINE_TYPE(Multiplayer_test, engine::Component) {}

Multiplayer_test_BaseMenu::Multiplayer_test_BaseMenu() {
    const engine::Vec2 screen = Gui().ScreenSize();
    // Taken once, when the menu is made, so a resized screen counts from the next menu on. At 1280
    // by 720, W is 590 and H is 340.
    W = static_cast<int>(screen.x) / 2 - 50;
    H = static_cast<int>(screen.y) / 2 - 20;
}

void Multiplayer_test_BaseMenu::DrawButton(float x, float y, float width, float height, const std::string& text) const {
    Gui().SetNextControlName(text);
    // A click does nothing: only Select, Back and the stick act.
    Gui().Button({x, y, width, height}, text);
    if (text == Selected()) {
        Gui().FocusControl(text);
    }
}

void Multiplayer_test_BaseMenu::GuiShowSelectBtn(int w, int h) const {
    const float x = static_cast<float>(w);
    const float y = static_cast<float>(h);
    Gui().Box({x, y, kHintSize, kHintSize}, "A");
    Gui().Label({x + 25.0f, y, 70.0f, kHintSize}, "Select");
}

void Multiplayer_test_BaseMenu::GuiShowBackBtn(int w, int h) const {
    const float x = static_cast<float>(w);
    const float y = static_cast<float>(h);
    Gui().Box({x + 70.0f, y, kHintSize, kHintSize}, "B");
    Gui().Label({x + 95.0f, y, 50.0f, kHintSize}, "Back");
}

void Multiplayer_test_BaseMenu::GuiShowButtons(int w, int h) const {
    GuiShowSelectBtn(w, h);
    GuiShowBackBtn(w, h);
}

const std::vector<std::string>& Multiplayer_test::Platforms() {
    static const std::vector<std::string> prefixes = {"", "X360_", "PS3_"};
    return prefixes;
}

void Multiplayer_test::OnStart() {
    // The menu comes before the pass, because OnGui uses _activeMenu without a check; Main is a
    // known kind, so the pointer is set from here on.
    OnTransition(MultiplayerTestMenu::Main);
    _gui.Add(Gui().OnPass(), this, &Multiplayer_test::OnGui);
}

void Multiplayer_test::OnDestroy() {
    _gui.Clear();
}

void Multiplayer_test::OnTransition(MultiplayerTestMenu kind) {
    // The subscription refers to the old menu's event, so it goes before that menu is destroyed.
    // The last step subscribes again in either case: to the new menu or, for an unknown kind, to
    // the one kept.
    _menuTransition.Clear();
    if (std::unique_ptr<Multiplayer_test_BaseMenu> next = MakeMenu(kind)) {
        _activeMenu = std::move(next);
    }
    _menuTransition.Add(_activeMenu->OnTransitionTo, this, &Multiplayer_test::OnTransition);
}

// Tries three prefixes by four controllers, twelve names such as X360_UI_Select_C0, and stops at
// the first one pressed.
bool Multiplayer_test::ButtonPressed(const std::string& button) {
    const InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
    for (const std::string& prefix : Platforms()) {
        for (int controller = 0; controller < kControllers; ++controller) {
            if (inputs.GetButtonDown(fmt::format("{0}UI_{1}_C{2}", prefix, button, controller))) {
                return true;
            }
        }
    }
    return false;
}

// The sign of limit picks the direction, and a value equal to it does not count. Only a hit stamps
// the time, so a push after a pause acts at once, while a held stick waits out the gap. Both
// directions share the stamp: a step down at 10.0 blocks a step up in the same ReadInput and until
// past 10.25.
bool Multiplayer_test::AxisBeyond(float now, float limit) {
    if (now <= _axisLastTime + kAxisRepeatSeconds) {
        return false;
    }
    const InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
    for (const std::string& prefix : Platforms()) {
        for (int controller = 0; controller < kControllers; ++controller) {
            const float value = inputs.GetAxis(fmt::format("{0}{1}_C{2}", prefix, "AnalogVertical", controller));
            if (limit > 0.0f ? value > limit : value < limit) {
                _axisLastTime = now;
                return true;
            }
        }
    }
    return false;
}

void Multiplayer_test::ReadInput(float now) {
    // Each test asks the menu that is active at that moment.
    if (ButtonPressed("Select")) {
        _activeMenu->OnSelectBtn();
    }
    if (ButtonPressed("Back")) {
        _activeMenu->OnBackBtn();
    }
    if (AxisBeyond(now, -0.5f)) {
        _activeMenu->OnAxisDown();
    }
    if (AxisBeyond(now, 0.5f)) {
        _activeMenu->OnAxisUp();
    }
}

void Multiplayer_test::OnUpdate() {
    ReadInput(engine::Time::Now());
}

// _lastTime holds the moment after which the next sample is due, not that of the last one: a
// sample at 5.0 sets 6.0, and calls up to and including 6.0 change nothing.
void Multiplayer_test::Refresh(float now, int totalReceived, int totalSent) {
    if (now <= _lastTime) {
        return;
    }
    // A new link counts from nought again.
    _deltaReceived = std::max(0, totalReceived - _totalReceived);
    _deltaSent = std::max(0, totalSent - _totalSent);
    // Stored even when they have fallen: after 5000, a reading of 200 gives a change of 0, and the
    // next one counts from 200.
    _totalReceived = totalReceived;
    _totalSent = totalSent;
    _lastTime = now + 1.0f;
}

std::vector<std::string> Multiplayer_test::Figures(float now) const {
    // 125000 bytes read as 1000 kbps. The float divisor keeps fractions, so 100 bytes read as 0.8
    // rather than 0.
    return {fmt::format("Time: {0}", now), fmt::format("Received kbps: {0}", _deltaReceived * 8 / 1000.0f),
            fmt::format("Sent kbps: {0}", _deltaSent * 8 / 1000.0f)};
}

void Multiplayer_test::OnGui() {
    const float now = engine::Time::Now();
    const engine::Vec2 screen = Gui().ScreenSize();
    const std::vector<std::string> figures = Figures(now);
    for (size_t line = 0; line < figures.size(); ++line) {
        Gui().Label({0.0f, 40.0f * static_cast<float>(line), screen.x, screen.y}, figures[line]);
    }
    // The transport's own byte counts stand for the bandwidth tester.
    const engine::Network& network = engine::Network::Get();
    // The figures above were made before this sample, so a new one shows from the next pass.
    // However often the pass runs, Refresh's own time check spaces the samples.
    Refresh(now, static_cast<int>(network.BytesReceived()), static_cast<int>(network.BytesSent()));
    _activeMenu->OnGUI();
}

}  // namespace game::debug
