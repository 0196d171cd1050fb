/*
 * Keeps the stack of open menus, the last button hit in each menu, and the labelled records of the
 * main menu's buttons. The stack and the events are separate: `PushMenu` and `PopMenu` raise
 * nothing, so a caller that wants listeners to know also dispatches the open or close event.
 * Button records are built when asked for and live in the model.
 */
#include "game/ui/models/menu_model.h"

#include "game/localization/ui_localization.h"

namespace game {

eElementID MenuModelData::GetHitButton(eElementID menu) const {
    const auto found = _menuButtonHit.find(menu);
    return found == _menuButtonHit.end() ? eElementID::Unknown : found->second;
}

std::string MenuModelData::GetHitButtonByName(eElementID menu) const {
    const auto found = _menuButtonHitByName.find(menu);
    return found == _menuButtonHitByName.end() ? std::string() : found->second;
}

MenuModel::MenuModel() {
    Init();
}

// Forgets the stack, the records and the view, but keeps the last hit buttons. Pointers handed out
// by `GetCommonButtonData` dangle afterwards.
void MenuModel::Init() {
    _commonButtonDataLookup.clear();
    menuStack.clear();
    _data.View.SetValue(nullptr);
}

// Looked up when asked for, as the model can exist before the language has been chosen.
std::string MenuModel::GetLocalization(eElementID id) const {
    using enum eElementID;
    switch (id) {
        case MainMenu_Exhibition:
        case MainMenu_ExhibitionLarge:
            return UILocalization::kPlayLabel();
        case MainMenu_ManageRosters:
            return UILocalization::kManageRostersLabel();
        case MainMenu_Franchise:
            return UILocalization::kFranchiseLabel();
        case MainMenu_PostSeason:
            return UILocalization::kFullPostSeasonLabel();
        case MainMenu_NewFranchise:
            return UILocalization::kNewFranchiseLabel();
        case MainMenu_NewPostSeason:
            return UILocalization::kNewPostSeasonLabel();
        case MainMenu_HomeRunDerby:
        case MainMenu_HomeRunDerby_Switch:
            return UILocalization::kHomeRunDerby();
        case MainMenu_OnlineMultiplayer:
            return UILocalization::kOnlineLabel();
        case MainMenu_SetFavoriteTeam:
            return UILocalization::kFavoriteTeam();
        case MainMenu_YouthProgram:
            return UILocalization::kBall();
        case MainMenu_Settings:
            return UILocalization::kSettingsLabel();
        case MainMenu_Controls:
            return UILocalization::kControls();
        case MainMenu:
        case MainMenu_DerbyQuicklaunch:
        case MainMenu_Batting:
        case MainMenu_Baserunning:
        case MainMenu_Pitching:
            return fmt::format("TODO {}", id);
        default:
            return {};
    }
}

const CommonButtonData* MenuModel::GetCommonButtonData(eElementID id) {
    std::string label = GetLocalization(id);
    // `MainMenu` needs a check of its own, as its label is not empty.
    if (id == eElementID::MainMenu || label.empty()) {
        return nullptr;
    }
    // A map keeps its entries in place, so the pointer survives later calls for other ids. A
    // second call for the same id rewrites that record with the label of the moment, and earlier
    // pointers see the new text.
    CommonButtonData& data = _commonButtonDataLookup[id];
    data.Uid = engine::ToInt(id);
    data.Label = std::move(label);
    return &data;
}

bool MenuModel::PushMenu(eElementID newMenu) {
    // Only the top is compared: with A and B open, A can be pushed again, but B cannot.
    if (newMenu == eElementID::Unknown || newMenu == GetTopMenu()) {
        return false;
    }
    menuStack.push_back(newMenu);
    return true;
}

eElementID MenuModel::PopMenu() {
    // Read before the pop; an empty stack gives `Unknown` and stays empty.
    const eElementID top = GetTopMenu();
    if (!menuStack.empty()) {
        menuStack.pop_back();
    }
    return top;
}

}  // namespace game
