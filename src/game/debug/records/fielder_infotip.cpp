/*
 * Copies the installed lines' texts about a fielder into the tip's labels, then turns the tip by
 * the main camera's position.
 */
#include "game/debug/records/fielder_infotip.h"

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/text/label.h"

namespace game {

namespace {

constinit const FielderInfotip::Lines* g_lines = nullptr;

}  // namespace

void FielderInfotip::Install(const Lines* lines) {
    g_lines = lines;
}

const FielderInfotip::Lines* FielderInfotip::Installed() {
    return g_lines;
}

void FielderInfotip::UpdateInfoTip(const Fielder& fielder) {
    if (g_lines == nullptr) {
        return;
    }
    const auto texts = g_lines->Of(fielder);
    // Labels and texts are paired by index alone, so this order must match that of Lines::Of.
    const engine::Ref<engine::Label>* labels[] = {&_fielderInfoFirstName, &_fielderInfoLastName, &_fielderInfoNumber,
                                                  &_fielderInfoHasBall,   &_fielderInfoRole,     &_fielderInfoAction,
                                                  &_fielderInfoState,     &_fielderInfoLTC};
    for (std::size_t line = 0; line < kLabelCount; ++line) {
        if (*labels[line]) {
            (*labels[line])->SetText(texts[line]);
        }
    }
    LookAtCamera(GetNode());
}

void FielderInfotip::FaceCamera(engine::Node& node) {
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
        // Only the camera's direction counts here, not where the node stands.
        node.SetForward(camera->GetNode().Forward());
    }
}

void FielderInfotip::LookAtCamera(engine::Node& node) {
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
        // Node minus camera points away from the camera: with the node at z 10 and the camera at z
        // 4, the forward is +6 along z.
        node.SetRotation(engine::LookRotation(node.Position() - camera->GetNode().Position(), engine::kUp));
    }
}

}  // namespace game
