#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/scene/component.h"

namespace game::debug {

/// The menus of the online test bench.
enum class MultiplayerTestMenu { Main, Ranked, Friendly, HostRanked, HostFriendly };

/// One menu of the bench: it draws itself and answers Select, Back and the stick.
class Multiplayer_test_BaseMenu : public engine::Trackable {
public:
    Multiplayer_test_BaseMenu();
    virtual ~Multiplayer_test_BaseMenu() = default;

    engine::Event<MultiplayerTestMenu> OnTransitionTo;

    virtual void OnBackBtn() {}
    virtual void OnSelectBtn() {}
    virtual void OnAxisUp() {}
    virtual void OnAxisDown() {}
    virtual void OnGUI() {}
    /// The button of the current selection; empty for a menu without buttons.
    virtual std::string Selected() const { return {}; }

    void GuiShowSelectBtn(int w, int h) const;
    void GuiShowBackBtn(int w, int h) const;
    void GuiShowButtons(int w, int h) const;

protected:
    /// A button named after its text, which takes the focus when it is the selection.
    void DrawButton(float x, float y, float width, float height, const std::string& text) const;

    int W;
    int H;
};

/// A bench for trying online play without the game's menus: host a friendly match or look for a ranked one by the
/// named inputs of up to four controllers, and watch the traffic of the link in kilobits a second.
class Multiplayer_test : public engine::Component {
    ENGINE_DESCRIBED(Multiplayer_test);

public:
    static const std::vector<std::string>& Platforms();
    static constexpr float kAxisRepeatSeconds = 0.25f;

    const Multiplayer_test_BaseMenu& ActiveMenu() const { return *_activeMenu; }
    /// The three lines of figures, as drawn.
    std::vector<std::string> Figures(float now) const;
    /// Reads the totals of the link and keeps the change of the last second.
    void Refresh(float now, int totalReceived, int totalSent);
    /// One frame of input at this game time.
    void ReadInput(float now);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnTransition(MultiplayerTestMenu kind);
    void OnGui();
    static bool ButtonPressed(const std::string& button);
    bool AxisBeyond(float now, float limit);

    std::unique_ptr<Multiplayer_test_BaseMenu> _activeMenu;
    float _lastTime = 0.0f;
    int _totalReceived = 0;
    int _totalSent = 0;
    int _deltaReceived = 0;
    int _deltaSent = 0;
    float _axisLastTime = 0.0f;
    /// The debug pass, from the start until it is destroyed.
    engine::Subscriptions _gui;
    /// The shown menu's call for another.
    engine::Subscriptions _menuTransition;
};

}  // namespace game::debug
