#pragma once

#include <string_view>

#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/models/model.h"

namespace game {

/// Binds the stepper on its node, a `UITextStepper` or a `UIButtonStepper`, to one option. Values are the `Uid`s of the
/// model's choices.
class OptionUIController : public UIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    void HandleSessionReady() override { ShowValue(); }
    void IgnoreOnReady() override;
    /// Stores the choice if the user has moved the stepper, so that a value which it cannot show is left alone.
    void Save() override;

    /// What the stepper shows now.
    int ShownValue() const;

protected:
    virtual Model& OptionModel() const = 0;
    virtual std::string_view DescriptionKey() const = 0;
    virtual int Value() const = 0;
    virtual void Store(int value) = 0;
    virtual bool IsAvailable();

    void ShowValue();
    /// Has the stepper show the stored value again whenever a session becomes ready.
    void FollowSession();

private:
    ENGINE_DESCRIBED(OptionUIController);

    int _unchangedValue = 0;
};

}  // namespace game
