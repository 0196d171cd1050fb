/*
 * Fills one row of the roster file list from its entry and passes a press on to the menu. SetData
 * writes the name, icon and date, skipping the parts that the row does not have. OnPressed reaches
 * the menu through the screen's view and does nothing while either is absent.
 */
#include "game/ui/screens/roster_files/roster_data.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/roster/roster_utils.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/roster_files/manage_roster_list_menu_ui_view.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"

namespace game {

namespace {

// Indexed by eRosterGroupType, so the order must follow that enum: DefaultRoster takes star,
// UserRosters takes save.
constexpr std::string_view kRosterKindMarks[] = {"star", "download", "plus", "save"};

}  // namespace

ENGINE_TYPE(RosterDataRenderer, UIRendererBase) {
    ENGINE_FIELD(_rosterName);
    ENGINE_FIELD(_time);
    ENGINE_FIELD(_background);
    ENGINE_FIELD(_mark);
    type.Method("OnPressed", &RosterDataRenderer::OnPressed);
}

std::string RosterDataRenderer::NameText(const RosterData& data) {
    // An entry without a name stays blank, even when it is the roster in use.
    if (data.RosterName().empty()) {
        return {};
    }
    if (!data.CurrentRoster()) {
        return data.RosterName();
    }
    return data.RosterName() + "  (" + engine::Localize("RosterCurrentName") + ")";
}

std::string RosterDataRenderer::TimeText(const RosterData& data, const std::string& downloadDate) {
    return data.Type() == eRosterGroupType::DownloadedRoster ? downloadDate : std::string();
}

void RosterDataRenderer::SetData(const RosterData& data) {
    _data = data;
    if (_rosterName) {
        _rosterName->SetText(NameText(data));
    }
    if (_mark) {
        // The remainder keeps the index inside the table for a value past the listed kinds: Count
        // is 4, and 4 % 4 gives 0.
        _mark->SetSpriteName(std::string(kRosterKindMarks[engine::ToInt(data.Type()) % std::size(kRosterKindMarks)]));
    }
    if (_time) {
        _time->SetText(TimeText(data, engine::Global<engine::Settings>().GetString("RosterDownloadDate", "")));
    }
}

void RosterDataRenderer::OnPressed() {
    const ManageRosterListView* view = UIScreenFactory::ManageRosterListViewInstance();
    if (view != nullptr && view->Menu() != nullptr) {
        view->Menu()->OnButtonPressed(this);
    }
}

}  // namespace game
