#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "game/boot/records/main_flow.h"
#include "game/ui/models/model.h"
#include "game/ui/records/element_id.h"

namespace game {

class MenuUIView;

class MenuModelData : public ModelData {
public:
    /// The menu whose selection the online opponent drives.
    Property<engine::Ref<MenuUIView>> View;

    eElementID GetHitButton(eElementID menu) const;
    void SetHitButton(eElementID menu, eElementID button) { _menuButtonHit[menu] = button; }
    std::string GetHitButtonByName(eElementID menu) const;
    void SetHitButtonByName(eElementID menu, std::string name) { _menuButtonHitByName[menu] = std::move(name); }

private:
    std::map<eElementID, eElementID> _menuButtonHit;
    std::map<eElementID, std::string> _menuButtonHitByName;
};

/// The memory of the menus: which are open, what was last chosen in each, and whether the game is unwinding to the
/// start screen.
class MenuModel : public Model {
public:
    engine::Event<eElementID> OnMenuOpen;
    engine::Event<eElementID> OnMenuClose;
    /// The main flow's news of the game unwinding to the start screen, or no longer.
    engine::Event<bool>& OnReturningToStart = MainFlow::OnReturningToStart();

    MenuModel();

    MenuModelData& Data() { return _data; }
    void Init();

    /// The labels and records of the main menu's buttons; empty or null for any other id.
    std::string GetLocalization(eElementID id) const;
    const CommonButtonData* GetCommonButtonData(eElementID id);

    /// Refuses `Unknown` and the menu that is on top.
    bool PushMenu(eElementID newMenu);
    eElementID PopMenu();
    eElementID GetTopMenu() const { return menuStack.empty() ? eElementID::Unknown : menuStack.back(); }
    void DispatchMenuOpenEvent(eElementID menuID) const { OnMenuOpen.Raise(menuID); }
    void DispatchMenuCloseEvent(eElementID menuID) const { OnMenuClose.Raise(menuID); }

    bool ReturningToStart() const { return MainFlow::IsReturningToStart(); }
    void SetReturningToStart(bool isReturning) { MainFlow::SetReturningToStart(isReturning); }

    eElementID GetButtonHit(eElementID menu) const { return _data.GetHitButton(menu); }
    void SetButtonHit(eElementID menu, eElementID button) { _data.SetHitButton(menu, button); }
    std::string GetButtonHitByName(eElementID menu) const { return _data.GetHitButtonByName(menu); }
    void SetButtonHitByName(eElementID menu, std::string name) { _data.SetHitButtonByName(menu, std::move(name)); }

private:
    MenuModelData _data;
    std::map<eElementID, CommonButtonData> _commonButtonDataLookup;
    std::vector<eElementID> menuStack;
};

}  // namespace game
