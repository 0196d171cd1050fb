#include "game/ui/prompts/prompt_symbols.h"

#include <algorithm>
#include <memory>

#include "engine/core/text/strings.h"
#include "engine/input/devices.h"
#include "engine/scene/runtime.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/ui_root.h"
#include "game/boot/records/global_data.h"
#include "game/input/input_bindings.h"
#include "game/localization/ui_localization.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {
namespace {

using engine::TextSymbol;
using InputUtils::eInput;

struct InputSymbol {
    std::string_view name;
    eInput input;
};

constexpr InputSymbol kInputSymbols[] = {
    {"button_1", eInput::UI_Select},
    {"button_2", eInput::UI_Back},
    {"button_3", eInput::UI_Action1},
    {"button_4", eInput::UI_Action2},
    {"button_Start", eInput::UI_Start},
    {"b_L1", eInput::UI_LeftBumper},
    {"b_R1", eInput::UI_RightBumper},
    {"b_L2", eInput::UI_LeftTrigger},
    {"b_R2", eInput::UI_RightTrigger},
    {"b_L3", eInput::UI_LeftStickClick},
    {"swing", eInput::Batting_Swing},
    {"bunt", eInput::Batting_Bunt},
    {"pitch", eInput::Pitching_Pitch},
    {"pickoff", eInput::Pitching_PickOff},
    {"throw", eInput::Fielding_Throw},
    {"switch_fielder", eInput::Fielding_Switch},
    {"advance", eInput::Running_Advance},
    {"retreat", eInput::Running_Return},
    {"throw_first", eInput::Modern_ThrowFirst},
    {"throw_second", eInput::Modern_ThrowSecond},
    {"throw_third", eInput::Modern_ThrowThird},
    {"throw_home", eInput::Modern_ThrowHome},
    {"advance_all", eInput::UI_LeftBumper},
    {"return_all", eInput::UI_RightBumper},
    {"cutoff", eInput::UI_LeftBumper},
};

/// What a player on the mouse or a finger presses in a match: the on-screen button that does the same, drawn round
/// like it with its caption, or the base buttons' diamond where a base is chosen with the stick.
struct TouchSymbol {
    std::string_view name;
    UILocalization::Text caption;
};

constexpr TouchSymbol kTouchSymbols[] = {
    {"swing", UILocalization::kControlBattingA},        {"check_swing", UILocalization::kControlBattingA},
    {"bunt", UILocalization::kControlBattingX},         {"pitch", UILocalization::kControlPitchingA},
    {"pickoff", UILocalization::kControlPitchingX},     {"throw_first", UILocalization::kTouchBaseFirst},
    {"throw_second", UILocalization::kTouchBaseSecond}, {"throw_third", UILocalization::kTouchBaseThird},
    {"throw_home", UILocalization::kTouchBaseHome},     {"advance_all", UILocalization::kAdvanceAllRunners},
    {"return_all", UILocalization::kReturnAllRunners},  {"cutoff", UILocalization::kThrowToCutoff},
};

constexpr std::string_view kTouchBaseSymbols[] = {"throw", "advance", "retreat"};

struct DirectionSymbol {
    std::string_view name;
    std::string_view keySprite;
    std::string_view controllerSprite;
};

constexpr DirectionSymbol kDirectionSymbols[] = {
    {"DPad", "arrows_all", "dpad"},
    {"move", "arrows_all", "stick"},
    {"Dpad_Up", "arrow_up", "dpad_up"},
    {"Dpad_Down", "arrow_down", "dpad_down"},
    {"Dpad_Left", "arrow_left", "dpad_left"},
    {"Dpad_Right", "arrow_right", "dpad_right"},
    {"Dpad_LR", "arrows_left_right", "dpad_left_right"},
};

/// The face buttons are told apart by their letters and their round caps, in the colour of the interface's text.
constexpr engine::Color kFaceButtonColor{0.96f, 0.97f, 0.98f, 1.0f};

constexpr int kAfterNamedInputsOrder = 110;

/// Added to a symbol's name, the same symbol as a controller draws it.
constexpr std::string_view kControllerSuffix = "@pad";

const engine::FrameStep kPromptSymbolsStep(
    engine::FramePhase::Devices, "prompt symbols",
    [] {
        if (engine::UiRoot::Main() != nullptr) {
            engine::Global<PromptSymbols>().Refresh();
        }
    },
    kAfterNamedInputsOrder);

TextSymbol CaptionedCap(std::string caption) {
    TextSymbol symbol;
    symbol.cap = TextSymbol::Cap::Key;
    symbol.caption = std::move(caption);
    return symbol;
}

TextSymbol PictureSymbol(TextSymbol::Cap cap, std::string_view sprite) {
    TextSymbol symbol;
    symbol.cap = cap;
    symbol.sprite = sprite;
    return symbol;
}

TextSymbol FaceButtonSymbol(std::string caption, const engine::Color& color) {
    TextSymbol symbol = CaptionedCap(std::move(caption));
    symbol.cap = TextSymbol::Cap::Round;
    symbol.capColor = color;
    return symbol;
}

TextSymbol TouchButtonSymbol(std::string caption) {
    TextSymbol symbol = CaptionedCap(std::move(caption));
    symbol.cap = TextSymbol::Cap::Round;
    return symbol;
}

TextSymbol SymbolOfKey(engine::Key key) {
    return CaptionedCap(key == engine::Key::Escape ? "Esc" : engine::Replace(engine::EnumName(key), "Digit", ""));
}

TextSymbol SymbolOfButton(engine::PadButton button) {
    using enum engine::PadButton;
    switch (button) {
        case South:
            return FaceButtonSymbol("A", kFaceButtonColor);
        case East:
            return FaceButtonSymbol("B", kFaceButtonColor);
        case West:
            return FaceButtonSymbol("X", kFaceButtonColor);
        case North:
            return FaceButtonSymbol("Y", kFaceButtonColor);
        case Start:
            return PictureSymbol(TextSymbol::Cap::Round, "menu");
        case LeftBumper:
            return CaptionedCap("LB");
        case RightBumper:
            return CaptionedCap("RB");
        case LeftTrigger:
            return CaptionedCap("LT");
        case RightTrigger:
            return CaptionedCap("RT");
        default:
            return CaptionedCap(std::string(engine::EnumName(button)));
    }
}

/// The main user's device while a second person plays beside him at this machine on a device of his own; none while
/// he is alone.
framework::Device SharedScreensDevice() {
    if (!GlobalData::IsValid() || Session::Current().MainUser() == nullptr) {
        return framework::Device::Invalid;
    }
    const framework::Device main = Session::Current().MainUser()->Device();
    const bool isShared = std::ranges::any_of(Session::Current().Users(), [main](const std::shared_ptr<User>& user) {
        return user != nullptr && user->Device() != main && framework::DeviceExt::IsLocalUser(user->Device());
    });
    return isShared && framework::DeviceExt::IsLocalUser(main) ? main : framework::Device::Invalid;
}

}  // namespace

