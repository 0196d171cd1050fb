/*
 * Turns the franchise's list of new retirements into at most three lines and a remainder line,
 * then waits for a press to close. OnStart() does all the filling and registers for SELECT last;
 * Slot() alone ties a line number to its label. HandleSelectInput() closes through the "close"
 * clip, or through DestroyPopup() where there is no animator, and _closing keeps a second press
 * from doing it again.
 */
#include "game/ui/screens/season_transition/retirees_replaced_popup_ui_view.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "framework/core/device.h"
#include "game/audio/ui_sound.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/ui_session.h"

namespace game {

ENGINE_TYPE(RetireesReplacedPopupUIView, PopupUIView) {
    using V = RetireesReplacedPopupUIView;
    ENGINE_FIELD(notShownLabel);
    ENGINE_FIELD(retiree1Label);
    ENGINE_FIELD(retiree2Label);
    ENGINE_FIELD(retiree3Label);
    type.Method("OnAnimationCallback", &V::OnAnimationCallback);
}

std::string RetireesReplacedPopupUIView::RetireeLine(const PlayerData& retiree, const PlayerData& sub) {
    return "#" + std::to_string(retiree.Number()) + " " +
           ZarvoTeamPositionExt::GetPositionShortName(retiree.NaturalPosition()) + " " + retiree.FirstName() + " " +
           retiree.LastName() + " " + engine::Localize("ReplacedBy") + " " + "#" + std::to_string(sub.Number()) + " " +
           sub.FirstName() + " " + sub.LastName();
}

// For 3 retirees the text is empty, for 4 it is the singular one without a number, and for 5 it is
// the plural one filled with 2.
std::string RetireesReplacedPopupUIView::NotShownLine(int retirees) {
    if (retirees <= kShownRetirees) {
        return {};
    }
    if (retirees == kShownRetirees + 1) {
        return engine::Localize("InjuryReturningOther");
    }
    // The pattern is only known once the text table is read, so fmt cannot check it at compile
    // time and needs fmt::runtime.
    return fmt::format(fmt::runtime(engine::Localize("InjuryReturningOthers")), retirees - kShownRetirees);
}

// An index outside 0 to 2 gives null, which SetPlayer() and ClearPlayer() take as nothing to do.
engine::Label* RetireesReplacedPopupUIView::Slot(int i) const {
    switch (i) {
        case 0:
            return retiree1Label;
        case 1:
            return retiree2Label;
        case 2:
            return retiree3Label;
        default:
            return nullptr;
    }
}

void RetireesReplacedPopupUIView::SetPlayer(int i, const PlayerData& retiree, const PlayerData& sub) {
    if (engine::Label* label = Slot(i)) {
        label->GetNode().SetActive(true);
        label->SetText(RetireeLine(retiree, sub));
    }
}

void RetireesReplacedPopupUIView::ClearPlayer(int i) {
    if (engine::Label* label = Slot(i)) {
        label->SetText({});
        label->GetNode().SetActive(false);
    }
}

void RetireesReplacedPopupUIView::OnStart() {
    PopupUIView::OnStart();
    if (notShownLabel) {
        notShownLabel->SetText({});
    }
    int listed = 0;
    int count = 0;
    const User* user = UISession::MainUser();
    const auto franchise = user != nullptr ? user->GameProgress()->Franchise() : nullptr;
    if (franchise != nullptr) {
        const auto& retired = franchise->GetNewlyRetiredList();
        // Counts the whole list, not just the lines shown, because NotShownLine() subtracts the
        // three itself.
        count = static_cast<int>(retired.size());
        const PlayerDataManager& players = *PlayerDataManager::Instance();
        for (const auto& [retireeId, subId] : retired) {
            if (listed == kShownRetirees) {
                break;
            }
            const auto retiree = players.GetPlayerData(retireeId);
            const auto sub = players.GetPlayerData(subId);
            if (retiree != nullptr && sub != nullptr) {
                SetPlayer(listed, *retiree, *sub);
            } else {
                // A record that the rosters no longer hold leaves its line empty rather than as the template had it.
                ClearPlayer(listed);
            }
            // A cleared line still counts as used: with 5 records, one of them unresolved, three
            // lines are taken and 2 are reported as not shown.
            ++listed;
        }
    }
    if (notShownLabel) {
        notShownLabel->SetText(NotShownLine(count));
    }
    // Without a franchise listed is still 0 and all three lines are cleared; with two retirees
    // only the third is.
    for (int i = listed; i < kShownRetirees; ++i) {
        ClearPlayer(i);
    }
    Input().AddEventReceiver(UIInputType::SELECT, this, &RetireesReplacedPopupUIView::HandleSelectInput);
}

bool RetireesReplacedPopupUIView::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // The exchange stands last so that only a press that passed the other tests sets _closing; a
    // release or another device's press changes nothing.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || std::exchange(_closing, true)) {
        return false;
    }
    Input().Suspend();
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eUnready);
    if (auto* animator = GetNode().GetComponent<engine::Animator>()) {
        animator->Play("close", 0);
    } else {
        DestroyPopup();
    }
    OnAnimationFinished.Raise(eAnimationList::Outro);
    return false;
}

void RetireesReplacedPopupUIView::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

}  // namespace game
