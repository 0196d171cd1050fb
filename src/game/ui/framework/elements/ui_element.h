#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/ui/framework/elements/ui_element_input.h"
#include "game/ui/models/model.h"
#include "game/ui/records/element_id.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class UIController;
class UIScreenView;

/// Gives a button or an element its identity.
class UIElementID : public engine::Component {
public:
    // Short names for some of the ids; the values are the same.
    struct MainMenu {
        enum class eID {
            Menu = 1,
            Exhibition,
            ManageRosters,
            Franchise,
            PostSeason,
            NewFranchise,
            NewPostSeason,
            HomeRunDerby,
            OnlineMultiplayer,
            SetFavoriteTeam,
            YouthProgram,
            Settings,
            Controls,
            ExhibitionLarge,
            DerbyQuicklaunch = 50,
            Batting,
            Baserunning,
            Pitching,
            HomeRunDerbySwitch
        };
    };
    struct Menu {
        enum class eID {
            Main = 1,
            Pause = 100,
            TeamSelection = 200,
            Credits = 300,
            Controls = 500,
            FullSubstitutions = 900,
            DerbyLeaderboard = 1000,
            DerbySelectBatter = 1100,
            Franchise = 17500,
            ChoosePitcher = 18300
        };
    };
    struct Popup {
        enum class eID {
            Settings = 10000,
            Online = 10100,
            TeamSelectionOptions = 10200,
            HRDWinnerPopup = 10400,
            FranchiseSettings = 10500,
            NewSeasonSettings = 10600,
            HRDPausePopup = 10700,
            Generic = 15000,
            FranchiseOver = 17000,
            RetireesReplaced = 17010,
            NewlyInjured = 17020,
            InjurySimulation = 17040,
            NewlyHealed = 17050,
            GenericOnboarding = 23000,
            PopupOnboarding = 23001,
            DerbyBracketChooseBatter = 25008
        };
    };

    /// `Unknown` for null and for a node without one.
    static eElementID Of(const engine::Node* node);

    /// Which element of the screens this node is.
    eElementID id = eElementID::Unknown;

private:
    ENGINE_DESCRIBED(UIElementID);
};

/// The base of what an element's events carry.
struct UIElementValue {
    virtual ~UIElementValue() = default;
};

/// The base of every script on a template that takes input. A subclass that overrides `OnDestroy` calls this one.
class UIElement : public engine::Component {
public:
    template <class T>
    using Property = ObservableProperty<T>;

    struct IntValue : UIElementValue {
        explicit IntValue(int value) : Value(value) {}
        const int Value;
    };
    struct FloatValue : UIElementValue {
        explicit FloatValue(float value) : Value(value) {}
        const float Value;
    };

    /// The value may be null.
    engine::Event<const UIElementValue*> OnValueChanged;
    /// A device's held direction has started or stopped repeating.
    engine::Event<Device, bool> OnRepeating;

    // Where the template names none, these are the ones on the element's own node.
    UIController* Controller() const;
    eElementID id() const;
    UIScreenView* View() const { return _view; }

    Property<bool>& Focus() { return _focus; }
    bool focused() const { return _focus.Value(); }
    void SetFocused(bool isFocused) { _focus.SetValue(isFocused); }

    /// Made on first use.
    UIElementInput& Input();
    bool hasInput() const { return _input != nullptr; }

    /// A subclass that overrides one of these two needs `using Base::Init;` to keep the other visible.
    virtual void Init() { Init(nullptr); }
    virtual void Init(UIScreenView* view);
    virtual bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
        return false;
    }

    void ExecuteValueChanged(const UIElementValue* value) const { OnValueChanged.Raise(value); }
    void ExecuteValueChanged(const UIElementValue& value) const { OnValueChanged.Raise(&value); }
    void UnsubscribeValueChanged() { OnValueChanged.Clear(); }

    /// The receiver hears one device's direction a frame after it is pressed, half a second later, and then four times
    /// a second. An invalid device stands for the one that is primary now.
    template <class T, class Function>
    void AddRepeatingDirectionalInputEventReceiver(UIInputType input, T* target, Function function,
                                                   Device targetDevice = Device::Invalid) {
        AddRepeating(input, {engine::LifetimeOf(target), UIElementInput::MakeReceiver(target, function)}, targetDevice);
    }
    bool IsRepeating(Device device) const;
    void EndRepeat(Device device);

    void OnDestroy() override;

protected:
    engine::Ref<UIController> _controller;
    engine::Ref<UIElementID> _id;
    engine::Ref<UIScreenView> _view;

private:
    ENGINE_DESCRIBED(UIElement);

    struct RepeatReceiver {
        engine::Lifetime target;
        UIElementInput::EventReceiver call;
    };
    struct RepeatState {
        engine::RoutineHandle routine;
        UIInputState state = UIInputState::NONE;
    };

    void AddRepeating(UIInputType input, RepeatReceiver receiver, Device targetDevice);
    void ChangeRepeat(const RepeatReceiver& receiver, Device device, UIInputType type, UIInputState state);
    engine::Routine Repeat(RepeatReceiver receiver, Device device, UIInputType type, UIInputState state);

    Property<bool> _focus{true};
    std::unique_ptr<UIElementInput> _input;
    std::map<Device, RepeatState> _repeatLookup;
};

/// An option row that acts when it is chosen.
class UIButtonElement : public UIElement {
public:
    engine::Event<const UIElementValue*> OnButtonSelected;

    void SetDescription(std::string text);
    void ExecuteButtonSelected(const UIElementValue* value = nullptr) const { OnButtonSelected.Raise(value); }
    void UnsubscribeButtonSelected() { OnButtonSelected.Clear(); }
    /// For a button's click to be bound to.
    void Select() { ExecuteButtonSelected(); }

private:
    ENGINE_DESCRIBED(UIButtonElement);

    engine::Ref<engine::Label> _descriptionField;
};

}  // namespace game
