#include "game/ui/framework/views/ui_screen_view.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/common_background.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/records/ui_config.h"

namespace game {

ENGINE_TYPE(UIScreenView) {}

void UIScreenView::Create(UIScreenID id, const engine::Node& prototype, engine::Node* layer) {
    screenId = id;
    SetPrimaryDevice(Device::Invalid);
    // A screen stands at its layer's origin, upright and at its own size, however its template was posed.
    const engine::Vec3 origin = layer != nullptr ? layer->Position() : engine::kZero;
    uiObject = engine::Instantiate(prototype, origin, engine::kNoRotation, layer);
    ResolveAssets();
    uiObject->SetLocalScale(engine::kOne);
    uiObject->SetActive(false);
    Init();
}

Device UIScreenView::LocalControllingDevice() const {
    const User* mainUser = UISession::MainUser();
    return PrimaryDevice() == Device::NetworkDevice && mainUser != nullptr ? mainUser->Device() : PrimaryDevice();
}

void UIScreenView::Show() {
    if (uiObject) {
        uiObject->SetActive(true);
    }
}

void UIScreenView::Hide() {
    if (uiObject) {
        uiObject->SetActive(false);
    }
}

void UIScreenView::Init() {
    _suspendedFocusData.clear();
    HasFocus = true;
    ScreenCount = 1;
}

void UIScreenView::Focus() {
    HasFocus = true;
    DispatchEvent(UIEventID::eScreenFocused, this);
}

void UIScreenView::Unfocus() {
    HasFocus = false;
    DispatchEvent(UIEventID::eScreenUnfocused, this);
}

void UIScreenView::Destroy() {
    engine::Destroy(uiObject.Get());
    uiObject = nullptr;
}

void UIScreenView::DispatchEvent(UIEventID eventId, const std::any& payload) {
    const std::shared_ptr<UIScreenView> keepAlive = weak_from_this().lock();
    OnUIScreenViewEvent.Raise(eventId, payload);
}

std::any UIScreenView::PayloadOrSelf(const std::any& payload) {
    return payload.has_value() ? payload : std::any(this);
}

void UIScreenView::OnEntered() {
    DispatchEvent(UIEventID::eScreenEntered, this);
}

void UIScreenView::OnLeft() {
    Reset();
    DispatchEvent(UIEventID::eScreenLeft, this);
}

void UIScreenView::OnBackSelected(const std::any& payload, bool syncSound) {
    DispatchEvent(UIEventID::eNavBack, PayloadOrSelf(payload));
    PlaySoundEvent(UISound::SoundType::eBack, syncSound);
}

void UIScreenView::OnContinueSelected(const std::any& payload) {
    DispatchEvent(UIEventID::eNavContinue, PayloadOrSelf(payload));
}

void UIScreenView::OnItemSelected(const std::any& payload, Device device, bool isLocked, bool syncSound,
                                  bool playSound) {
    if (!isLocked) {
        DispatchEvent(UIEventID::eItemSelection, EventData::ItemSelectionData{device, payload});
    }
    if (playSound) {
        PlaySoundEvent(isLocked ? UISound::SoundType::eError : UISound::SoundType::eSelect, isLocked || syncSound);
    }
}

void UIScreenView::PlaySoundEvent(UISound::SoundType soundType, bool syncSound) const {
    if (const auto found = _soundMap.find(soundType); found != _soundMap.end()) {
        UISound::Play(soundType, found->second, syncSound);
    }
}

void UIScreenView::PlayAnimation(engine::Animator* animator, int animationId) {
    if (animator != nullptr) {
        animator->SetInt("Transition", animationId);
    }
}

void UIScreenView::SetCommonBackgroundVisibility(bool isVisible) {
    const engine::Node* layer = engine::FindWithTag(UITags::kBackgroundLayer);
    CommonBackground* background = layer != nullptr ? layer->GetComponentInChildren<CommonBackground>() : nullptr;
    if (background == nullptr) {
        return;
    }
    if (isVisible) {
        background->Show();
    } else {
        background->Hide();
    }
}

}  // namespace game
