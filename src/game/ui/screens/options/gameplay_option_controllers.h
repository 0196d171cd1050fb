/*
 * Declares the rows for difficulty, fielding control, control scheme, ball indicator and favourite
 * club. For each option one class supplies the model, the description key and the conversion to
 * and from the row's integer. The button and text steppers derive from it and differ only in when
 * and where they are offered, and in whether they call FollowSession() on being enabled. So a
 * change to how an option is read or stored belongs in the shared class and reaches its steppers.
 */
#pragma once

#include "game/ui/screens/options/option_ui_controller.h"

namespace game {

// The rows of the options that each user has. In a ranked match three of them show fixed values and store nothing.

class CpuDifficultyUIController : public OptionUIController {
protected:
    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "CpuDifficulty"; }
    int Value() const override;
    // Does nothing in a ranked match, so a caller cannot take it for granted that Value() returns
    // what was just stored.
    void Store(int value) override;

private:
    ENGINE_DESCRIBED(CpuDifficultyUIController);
};

class CpuDifficultyUIButtonStepperController : public CpuDifficultyUIController {
    ENGINE_DESCRIBED(CpuDifficultyUIButtonStepperController);
    // Calls FollowSession() whenever the row is enabled, as the button rows for fielding control
    // and ball indicator do.
    void OnEnable() override { FollowSession(); }
};

/// Only the main user sets the computer's strength.
class CpuDifficultyUITextStepperController : public CpuDifficultyUIController {
    ENGINE_DESCRIBED(CpuDifficultyUITextStepperController);
    // Without a component the row counts as available and the user is not asked for at all. With
    // one, the base's own condition has to hold as well as the user being the main one.
    bool IsAvailable() override { return !_component || (IsMainUser() && CpuDifficultyUIController::IsAvailable()); }
};

class FielderControlTypeUIController : public OptionUIController {
protected:
    Model& OptionModel() const override;
    // The key differs from the class name. It is a lookup text, so it must not be changed along
    // with the class.
    std::string_view DescriptionKey() const override { return "FieldingControlType"; }
    int Value() const override;
    void Store(int value) override;

private:
    ENGINE_DESCRIBED(FielderControlTypeUIController);
};

class FielderControlTypeUIButtonStepperController : public FielderControlTypeUIController {
    ENGINE_DESCRIBED(FielderControlTypeUIButtonStepperController);
    // Done on enabling and not in a constructor, so it happens again when the row is switched off
    // and on.
    void OnEnable() override { FollowSession(); }
};

class FielderControlTypeUITextStepperController : public FielderControlTypeUIController {
    ENGINE_DESCRIBED(FielderControlTypeUITextStepperController);
};

class FielderControlSchemeUIController : public OptionUIController {
protected:
    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "ControlSchemeOption"; }
    int Value() const override;
    void Store(int value) override;

private:
    ENGINE_DESCRIBED(FielderControlSchemeUIController);
};

// Adds nothing to the shared class, and unlike the text stepper it leaves the platforms as the
// base sets them.
class FielderControlSchemeUIButtonStepperController : public FielderControlSchemeUIController {
    ENGINE_DESCRIBED(FielderControlSchemeUIButtonStepperController);
};

// Platform is a set of bits: the mask keeps every bit of All but the one for ConsoleC, so a
// platform added to All is included here too. The casts to int are needed for the bit operations
// on a scoped enum.
inline constexpr auto kAllButConsoleC = static_cast<UIController::Platform>(
    static_cast<int>(UIController::Platform::All) & ~static_cast<int>(UIController::Platform::ConsoleC));

class FielderControlSchemeUITextStepperController : public FielderControlSchemeUIController {
public:
    // Set in this class and not in the shared one, so the button stepper of the same option is not
    // limited.
    FielderControlSchemeUITextStepperController() { platformCompatibility = kAllButConsoleC; }

private:
    ENGINE_DESCRIBED(FielderControlSchemeUITextStepperController);
};

class BallHeightIndicatorUIController : public OptionUIController {
protected:
    Model& OptionModel() const override;
    // Another key that does not follow the class name; it names the texts of this option.
    std::string_view DescriptionKey() const override { return "FlyBallIndicator"; }
    int Value() const override;
    void Store(int value) override;

private:
    ENGINE_DESCRIBED(BallHeightIndicatorUIController);
};

class BallHeightIndicatorUIButtonStepperController : public BallHeightIndicatorUIController {
    ENGINE_DESCRIBED(BallHeightIndicatorUIButtonStepperController);
    // Replaces the base's OnEnable(), so anything added for all rows there has to be called from
    // here as well.
    void OnEnable() override { FollowSession(); }
};

class BallHeightIndicatorUITextStepperController : public BallHeightIndicatorUIController {
public:
    // As with the control scheme, only the text stepper leaves out ConsoleC.
    BallHeightIndicatorUITextStepperController() { platformCompatibility = kAllButConsoleC; }

private:
    ENGINE_DESCRIBED(BallHeightIndicatorUITextStepperController);
};

class FavoriteTeamUIController : public OptionUIController {
protected:
    Model& OptionModel() const override;
    std::string_view DescriptionKey() const override { return "FavoriteTeam"; }
    int Value() const override;
    // Stores for the main user through the model, not for the user of the row.
    void Store(int value) override;

private:
    ENGINE_DESCRIBED(FavoriteTeamUIController);
};

class FavoriteTeamUITextStepperController : public FavoriteTeamUIController {
public:
    // The shared class keeps the base's platforms; the limit holds for this stepper alone.
    FavoriteTeamUITextStepperController() { platformCompatibility = kAllButConsoleC; }

private:
    ENGINE_DESCRIBED(FavoriteTeamUITextStepperController);
};

}  // namespace game
