#include "game/debug/records/fielder_infotip.h"

#include <typeinfo>

#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/text/label.h"
#include "game/data/players/player_data.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"

namespace game {

namespace {

/// Turned as the camera looks, its text reads from the camera.
void FaceCamera(engine::Node& node) {
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
        node.SetForward(camera->GetNode().Forward());
    }
}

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

std::array<std::string, FielderInfotip::kLabelCount> FielderInfotip::Texts(const Fielder& fielder) {
    const PlayerData* player = fielder.PlayerData().get();
    const FielderRoleBase* role = fielder.FielderRole();
    return {player ? player->FirstName() : std::string(),
            player ? player->LastName() : std::string(),
            player ? std::to_string(player->Number()) : std::string(),
            fielder.HasBall() ? "True" : "False",
            role ? engine::ClassName(typeid(*role)) : std::string(),
            role ? std::string(role->GetCurrentAction()) : std::string(),
            fielder.FielderBT() ? std::string(engine::EnumName(fielder.FielderBT()->CurrentBranch())) : std::string(),
            std::string(engine::EnumName(fielder.CurrentTouchingBase()))};
}

void FielderInfotip::UpdateInfoTip(const Fielder& fielder) {
    const auto texts = Texts(fielder);
    const engine::Ref<engine::Label>* labels[] = {&_fielderInfoFirstName, &_fielderInfoLastName, &_fielderInfoNumber,
                                                  &_fielderInfoHasBall,   &_fielderInfoRole,     &_fielderInfoAction,
                                                  &_fielderInfoState,     &_fielderInfoLTC};
    for (std::size_t line = 0; line < kLabelCount; ++line) {
        if (*labels[line]) {
            (*labels[line])->SetText(texts[line]);
        }
    }
    FaceCamera(GetNode());
}

void FielderAnimationText::OnUpdate() {
    const Fielder* fielder = GetComponentInParent<Fielder>();
    if (_label && fielder) {
        _label->SetText(fielder->GetCurrentAnimName());
    }
    FaceCamera(GetNode());
}

}  // namespace game