void PromptSymbols::NoteFirstDevice(const engine::Devices& devices) {
    if (devices.LastUsed() != engine::DeviceKind::Controller) {
        _firstDevice = devices.LastUsed();
        return;
    }
    const engine::Pad& pad = devices.PadAt(0);
    for (int button = 0; button <= engine::ToInt(engine::PadButton::RightTrigger); ++button) {
        if (pad.Button(static_cast<engine::PadButton>(button)).WasPressed()) {
            _firstDevice = engine::DeviceKind::Controller;
            return;
        }
    }
}

engine::DeviceKind PromptSymbols::ShownKind(const engine::Devices& devices) const {
    framework::Device held = HeldDevice();
    // A screen that both people share, as the line-ups before their match, is the first person's: his name stands on
    // its bar, so the other's presses leave its prompts to his device.
    if (!framework::DeviceExt::IsLocalUser(held)) {
        held = SharedScreensDevice();
    }
    if (framework::DeviceExt::IsLocalUser(held)) {
        return held == framework::Device::LocalPadDevice1 ? _firstDevice : engine::DeviceKind::Controller;
    }
    return devices.LastUsed();
}

engine::DeviceKind PromptSymbols::PointerKind(const engine::Devices& devices) const {
    return ShownKind(devices);
}

framework::Device PromptSymbols::HeldDevice() const {
    for (auto owner = _owners.rbegin(); owner != _owners.rend(); ++owner) {
        if (owner->first) {
            return owner->second;
        }
    }
    if (!framework::DeviceExt::IsLocalUser(_held) && _match.first) {
        return _match.second;
    }
    return _held;
}

void PromptSymbols::HoldForTheMatch(const engine::Trackable& owner, framework::Device device) {
    _match = {&owner, device};
    if (engine::UiRoot::Main() != nullptr) {
        Refresh();
    }
}

void PromptSymbols::HoldDevice(framework::Device device) {
    _held = device;
    // What is laid out in this frame already shows them.
    if (engine::UiRoot::Main() != nullptr) {
        Refresh();
    }
}

void PromptSymbols::Hold(const engine::Trackable& owner, framework::Device device) {
    std::erase_if(_owners, [&](const auto& each) { return !each.first || each.first.Get() == &owner; });
    _owners.emplace_back(&owner, device);
    if (engine::UiRoot::Main() != nullptr) {
        Refresh();
    }
}

