/*
 * Drives two marker labels that are enabled only outside matches. Each OnUpdate waits for
 * GlobalData, then calls Init until that has kept a label; from then on it only switches the label
 * with the game phase. Init deactivates the node when the label is missing or not wanted.
 */
#include "game/debug/menu/hud_debug_menu.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"

namespace game::debug {
namespace {

bool OutsideMatches() {
    return GlobalData::Instance()->GamePhase != eGamePhase::IN_GAME;
}

}  // namespace

ENGINE_TYPE(HUDDebugMenu, engine::Component) {
    ENGINE_FIELD(debugMenuLabel);
    ENGINE_FIELD(debug);
}

ENGINE_TYPE(HUDEmbedMenu, engine::Component) {
    ENGINE_FIELD(embedMenuLabel);
}

void HUDDebugMenu::OnUpdate() {
    if (!GlobalData::IsValid()) {
        return;
    }
    if (debugMenuLabel) {
        debugMenuLabel->SetEnabled(OutsideMatches());
        return;
    }
    Init();
}

// Reads GlobalData without a check of its own, so it must be valid before the call, as OnUpdate
// makes sure.
void HUDDebugMenu::Init() {
    engine::Label* label = GetComponent<engine::Label>();
    if (label != nullptr && (GlobalData::Instance()->CheckConfigDebugFlag() || debug)) {
        debugMenuLabel = label;
        label->SetEnabled(true);
        return;
    }
    GetNode().SetActive(false);
}

// Walks the described fields, so a boolean that is added to the record's description counts here
// without a change to this code.
bool HUDEmbedMenu::MarksConfiguration(const ConfigurationFile& config) {
    // Reflected takes a pointer to non-const, hence the cast; the record is only read through it.
    const engine::Reflected record{engine::FindType(typeid(ConfigurationFile)),
                                   const_cast<ConfigurationFile*>(&config)};
    for (const engine::FieldInfo& field : record.type->fields) {
        if (field.type->Is<bool>()) {
            bool value = false;
            field.Get(record.object, &value);
            if (value && field.name != "errorChannel") {
                return true;
            }
        }
    }
    return config.RosterServer != eServer::External || config.RosterServerType != eRosterServerType::Live;
}

void HUDEmbedMenu::OnUpdate() {
    if (!GlobalData::IsValid()) {
        return;
    }
    if (embedMenuLabel) {
        embedMenuLabel->SetEnabled(OutsideMatches());
        return;
    }
    Init();
}

void HUDEmbedMenu::Init() {
    engine::Label* label = GetComponent<engine::Label>();
    if (label == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    const bool wanted = MarksConfiguration(GlobalData::Instance()->RosterUpdateSettings()) ||
                        GlobalData::Instance()->CheckConfigDebugFlag();
    label->SetEnabled(wanted);
    GetNode().SetActive(wanted);
    // The label is kept only when wanted, since OnUpdate enables any kept label outside matches.
    if (wanted) {
        embedMenuLabel = label;
    }
}

}  // namespace game::debug
