/*
 * Steers the game's debug menu from outside: key presses and mouse clicks go in through the
 * Harness, and the menu's own objects are read back to choose the next press and to check the
 * result. A page is opened from the root first, then its rows are pressed or its number fields
 * filled. The shown column is looked up anew at each use, because a press can change what is on
 * top. What cannot be found or reached ends in an exception.
 */
#include "probe/harness/debug_menu_walk.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/input/key.h"
#include "engine/render/screen.h"
#include "game/debug/menu/button.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/float_field.h"
#include "game/debug/menu/layouts.h"
#include "game/debug/menu/object_page.h"
#include "game/debug/menu/page.h"
#include "probe/harness/harness.h"

namespace probe {

using namespace game::debug;

namespace {

/// Past this many steps the focus is not going where it was sent.
constexpr int kMostSteps = 200;
/// Where the mouse lets go of a number field: low in the menu's frame, beside the rows.
constexpr float kAsideShareOfFrame = 0.9f;
constexpr float kAsideShareOfHeight = 0.95f;
/// A click this far inside the end of a number field puts the cursor after its text.
constexpr float kFieldEndInset = 10.0f;

DebugMenu& Menu() {
    if (!DebugMenu::IsValid()) {
        throw std::runtime_error("There is no debug menu: the game runs without the debug flag");
    }
    return *DebugMenu::Instance();
}

/// The column of the shown reflection page, whose rows the keys walk from the top.
ObjectCtrl& Column() {
    // Only the first control of the top page counts. A page that is empty, or that starts with
    // something else such as a plain button, ends in the exception, so callers may use the
    // reference unchecked.
    const auto& controls = Menu().TopPage()->List()->Controls();
    auto* column = controls.empty() ? nullptr : dynamic_cast<ObjectCtrl*>(controls.front().get());
    if (column == nullptr) {
        throw std::runtime_error("The page " + Menu().TopPage()->Title() + " shows no object");
    }
    return *column;
}

// The index counts all controls of the column, also those that are neither button nor number
// field, since it is compared with SelectedIndex(). Of two rows with the same label the upper one
// is found.
int RowIndex(std::string_view label) {
    const auto& rows = Column().Controls();
    const auto row = std::ranges::find_if(rows, [&](const auto& control) {
        const auto* button = dynamic_cast<const Button*>(control.get());
        const auto* field = dynamic_cast<const FloatField*>(control.get());
        return (button != nullptr && button->Text() == label) || (field != nullptr && field->Title() == label);
    });
    if (row == rows.end()) {
        throw std::runtime_error(fmt::format("The page {} has no row {}", Menu().TopPage()->Title(), label));
    }
    return static_cast<int>(row - rows.begin());
}

// Turns pixels into the shares that Harness::Click takes: on a screen of 1280 by 720, {640, 180}
// becomes {0.5, 0.25}.
engine::Vec2 Share(engine::Vec2 pixels) {
    const engine::Vec2 screen = engine::Global<engine::Screen>().Size();
    return {pixels.x / screen.x, pixels.y / screen.y};
}

}  // namespace

void OpenDebugPage(Harness& harness, std::string_view title) {
    DebugMenu& menu = Menu();
    if (!menu.IsVisible()) {
        harness.Press(engine::Key::F1);
    }
    for (int step = 0; step < kMostSteps && menu.TopPage() != menu.RootPage(); ++step) {
        harness.Press(engine::Key::Backspace);
    }
    const auto& entries = menu.RootPage()->List()->Controls();
    const auto entry = std::ranges::find_if(entries, [&](const auto& control) {
        const auto* button = dynamic_cast<const Button*>(control.get());
        return button != nullptr && button->Text() == title;
    });
    if (!menu.IsVisible() || entry == entries.end()) {
        throw std::runtime_error(fmt::format("The debug menu's root has no page {}", title));
    }
    // One Down for each entry above the wanted one, so the third entry takes two. This counts on
    // the focus standing on the first entry; a wrong landing shows only in the title check after
    // Enter.
    for (auto step = entries.begin(); step != entry; ++step) {
        harness.Press(engine::Key::Down);
    }
    harness.Press(engine::Key::Enter);
    if (menu.TopPage()->Title() != title) {
        throw std::runtime_error(fmt::format("The debug menu shows {} instead of {}", menu.TopPage()->Title(), title));
    }
}

void PressDebugRow(Harness& harness, std::string_view label) {
    const int row = RowIndex(label);
    for (int step = 0; step < kMostSteps && Column().SelectedIndex() != row; ++step) {
        // The selection is read again before each press, so the walk may start above or below the
        // row.
        harness.Press(Column().SelectedIndex() < row ? engine::Key::Down : engine::Key::Up);
    }
    if (Column().SelectedIndex() != row) {
        throw std::runtime_error(fmt::format("The focus does not reach the row {}", label));
    }
    harness.Press(engine::Key::Enter);
}

void TypeIntoDebugField(Harness& harness, std::string_view label, float value) {
    // The cast is to a reference, so a label that belongs to a button throws std::bad_cast.
    const auto& field = dynamic_cast<const FloatField&>(*Column().Controls().at(RowIndex(label)));
    const float end = DebugMenu::kEdge + Column().X() + field.X() + FloatField::kCaptionWidth +
                      FloatField::kFieldWidth - kFieldEndInset;
    const float middle = DebugMenu::kPageTop + Column().Y() + field.Y() + field.Height() / 2.0f;
    harness.Click(Share({end, middle}));
    // The length is taken before the first Backspace. Read anew in the loop, it would shrink as
    // the counter grows, and "12.5" would lose only two of its four letters.
    const std::size_t shown = field.Text().size();
    for (std::size_t letter = 0; letter < shown; ++letter) {
        harness.Press(engine::Key::Backspace);
    }
    const std::string typed = fmt::format("{}", value);
    harness.Type(typed);
    // The horizontal place is in pixels of the menu's frame and has to be divided by the screen's
    // width; the vertical one is a share already.
    harness.Click(
        {Menu().Frame().width * kAsideShareOfFrame / engine::Global<engine::Screen>().Size().x, kAsideShareOfHeight});
    if (field.Text() != typed) {
        throw std::runtime_error(fmt::format("The field {} reads {} after {} was typed", label, field.Text(), typed));
    }
}

}  // namespace probe