void PromptSymbols::Release(const engine::Trackable& owner) {
    const auto held =
        std::erase_if(_owners, [&](const auto& each) { return !each.first || each.first.Get() == &owner; });
    if (held > 0 && engine::UiRoot::Main() != nullptr) {
        Refresh();
    }
}

std::string PromptSymbols::ForAController(std::string_view text) {
    std::string result(text);
    for (const auto& [name, input] : kInputSymbols) {
        const std::string tag = "[" + std::string(name) + "]";
        result = engine::Replace(result, tag, "[" + std::string(name) + std::string(kControllerSuffix) + "]");
    }
    return result;
}

void PromptSymbols::Refresh() {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    NoteFirstDevice(devices);
    const engine::DeviceKind device = ShownKind(devices);
    // The captions of the on-screen buttons are texts, so a change of language redraws them too.
    std::string captions = device == engine::DeviceKind::Pointer ? UILocalization::kControlBattingA() : std::string();
    if (_shown == device && _captions == captions) {
        return;
    }
    _shown = device;
    _captions = std::move(captions);
    const bool showsController = device == engine::DeviceKind::Controller;
    const bool showsTouch = device == engine::DeviceKind::Pointer;

    engine::Theme& theme = engine::Theme::Get();
    const std::shared_ptr<InputBindings> bindings = InputBindings::Shipped();
    for (const auto& [name, input] : kInputSymbols) {
        const std::optional<engine::PadButton> button = showsController ? bindings->ButtonOf(input) : std::nullopt;
        theme.SetSymbol(name, button ? SymbolOfButton(*button) : SymbolOfKey(bindings->KeyOf(input)));
        if (const std::optional<engine::PadButton> padButton = bindings->ButtonOf(input)) {
            theme.SetSymbol(std::string(name) + std::string(kControllerSuffix), SymbolOfButton(*padButton));
        }
    }
    // The right stick turns pages: its two keys on the keyboard, the stick on a controller, arrows for the pointer.
    const auto pageSymbol = [&](engine::Key key, std::string_view arrow) {
        return showsController ? CaptionedCap("RS")
               : showsTouch    ? PictureSymbol(TextSymbol::Cap::None, arrow)
                               : SymbolOfKey(key);
    };
    theme.SetSymbol("page_prev", pageSymbol(bindings->NegativeKeyOf(eInput::RightStick_Horizontal), "chevron_left"));
    theme.SetSymbol("page_next", pageSymbol(bindings->KeyOf(eInput::RightStick_Horizontal), "chevron_right"));
    // A pager writes its own arrow beside the page key, so on the pointer, whose page key is that arrow, it has none.
    const auto pageKey = [&](engine::Key key) { return showsTouch ? engine::TextSymbol{} : pageSymbol(key, ""); };
    theme.SetSymbol("page_prev_key", pageKey(bindings->NegativeKeyOf(eInput::RightStick_Horizontal)));
    theme.SetSymbol("page_next_key", pageKey(bindings->KeyOf(eInput::RightStick_Horizontal)));
    // A swing let go of at once is checked, which only the bindings that do not hold a tap allow.
    const std::optional<engine::PadButton> checkButton =
        showsController ? bindings->UnheldButtonOf(eInput::Batting_Swing) : std::nullopt;
    theme.SetSymbol("check_swing", checkButton ? SymbolOfButton(*checkButton)
                                               : SymbolOfKey(bindings->UnheldKeyOf(eInput::Batting_Swing)));
    for (const auto& [name, keySprite, controllerSprite] : kDirectionSymbols) {
        if (showsTouch) {
            theme.SetSymbol(name, PictureSymbol(TextSymbol::Cap::None, "stick"));
        } else {
            theme.SetSymbol(name, showsController ? PictureSymbol(TextSymbol::Cap::None, controllerSprite)
                                                  : PictureSymbol(TextSymbol::Cap::Key, keySprite));
        }
    }
    const std::string_view deviceSprite = showsController ? "gamepad" : showsTouch ? "mouse" : "keyboard";
    theme.SetSymbol("controller", PictureSymbol(TextSymbol::Cap::None, deviceSprite));
    if (showsTouch) {
        for (const auto& [name, caption] : kTouchSymbols) {
            theme.SetSymbol(name, TouchButtonSymbol(caption()));
        }
        for (const std::string_view name : kTouchBaseSymbols) {
            theme.SetSymbol(name, PictureSymbol(TextSymbol::Cap::Round, "diamond"));
        }
        theme.SetSymbol("button_Start", PictureSymbol(TextSymbol::Cap::Round, "pause"));
        // What a text asks to be pressed to go on is a click.
        theme.SetSymbol("button_1", PictureSymbol(TextSymbol::Cap::None, "mouse_left"));
    }
}

}  // namespace game
