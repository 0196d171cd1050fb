#pragma once

#include <array>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

class Fielder;

/// The developers' tip over a fielder: his names, number, whether he holds the ball, his role, its current action, the
/// branch of his behaviour tree and the base he touches. His logic step refreshes it while the match's switch is on.
/// Declared here, beside the other debug pages that a module puts up over an object of its own. The lines are read off
/// the fielder by the debug tools, which know his role and tree: they install their `Lines` at start
/// (debug/fielder_infotip.cpp).
class FielderInfotip : public engine::Component {
    ENGINE_DESCRIBED(FielderInfotip);

public:
    static constexpr std::size_t kLabelCount = 8;

    /// What a tip shows of a fielder, one text a label.
    class Lines {
    public:
        virtual ~Lines() = default;
        virtual std::array<std::string, kLabelCount> Of(const Fielder& fielder) const = 0;
    };

    static void Install(const Lines* lines);
    /// The installed lines, or null.
    static const Lines* Installed();

    /// Fills the labels with the installed lines and turns the tip to the camera; without lines it stays as it is.
    void UpdateInfoTip(const Fielder& fielder);
    /// Turns a node as the main camera looks, so that its text reads from the camera.
    static void FaceCamera(engine::Node& node);
    /// Turns a node upright towards the main camera's position. Its text reads from behind its forward, so the
    /// forward points from the camera through the node.
    static void LookAtCamera(engine::Node& node);

private:
    engine::Ref<engine::Label> _fielderInfoFirstName;
    engine::Ref<engine::Label> _fielderInfoLastName;
    engine::Ref<engine::Label> _fielderInfoNumber;
    engine::Ref<engine::Label> _fielderInfoHasBall;
    engine::Ref<engine::Label> _fielderInfoRole;
    engine::Ref<engine::Label> _fielderInfoAction;
    engine::Ref<engine::Label> _fielderInfoState;
    engine::Ref<engine::Label> _fielderInfoLTC;
};

}  // namespace game
