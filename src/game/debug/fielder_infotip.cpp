/*
 * Turns a fielder's present state into the lines of his info tip, and describes the tip and the
 * animation text to the engine. The reader of those lines is handed to FielderInfotip while
 * globals are initialised, so the tip asks for them through its Lines interface. The animation
 * text takes a shorter way and copies the clip's name from the parent fielder to its own label on
 * update.
 */
#include <string>
#include <typeinfo>

#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "framework/core/class_name.h"
#include "game/data/players/player_data.h"
#include "game/debug/fielder_animation_text.h"
#include "game/debug/records/fielder_infotip.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"

namespace game {

namespace {

/// The role's class with its namespace, joined by a point: "game.OutfielderRole".
std::string RoleName(const FielderRoleBase& role) {
    std::string name = framework::FullClassName(typeid(role));
    // The search goes on right behind the point just written: in "game::OutfielderRole" the scope
    // is at 4, and the next search starts at 5.
    for (std::size_t scope = name.find("::"); scope != std::string::npos; scope = name.find("::", scope + 1)) {
        name.replace(scope, 2, ".");
    }
    return name;
}

/// Reads the lines off the fielder's player, role and tree.
class FielderTipLines final : public FielderInfotip::Lines {
public:
    std::array<std::string, FielderInfotip::kLabelCount> Of(const Fielder& fielder) const override {
        const PlayerData* player = fielder.PlayerData().get();
        const FielderRoleBase* role = fielder.FielderRole();
        // The places must keep the order of the tip's labels. A missing player, role or tree
        // leaves its own lines empty.
        return {
            player ? player->FirstName() : std::string(),
            player ? player->LastName() : std::string(),
            player ? std::to_string(player->Number()) : std::string(),
            fielder.HasBall() ? "True" : "False",
            role ? RoleName(*role) : std::string(),
            role ? std::string(role->GetCurrentAction()) : std::string(),
            fielder.FielderBT() ? std::string(engine::EnumName(fielder.FielderBT()->CurrentBranch())) : std::string(),
            std::string(engine::EnumName(fielder.CurrentTouchingBase()))};
    }
};

// Constant initialisation has this object ready before the line below hands out its address.
constinit FielderTipLines g_fielderTipLines;
// The comma expression calls Install for its effect; the variable only gives the call a place in
// static initialisation.
[[maybe_unused]] const bool kFielderTipLinesInstalled = (FielderInfotip::Install(&g_fielderTipLines), true);

}  // namespace

ENGINE_TYPE(FielderInfotip, engine::Component) {
    ENGINE_FIELD(_fielderInfoFirstName);
    ENGINE_FIELD(_fielderInfoLastName);
    ENGINE_FIELD(_fielderInfoNumber);
    ENGINE_FIELD(_fielderInfoHasBall);
    ENGINE_FIELD(_fielderInfoRole);
    ENGINE_FIELD(_fielderInfoAction);
    ENGINE_FIELD(_fielderInfoState);
    ENGINE_FIELD(_fielderInfoLTC);
}

ENGINE_TYPE(FielderAnimationText, engine::Component) {
    ENGINE_FIELD(_label);
}

void FielderAnimationText::OnUpdate() {
    const Fielder* fielder = GetComponentInParent<Fielder>();
    if (_label && fielder) {
        _label->SetText(fielder->GetCurrentAnimName());
    }
    FielderInfotip::FaceCamera(GetNode());
}

}  // namespace game
