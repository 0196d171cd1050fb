#pragma once

#include <any>
#include <map>
#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "game/audio/ui_sound.h"
#include "game/ui/framework/elements/event_data.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/selection/focus_data.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class IUIScreenView {
public:
    virtual ~IUIScreenView() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
    virtual void Destroy() = 0;
};

/// One screen: it owns the copy of its template and reports what happens on it as events. The factory makes it by its
/// class name, so a subclass is default-constructible and described: `ENGINE_TYPE(HUDView, UIScreenView) {}`.
class UIScreenView : public engine::Trackable, public IUIScreenView, public std::enable_shared_from_this<UIScreenView> {
public:
    UIEvent OnUIScreenViewEvent;
    /// How many contexts use it.
    int ScreenCount = 0;
    bool HasFocus = false;
    /// Set by the screen's own code once its content is ready.
    bool IsInitialized = false;

    /// Copies the template under the layer, calls `ResolveAssets`, deactivates the copy and calls `Init`.
    void Create(UIScreenID id, const engine::Node& prototype, engine::Node* layer);

    UIScreenID ScreenId() const { return screenId; }
    engine::Node* UIObject() const { return uiObject; }
    /// `Invalid` while the screen is not entered.
    virtual Device PrimaryDevice() const { return _primaryDevice; }
    virtual void SetPrimaryDevice(Device device) { _primaryDevice = device; }
    Device LocalControllingDevice() const;

    /// A subclass calls these two, and then `OnEntered` or, at once or after its outro, `OnLeft`. The context's leave
    /// waits for the latter.
    void Show() override;
    void Hide() override;
    virtual void Init();
    virtual void Reset() {}
    void Focus() override;
    void Unfocus() override;
    virtual void ResolveAssets() {}
    virtual void SetButtonActive(engine::Node* button, bool isEnabled) {}
    virtual void SetUIElementActive(engine::Node* elementGO, bool isActive) {}
    /// Harmless when repeated.
    void Destroy() override;

    /// The view stays alive until the handlers have returned.
    void DispatchEvent(UIEventID eventId, const std::any& payload = {});
    // Where these have no other payload, it is the view as a `UIScreenView*`.
    void OnEntered();
    void OnLeft();
    void OnBackSelected(const std::any& payload = {}, bool syncSound = true);
    void OnContinueSelected(const std::any& payload = {});
    void OnItemSelected(const std::any& payload, Device device, bool isLocked = false, bool syncSound = true,
                        bool playSound = true);

    void PlaySoundEvent(UISound::SoundType soundType, bool syncSound = true) const;
    static void PlayAnimation(engine::Animator* animator, int animationId);
    static void SetCommonBackgroundVisibility(bool isVisible);

protected:
    engine::Ref<engine::Node> uiObject;
    UIScreenID screenId = UIScreenID::eDefaultMenu;
    std::map<Device, FocusData> _suspendedFocusData;
    std::map<UISound::SoundType, UISound::SoundEvent> _soundMap{
        {UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric},
        {UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric},
        {UISound::SoundType::eBack, UISound::SoundEvent::eGeneric},
        {UISound::SoundType::eError, UISound::SoundEvent::eGeneric}};

private:
    ENGINE_DESCRIBED(UIScreenView);

    std::any PayloadOrSelf(const std::any& payload);

    Device _primaryDevice = Device::Invalid;
};

}  // namespace game
