#pragma once

// The immediate-mode GUI that developers' tools draw over the game: every pass states the whole of what it shows,
// and the same call reports whether its control was pressed. Coordinates are pixels from the top-left corner of the
// enclosing group (of the screen outside any), y downwards. Nothing of it exists until something subscribes to the
// pass, so a game that never asks for it neither builds nor draws it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"

namespace engine {

/// How a label's text looks. The default is the skin's text colour at the skin's size.
struct GuiTextStyle {
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    /// In pixels; 0 keeps the skin's size.
    float size = 0.0f;
};

enum class GuiAlignment { Left, Center, Right };

/// The one immediate-mode GUI of a run: `Global<ImmediateGui>()`.
class ImmediateGui : public Trackable {
public:
    /// How much wider than its text a toggle is drawn: the margin, its box and the gap before the text.
    static constexpr float kToggleMarkWidth = 28.0f;

    ImmediateGui();
    ~ImmediateGui();

    /// Raised once a frame, after the late updates, with the GUI ready for drawing calls. Subscribing starts the GUI.
    Event<>& OnPass();
    /// Whether the last pass had the pointer over one of its controls or groups, so that the game should not take
    /// the click.
    bool WantsPointer() const;
    /// Whether a text field has the keyboard.
    bool WantsKeyboard() const;

    // Naming and focus: the next control takes this name; a named control can be given the keyboard focus, which
    // draws it highlighted.
    void SetNextControlName(std::string_view name);
    void FocusControl(std::string_view name);

    // Groups clip what they hold and make it relative to their top-left corner.
    void BeginGroup(const Rect& rect);
    void EndGroup();
    /// Returns the scroll offset after the user's dragging and wheel; `content` is the scrolled area's size.
    Vec2 BeginScrollView(const Rect& rect, Vec2 offset, Vec2 content);
    void EndScrollView();

    // Controls. The rectangle is x, y, width, height.
    void Box(const Rect& rect, std::string_view title);
    void Label(const Rect& rect, std::string_view text, const GuiTextStyle& style = {});
    /// Reports a press in this pass.
    bool Button(const Rect& rect, std::string_view text);
    /// Returns the state after the user's click. `highlighted` draws it in the focus colour.
    bool Toggle(const Rect& rect, bool value, std::string_view text, bool highlighted = false);
    /// A one-line text field; returns its text after the user's typing. `takeKeyboard` gives it the keyboard, as a
    /// click on it does, until Enter, Escape or a click elsewhere.
    std::string TextField(const Rect& rect, std::string_view text, bool takeKeyboard = false);
    /// The size of a text in the skin's label style.
    Vec2 MeasureText(std::string_view text, const GuiTextStyle& style = {}) const;

    // Automatic layout, for text that flows: an area at a rectangle, rows and columns inside it.
    void BeginArea(const Rect& rect);
    void EndArea();
    void BeginVertical();
    void EndVertical();
    void BeginHorizontal();
    void EndHorizontal();
    void FlexibleSpace();
    /// Along the layout it stands in: across in a row, down otherwise.
    void Space(float pixels);
    void LayoutLabel(std::string_view text, const GuiTextStyle& style = {});
    /// Where the last control of this pass went, in screen pixels.
    Rect LastItemRect() const;

    /// The screen's size in pixels, as the GUI lays it out.
    Vec2 ScreenSize() const;

    /// Runs one pass now; the frame loop calls it.
    void RunPass();
    /// Draws the last pass over the picture; the renderer calls it.
    void DrawLastPass();

private:
    struct State;
    State& Started();

    std::unique_ptr<State> _state;
    Event<> _onPass;
};

}  // namespace engine
