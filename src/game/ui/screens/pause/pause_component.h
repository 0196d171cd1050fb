#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_component.h"
#include "game/match/scoring/records/base_type.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/records/popup_transition.h"

namespace game {

class PlayerData;
struct PopupButtonData;

/// Decides whether the match may be paused, and opens the pause flow on the right screen. Online, the observer only
/// forwards its attempts, and the simulating device tells it what to open.
class PauseComponent : public framework::GFContextComponent {
public:
    PauseComponent();

    /// Null unless a match is entered.
    static PauseComponent* Instance();
    /// The next pause menu does not wait for the peer.
    static bool& SkipPauseEntryBarrier();
    /// A forced pause came when none was possible, and opens when the next play starts.
    static bool& WasConstrainedWhenUnpauseable();
    /// Online, the peer resumed while this device's pause menu was still on its way in; the menu closes as soon as it
    /// has entered. Reading it forgets it.
    static bool TakeEarlyPeerResume();
    static bool IsTutorialActive();

    // These do nothing outside a match.
    static void OnFocusPauseAttempt();
    static void OnConstrainedPause();
    static void CallForceTRCPause(Device device, bool isLocalPause);
    static void OnLocalSubstitutionAttempt(Device device);

    void OnLocalPauseAttempt(Device device);
    void OnPauseAttempt(Device device, bool isLocalPause);
    void OnLocalForcePauseAttempt(Device device);
    void OnForcePause(Device device, bool isLocalPause);
    void OnSubstitutionAttempt(Device device, bool isLocalSubstitution);
    static void OpenPauseMenu(Device device, bool isLocalPause, bool fireRPC);
    /// `isFromPeer`: the peer opened the same screen and told this device to follow.
    static void OpenSubstitutionMenu(Device device, bool isPitcherSubstitution, bool isLocalSubstitution,
                                     bool isFromPeer = false);
    void OpenInjuryQuickSubMenu(int contextUid, std::shared_ptr<PlayerData> injured, int batterPosition,
                                eBaseType runnerBase, bool isFromPeer = false);
    void OpenInjuryNotificationMenu(int contextUid, std::shared_ptr<PlayerData> injured, int batterPosition,
                                    eBaseType runnerBase, std::shared_ptr<PlayerData> suggested);
    /// Closes every pause screen and popup.
    void EndPause();

    std::string GetContextDescription() const override { return {}; }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Unfocus(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Focus(std::uint32_t actionTaskUid) override;

private:
    bool IsBehindAScreen() const;
    void ListenToSpeech();
    void StopListeningToSpeech();
    void StopListeningToPeer();
    void OnOpponentClosePauseMenu();
    void OnApplicationPaused(bool pause, Device device);
    void OnSpeechPause();
    void OnNeedToForcePitcherSelect();
    void OnAiPitcherSelect(std::shared_ptr<PlayerData> playerToUse);
    void OnAiBatterSelect(std::shared_ptr<PlayerData> playerToUse);
    void OnOpponentQuitGame();
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);

    /// The computer's pitching change has been shown during this play.
    bool _ignoreAIPitcherSelect = false;
    /// The handlers from Enter to Leave.
    engine::Subscriptions _subscriptions;
    /// The voice's handlers, from ListenToSpeech to StopListeningToSpeech.
    engine::Subscriptions _speechEvents;
    /// The peer's handlers, from Unfocus to StopListeningToPeer.
    engine::Subscriptions _peerEvents;
};

/// Turns the start button and the left bumper into attempts to pause and to substitute.
class PauseInputReceiverUIElement : public UIElement {
public:
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(PauseInputReceiverUIElement);

    bool HandleStartInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleLeftBumperInput(UIElement* element, Device device, UIInputType type, UIInputState state);
};

}  // namespace game
