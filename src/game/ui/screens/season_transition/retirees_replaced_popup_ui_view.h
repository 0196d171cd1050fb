#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/ui/popups/popup_ui_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class PlayerData;

/// After a winter, the players of the user's club who retired, each with the player who took his place: the first
/// three by name and a line that counts the rest. Select closes it.
class RetireesReplacedPopupUIView : public PopupUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);
    static constexpr int kShownRetirees = 3;

    engine::Event<eAnimationList> OnAnimationFinished;

    /// "#12 SS First Last Replaced by #7 First Last".
    static std::string RetireeLine(const PlayerData& retiree, const PlayerData& sub);
    /// The line that counts the retirees not listed; empty for three or fewer.
    static std::string NotShownLine(int retirees);

    void SetPlayer(int i, const PlayerData& retiree, const PlayerData& sub);
    void ClearPlayer(int i);
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnAnimationCallback(int animationId);

    void OnStart() override;

private:
    ENGINE_DESCRIBED(RetireesReplacedPopupUIView);

    engine::Label* Slot(int i) const;

    engine::Ref<engine::Label> notShownLabel;
    engine::Ref<engine::Label> retiree1Label;
    engine::Ref<engine::Label> retiree2Label;
    engine::Ref<engine::Label> retiree3Label;
    bool _closing = false;
};

}  // namespace game
