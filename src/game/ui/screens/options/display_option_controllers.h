/*
 * Declares the rows for frame-rate cap, vertical sync, anti-aliasing, window mode and resolution,
 * all limited to the desktop by a common base. For each option one class links the row to its
 * model through the overrides of OptionUIController, and the text steppers derive from it, adding
 * behaviour only where rows affect each other. Those links run through references to other rows,
 * and through calls that refresh a row once the window has changed.
 */
#pragma once

#include "game/save/options.h"
#include "game/ui/screens/options/option_ui_controller.h"

namespace game {

struct UIElementValue;

/// The base of the rows that only a desktop has.
class DisplayOptionUIController : public OptionUIController {
public:
    // Runs after the base constructor, so it replaces the platforms set there for every row
    // derived from this class.
    DisplayOptionUIController() { platformCompatibility = Platform::Desktop; }

private:
    ENGINE_DESCRIBED(DisplayOptionUIController);
};

class MaxFpsTypeUIController : public DisplayOptionUIController {
    ENGINE_DESCRIBED(MaxFpsTypeUIController);

    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "MaxFps"; }
    int Value() const override;
    void Store(int value) override;
};

class MaxFpsTypeUITextStepperController : public MaxFpsTypeUIController {
    ENGINE_DESCRIBED(MaxFpsTypeUITextStepperController);
};

class VerticalSyncUIController : public DisplayOptionUIController {
    ENGINE_DESCRIBED(VerticalSyncUIController);

    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "VerticalSync"; }
    int Value() const override;
    void Store(int value) override;
};

/// Offers the frame-rate cap only while it shows "Disabled".
class VerticalSyncUITextStepperController : public VerticalSyncUIController {
public:
    // Extends the base set-up with the subscription that keeps the frame-rate row in step.
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;

private:
    ENGINE_DESCRIBED(VerticalSyncUITextStepperController);

    void OnVerticalSyncChanged(const UIElementValue* value);

    // The row of the frame-rate cap. A plain node is enough, as it is only made active or
    // inactive.
    engine::Ref<engine::Node> MaxFpsTypeStepper;
};

class AntiAliasingUIController : public DisplayOptionUIController {
    ENGINE_DESCRIBED(AntiAliasingUIController);

    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "AntiAliasing"; }
    int Value() const override;
    void Store(int value) override;
};

class AntiAliasingUITextStepperController : public AntiAliasingUIController {
    ENGINE_DESCRIBED(AntiAliasingUITextStepperController);
};

class WindowModeUIController : public DisplayOptionUIController {
    ENGINE_DESCRIBED(WindowModeUIController);

    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "WindowMode"; }
    int Value() const override;
    void Store(int value) override;
};

class WindowModeUITextStepperController : public WindowModeUIController {
public:
    // The window can change its mode without this row, for instance by a key, so the row has to
    // show its value again.
    void OnFullScreenChanged() { ShowValue(); }

private:
    ENGINE_DESCRIBED(WindowModeUITextStepperController);
};

class ResolutionSelectionUIController : public DisplayOptionUIController {
protected:
    /// The mode for which the resolution is remembered.
    virtual eWindowMode GetWindowMode() const;

private:
    ENGINE_DESCRIBED(ResolutionSelectionUIController);

    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "ResolutionSelection"; }
    int Value() const override;
    void Store(int value) override;
    // The resolution is read from and written to the main user's options, so nobody else is
    // offered the row.
    bool IsAvailable() override { return IsMainUser(); }
};

class ResolutionSelectionUITextStepperController : public ResolutionSelectionUIController {
public:
    // Each window mode has its own remembered resolution, so a change of mode can change the value
    // to show.
    void OnFullScreenChanged() { ShowValue(); }

private:
    ENGINE_DESCRIBED(ResolutionSelectionUITextStepperController);

    // Takes the mode that the neighbouring row shows, so the resolution is stored for the mode the
    // player sees there. The reference has to be set before this is called.
    eWindowMode GetWindowMode() const override { return static_cast<eWindowMode>(windowModeStepper->ShownValue()); }

    // Typed as the controller and not as a node, because ShownValue() is read from it.
    engine::Ref<WindowModeUIController> windowModeStepper;
};

}  // namespace game
