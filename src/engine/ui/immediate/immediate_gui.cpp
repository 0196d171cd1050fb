/*
 * Runs an immediate-mode GUI on Dear ImGui: handlers of one event call the control methods anew in
 * each pass, and the result is drawn later. Started makes the shared State on first use and makes
 * its ImGui context current, which the control methods rely on. RunPass feeds in the input, opens
 * a frame, raises the event and renders to draw data, which DrawLastPass hands to the renderer
 * when the screen is drawn. The State's stack of open scopes decides where a control goes: with
 * nothing open it gets a window of its own, otherwise a place inside the innermost scope. Begin
 * and End calls therefore have to pair up within a pass.
 */
#include "engine/ui/immediate/immediate_gui.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/core/environment.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/immediate/immediate_gui_renderer.h"

namespace engine {
namespace {

// The GUI runs after the widgets have been laid out, so that it lies over them.
constexpr int kPassOrder = 1000;
// The lambda looks the GUI up when the step runs, not while statics are being initialized, when
// other globals may not exist yet.
const FrameStep kPassStep(
    FramePhase::Presentation, "immediate GUI", [] { Global<ImmediateGui>().RunPass(); }, kPassOrder);

constexpr float kFontPixels = 20.0f;
constexpr float kTitlePixels = 22.0f;
// Size of the text field's buffer in bytes, counting the closing zero, so a field holds at most
// 255 bytes of text.
constexpr size_t kLongestTypedText = 256;

// The colours of the game's screens: deep navy, panels, light text, the focus. A panel is opaque, since the texts of
// the screen beneath would show between its own.
constexpr ImU32 kPanelColor = IM_COL32(0x14, 0x29, 0x4A, 0xFF);
constexpr ImU32 kPanelEdgeColor = IM_COL32(0x2E, 0x4D, 0x7D, 0xFF);
constexpr ImU32 kFocusColor = IM_COL32(0xFF, 0xC6, 0x29, 0xFF);
const ImVec4 kTextColor{0xF5 / 255.0f, 0xF7 / 255.0f, 0xFA / 255.0f, 1.0f};
const ImVec4 kButtonColor{0x1F / 255.0f, 0x3C / 255.0f, 0x6B / 255.0f, 1.0f};
const ImVec4 kButtonHoverColor{0x2C / 255.0f, 0x55 / 255.0f, 0x96 / 255.0f, 1.0f};
const ImVec4 kButtonActiveColor{0x3A / 255.0f, 0x6C / 255.0f, 0xBD / 255.0f, 1.0f};
const ImVec4 kFieldColor{0x0B / 255.0f, 0x1B / 255.0f, 0x33 / 255.0f, 1.0f};

// Windows serve here only as invisible holders of position and clipping; whatever shows is drawn
// by the controls. NoScrollWithMouse makes a child pass the wheel on to its parent, so a group
// inside a scroll view doesn't stop the page from scrolling. BeginScrollView takes that one flag
// out again.
constexpr ImGuiWindowFlags kPlainWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                          ImGuiWindowFlags_NoScrollWithMouse;

// Pairs ImGui's named keys with the engine's key codes. Started uses it to tell ImGui which slot
// of KeysDown to read for each, and RunPass fills those same slots, so a key added here works in
// both places. The engine's codes serve as indices and must stay within the size of KeysDown.
const std::array<std::pair<ImGuiKey_, Key>, 14> kKeyMap = {{
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::KeypadEnter},
}};

ImVec4 ToIm(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

/// The font file of the game's own interface, when the content holds it.
std::string FontFile(const char* name) {
    const std::filesystem::path path = std::filesystem::path(GetEnvironment().dataFolder) / "resources/UI/Fonts" / name;
    // With an error code passed in, a missing folder or an unreadable path counts as no file
    // instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}

}  // namespace

/// What the GUI holds between passes.
struct ImmediateGui::State {
    enum class Scope { Window, Child, Area };

    // One entry per open window or child, innermost last. The scope tells which ImGui call must
    // close it, since End and EndChild are not interchangeable.
    struct Open {
        Scope scope;
        /// Of a horizontal row inside an area: items placed so far.
        std::vector<int> rows;
    };

    ImGuiContext* context = nullptr;
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    ImFont* italic = nullptr;
    std::vector<Open> open;
    // Set by SetNextControlName and used up by the next TakeName. RunPass clears it, so a name
    // left over from one pass doesn't reach the next.
    std::string nextName;
    int windowCount = 0;
    int controlCount = 0;
    bool inPass = false;
    // These two are written at the end of a completed pass, so during a pass, or after one that
    // threw, they still tell of the pass before.
    bool wantsPointer = false;
    bool wantsKeyboard = false;
    /// What each scroll view was last told, by name: an offset that differs is the caller's own move.
    std::unordered_map<std::string, Vec2> scrollOffsets;
    ImmediateGuiRenderer renderer;

    // The context is null if creation failed before it was set. This body runs before the members
    // are destroyed, so the renderer outlives the context.
    ~State() {
        if (context != nullptr) {
            ImGui::DestroyContext(context);
        }
    }

    // ImGui's functions work on one global context, so this has to come before any of them.
    void MakeCurrent() const { ImGui::SetCurrentContext(context); }

    // Bold wins over italic when a style asks for both, and a face that was not loaded falls back
    // to the next choice, ending at the regular one.
    ImFont* FontFor(const GuiTextStyle& style) const {
        if (style.bold && bold != nullptr) {
            return bold;
        }
        if (style.italic && italic != nullptr) {
            return italic;
        }
        return regular;
    }

    /// The ImGui id of the next control: its given name, or else its place in the pass.
    std::string TakeName(std::string_view fallback) {
        // The count keeps equal texts apart: two "OK" buttons become "OK##c3" and "OK##c4". It
        // also ties the id to the order of calls, so one more control earlier in the pass shifts
        // the ids after it, and ImGui then takes those for different controls. A given name is
        // used as it stands, without the number, so it must be unique within its scope.
        std::string name = nextName.empty() ? fmt::format("{}##c{}", fallback, controlCount) : nextName;
        // Named controls count too, so naming one doesn't shift the numbers of those after it.
        ++controlCount;
        nextName.clear();
        return name;
    }

    /// Outside any group a control gets a window of its own at its rectangle; returns whether it did.
    bool OpenOwnWindow(const Rect& rect) {
        if (!open.empty()) {
            return false;
        }
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        // ImGui reads a size of zero as "fit to the contents", so an empty rectangle is given one
        // pixel instead. The same guard stands at the children and dummies below.
        ImGui::SetNextWindowSize(ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
        // The number restarts with each pass, so the same order of calls finds the same ImGui
        // windows again.
        ImGui::Begin(fmt::format("##w{}", windowCount++).c_str(), nullptr, kPlainWindow);
        ImGui::SetCursorPos(ImVec2(0, 0));
        return true;
    }

    /// Where a control at `rect` starts: its window's own corner, or its place in the group.
    ImVec2 Place(const Rect& rect, bool ownWindow) const {
        const ImVec2 local = ownWindow ? ImVec2(0, 0) : ImVec2(rect.x, rect.y);
        // The cursor is set in the window's own coordinates, which move with its scroll, while the
        // position returned is on the screen, as the draw lists need it. That is how shapes drawn
        // by hand scroll along with the page.
        ImGui::SetCursorPos(local);
        return ImGui::GetCursorScreenPos();
    }

    /// Inside an area's row, items follow each other on one line.
    void NextInRow() {
        if (!open.empty() && !open.back().rows.empty()) {
            // The count is tested before it goes up: the first item finds 0 and starts the line,
            // the second finds 1 and is put beside it. Each layout item must call this exactly
            // once, before it is submitted.
            if (open.back().rows.back()++ > 0) {
                ImGui::SameLine(0.0f, 0.0f);
            }
        }
    }
};

ImmediateGui::ImmediateGui() = default;
// Defined here, where State is complete, because the owning pointer must be able to delete it.
ImmediateGui::~ImmediateGui() = default;

Event<>& ImmediateGui::OnPass() {
    return _onPass;
}

// False until the GUI has been started; afterwards it answers from the last completed pass.
bool ImmediateGui::WantsPointer() const {
    return _state && _state->wantsPointer;
}

bool ImmediateGui::WantsKeyboard() const {
    return _state && _state->wantsKeyboard;
}

// Makes the context, fonts and style on the first call, and on later ones only makes the context
// current. It may be called outside a pass, which lets text be measured before any frame has
// begun.
ImmediateGui::State& ImmediateGui::Started() {
    if (_state) {
        _state->MakeCurrent();
        return *_state;
    }
    _state = std::make_unique<State>();
    _state->context = ImGui::CreateContext();
    _state->MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    // Without file names ImGui neither reads nor writes its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    for (const auto& [imKey, key] : kKeyMap) {
        io.KeyMap[imKey] = static_cast<int>(key);
    }

    const std::string regular = FontFile("ZarvoSans-Regular.ttf");
    if (!regular.empty()) {
        // Bold and italic are tried only when the regular face exists; otherwise all styles share
        // ImGui's built-in font.
        _state->regular = io.Fonts->AddFontFromFileTTF(regular.c_str(), kFontPixels);
        const std::string bold = FontFile("ZarvoSans-Bold.ttf");
        _state->bold = bold.empty() ? nullptr : io.Fonts->AddFontFromFileTTF(bold.c_str(), kTitlePixels);
        const std::string italic = FontFile("ZarvoSans-Italic.ttf");
        _state->italic = italic.empty() ? nullptr : io.Fonts->AddFontFromFileTTF(italic.c_str(), kFontPixels);
    } else {
        _state->regular = io.Fonts->AddFontDefault();
    }
    // Building now gives the fonts their sizes and glyphs, which measuring reads even before the
    // first frame.
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    // Without padding or spacing, a control lands exactly at the rectangle it was given, and
    // layout items touch each other.
    style.WindowPadding = ImVec2(0, 0);
    style.WindowBorderSize = 0.0f;
    style.ChildBorderSize = 0.0f;
    style.FrameRounding = 3.0f;
    style.FramePadding = ImVec2(6, 3);
    style.ItemSpacing = ImVec2(0, 0);
    style.ScrollbarSize = 10.0f;
    style.Colors[ImGuiCol_Text] = kTextColor;
    style.Colors[ImGuiCol_Button] = kButtonColor;
    style.Colors[ImGuiCol_ButtonHovered] = kButtonHoverColor;
    style.Colors[ImGuiCol_ButtonActive] = kButtonActiveColor;
    style.Colors[ImGuiCol_FrameBg] = kFieldColor;
    style.Colors[ImGuiCol_FrameBgHovered] = kButtonColor;
    style.Colors[ImGuiCol_FrameBgActive] = kButtonHoverColor;
    style.Colors[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
    style.Colors[ImGuiCol_ScrollbarGrab] = kButtonHoverColor;
    style.Colors[ImGuiCol_CheckMark] = ImGui::ColorConvertU32ToFloat4(kFocusColor);

    // Stands in the path that runs once, so the GUI is not drawn several times over for each
    // screen.
    Global<Graphics>().OnScreenDrawn.Add(this, &ImmediateGui::DrawLastPass);
    return *_state;
}

void ImmediateGui::RunPass() {
    // Nothing is created until someone listens. Once started, passes go on without listeners too,
    // so that the last picture is replaced by an empty one and the two "wants" flags fall back.
    if (_onPass.IsEmpty() && !_state) {
        return;
    }
    State& state = Started();
    ImGuiIO& io = ImGui::GetIO();
    const Screen& screen = Global<Screen>();
    const Devices& devices = Global<Devices>();
    io.DisplaySize = ImVec2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    io.DeltaTime = kFrameSeconds;

    // The devices count from the bottom-left corner, the GUI from the top-left one.
    Vec2 pointer = devices.MousePosition();
    bool touching = devices.Button(MouseButton::Left).IsHeld();
    // The first touch stands in for the mouse while the left button is up. A touch that has ended
    // still gives its position but counts as released, so the release falls on the control beneath
    // the finger.
    if (!touching && !devices.Touches().empty()) {
        pointer = devices.Touches().front().position;
        touching = devices.Touches().front().phase != TouchPhase::Ended &&
                   devices.Touches().front().phase != TouchPhase::Canceled;
    }
    // Flips the vertical axis: on a screen 1080 high, a pointer at 1000 from the bottom is at 80
    // from the top.
    io.MousePos = ImVec2(pointer.x, io.DisplaySize.y - pointer.y);
    io.MouseDown[0] = touching;
    io.MouseDown[1] = devices.Button(MouseButton::Right).IsHeld();
    io.MouseDown[2] = devices.Button(MouseButton::Middle).IsHeld();
    io.MouseWheel = devices.WheelDelta().y;
    io.MouseWheelH = devices.WheelDelta().x;
    for (const auto& [imKey, key] : kKeyMap) {
        io.KeysDown[static_cast<int>(key)] = devices.IsHeld(key);
    }
    io.KeyCtrl = devices.IsHeld(Key::LeftControl) || devices.IsHeld(Key::RightControl);
    io.KeyShift = devices.IsHeld(Key::LeftShift) || devices.IsHeld(Key::RightShift);
    io.KeyAlt = devices.IsHeld(Key::LeftAlt) || devices.IsHeld(Key::RightAlt);
    for (const char letter : devices.TypedText()) {
        // Backspace and Enter reach ImGui as keys, so their characters are left out here.
        if (letter != '\b' && letter != '\n') {
            io.AddInputCharacter(static_cast<unsigned char>(letter));
        }
    }

    ImGui::NewFrame();
    state.inPass = true;
    // Names and windows are numbered from zero in each pass, which is what lets ImGui recognize
    // them from one pass to the next.
    state.windowCount = 0;
    state.controlCount = 0;
    state.open.clear();
    state.nextName.clear();
    ImGui::PushFont(state.regular);
    try {
        _onPass.Raise();
    } catch (...) {
        // A handler that threw may have left scopes open. They are closed innermost first, each
        // with its matching call, and the frame is ended without rendering, so that the next
        // NewFrame can start. The exception then goes on to the caller.
        while (!state.open.empty()) {
            state.open.back().scope == State::Scope::Child ? ImGui::EndChild() : ImGui::End();
            state.open.pop_back();
        }
        ImGui::PopFont();
        ImGui::EndFrame();
        state.inPass = false;
        throw;
    }
    ImGui::PopFont();
    // A window under the pointer or a control being held claims the pointer, so a drag that began
    // on a control keeps it even after leaving the window.
    state.wantsPointer = GImGui->HoveredWindow != nullptr || GImGui->ActiveId != 0;
    state.wantsKeyboard = io.WantTextInput;
    ImGui::Render();
    state.inPass = false;
}

void ImmediateGui::DrawLastPass() {
    if (!_state) {
        return;
    }
    _state->MakeCurrent();
    ImDrawData* data = ImGui::GetDrawData();
    // There is no valid data before the first Render, nor after a pass that threw, and then
    // nothing is drawn.
    if (data == nullptr || !data->Valid) {
        return;
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    _state->renderer.Draw(*data, pixels, width, height);
}

Vec2 ImmediateGui::ScreenSize() const {
    return Global<Screen>().Size();
}

// Must come right before the control it names. Boxes, labels, groups and areas use the name up as
// well, while the layout calls leave it for a later control.
void ImmediateGui::SetNextControlName(std::string_view name) {
    Started().nextName = std::string(name);
}

// The name is only checked for being empty, not looked up, so this has to follow the control
// directly.
void ImmediateGui::FocusControl(std::string_view name) {
    Started();
    // The focused control is the one just drawn under that name: frame it so that it can't be missed.
    if (GImGui->CurrentWindow == nullptr || name.empty()) {
        return;
    }
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(ImVec2(min.x - 1, min.y - 1), ImVec2(max.x + 1, max.y + 1), kFocusColor, 3.0f,
                                        0, 2.0f);
}

void ImmediateGui::BeginGroup(const Rect& rect) {
    State& state = Started();
    // Taken even when the group becomes a window and has no use for it, so that the name can't
    // pass to the group's first control.
    const std::string name = state.TakeName("group");
    if (state.open.empty()) {
        state.OpenOwnWindow(rect);
        state.open.push_back({State::Scope::Window, {}});
        return;
    }
    ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    ImGui::BeginChild(name.c_str(), ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)), false,
                      kPlainWindow);
    state.open.push_back({State::Scope::Child, {}});
}

void ImmediateGui::EndGroup() {
    State& state = Started();
    if (state.open.empty()) {
        return;
    }
    state.open.back().scope == State::Scope::Child ? ImGui::EndChild() : ImGui::End();
    state.open.pop_back();
}

// Returns the offset to pass in again next time. Suppose 120 was returned last: if 120 comes back
// and the wheel has moved the view to 160, the result is 160; if the caller passes 0 instead, the
// view is sent to 0.
Vec2 ImmediateGui::BeginScrollView(const Rect& rect, Vec2 offset, Vec2 content) {
    State& state = Started();
    const std::string name = state.TakeName("scroll");
    const bool ownWindow = state.OpenOwnWindow(rect);
    if (ownWindow) {
        // Outside any group the scroll view takes two entries, the window and the child within it.
        state.open.push_back({State::Scope::Window, {}});
    } else {
        ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    }
    ImGui::SetNextWindowContentSize(ImVec2(content.x, content.y));
    ImGui::BeginChild(name.c_str(), ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)), false,
                      kPlainWindow & ~ImGuiWindowFlags_NoScrollWithMouse);
    state.open.push_back({State::Scope::Child, {}});
    // A scroll that is set takes effect from the next pass, so the offset asked for is the one handed back; otherwise
    // the wheel may have moved it since.
    const auto told = state.scrollOffsets.find(name);
    Vec2 scroll(ImGui::GetScrollX(), ImGui::GetScrollY());
    if (told == state.scrollOffsets.end() || told->second != offset) {
        if (scroll.x != offset.x) {
            ImGui::SetScrollX(offset.x);
        }
        if (scroll.y != offset.y) {
            ImGui::SetScrollY(offset.y);
        }
        scroll = offset;
    }
    // A finger drags the page where it holds no control.
    if (ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) && ImGui::IsMouseDragging(ImGuiMouseButton_Left) &&
        GImGui->ActiveId == 0) {
        // Moving down by 10 turns a scroll of 120 into 110. Content 900 high in a view of 400
        // scrolls to 500 at most, and content shorter than the view gives a limit of 0, since
        // clamp needs a limit not below its lower bound.
        scroll.y = std::clamp(scroll.y - ImGui::GetIO().MouseDelta.y, 0.0f, std::max(0.0f, content.y - rect.height));
        ImGui::SetScrollY(scroll.y);
    }
    scroll = {std::clamp(scroll.x, 0.0f, ImGui::GetScrollMaxX()), std::clamp(scroll.y, 0.0f, ImGui::GetScrollMaxY())};
    // What is remembered is the clamped value that is returned, so passing it back unchanged
    // doesn't count as a move by the caller.
    state.scrollOffsets.insert_or_assign(name, scroll);
    return scroll;
}

void ImmediateGui::EndScrollView() {
    State& state = Started();
    ImGui::EndChild();
    state.open.pop_back();
    if (!state.open.empty() && state.open.back().scope == State::Scope::Window && state.open.size() == 1) {
        ImGui::End();
        state.open.pop_back();
    }
}

void ImmediateGui::Box(const Rect& rect, std::string_view title) {
    State& state = Started();
    state.TakeName("box");
    const bool ownWindow = state.OpenOwnWindow(rect);
    const ImVec2 min = state.Place(rect, ownWindow);
    const ImVec2 max(min.x + rect.width, min.y + rect.height);
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled(min, max, kPanelColor, 4.0f);
    draw.AddRect(min, max, kPanelEdgeColor, 4.0f, 0, 1.0f);
    if (!title.empty()) {
        ImFont* font = state.bold != nullptr ? state.bold : state.regular;
        const std::string text(title);
        const ImVec2 size = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, text.c_str());
        // Centres the title: a text 80 wide in a box of 200 starts 60 from its left edge.
        draw.AddText(font, font->FontSize, ImVec2(min.x + (rect.width - size.x) / 2, min.y + 4),
                     ImGui::GetColorU32(kTextColor), text.c_str());
    }
    // Shapes in a draw list are not items to ImGui. The dummy takes up their place, so that the
    // item rectangle read afterwards is that of the box.
    ImGui::Dummy(ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
    if (ownWindow) {
        ImGui::End();
    }
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiTextStyle& style) {
    State& state = Started();
    state.TakeName("label");
    const bool ownWindow = state.OpenOwnWindow(rect);
    const ImVec2 min = state.Place(rect, ownWindow);
    ImFont* font = state.FontFor(style);
    const float size = style.size > 0.0f ? style.size : font->FontSize;
    const std::string content(text);
    // Text that doesn't fit is cut off at the rectangle; it is not wrapped.
    const ImVec4 clip(min.x, min.y, min.x + rect.width, min.y + rect.height);
    ImGui::GetWindowDrawList()->AddText(font, size, min,
                                        ImGui::GetColorU32(style.color ? ToIm(*style.color) : kTextColor),
                                        content.c_str(), nullptr, 0.0f, &clip);
    ImGui::Dummy(ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
    if (ownWindow) {
        ImGui::End();
    }
}

bool ImmediateGui::Button(const Rect& rect, std::string_view text) {
    State& state = Started();
    const std::string name = state.TakeName(text);
    const bool ownWindow = state.OpenOwnWindow(rect);
    state.Place(rect, ownWindow);
    ImGui::PushID(name.c_str());
    // ImGui shows only what stands before "##", so the suffix stays hidden and still gives a
    // button without text a label to make its id from.
    const bool pressed = ImGui::Button(std::string(text).append("##b").c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopID();
    if (ownWindow) {
        ImGui::End();
    }
    return pressed;
}

// Keeps no value of its own: it returns the flipped value in the pass in which it is clicked, and
// the caller has to store that and pass it in next time.
bool ImmediateGui::Toggle(const Rect& rect, bool value, std::string_view text, bool highlighted) {
    State& state = Started();
    const std::string name = state.TakeName(text);
    const bool ownWindow = state.OpenOwnWindow(rect);
    const ImVec2 min = state.Place(rect, ownWindow);
    ImGui::PushID(name.c_str());
    const bool pressed = ImGui::InvisibleButton("##t", ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)));
    // Asked right after the button, because it refers to the last item submitted.
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();

    ImDrawList& draw = *ImGui::GetWindowDrawList();
    const ImVec2 max(min.x + rect.width, min.y + rect.height);
    // A toggle is as wide as its text, so a plate behind every one would make a column of them ragged: only the one
    // under the pointer gets one, and the boxes and texts of a column line up on their own.
    if (hovered) {
        draw.AddRectFilled(min, max, ImGui::GetColorU32(kButtonHoverColor), 3.0f);
    }
    constexpr float kBoxMargin = 6.0f;
    // The box leaves 8 pixels of the height free, so a row 24 high allows a side of 16, set 4 from
    // the top. The second limit keeps it and its margins within the width reserved before the
    // text.
    const float box = std::min(rect.height - 8.0f, kToggleMarkWidth - 2 * kBoxMargin);
    const ImVec2 boxMin(min.x + kBoxMargin, min.y + (rect.height - box) / 2);
    const ImVec2 boxMax(boxMin.x + box, boxMin.y + box);
    draw.AddRectFilled(boxMin, boxMax, ImGui::GetColorU32(kFieldColor), 2.0f);
    // With no plate behind it, the box needs an edge of its own to stand out from the panel.
    draw.AddRect(boxMin, boxMax, ImGui::GetColorU32(kButtonActiveColor), 2.0f, 0, 1.0f);
    if (value) {
        draw.AddRectFilled(ImVec2(boxMin.x + 3, boxMin.y + 3), ImVec2(boxMax.x - 3, boxMax.y - 3), kFocusColor, 1.0f);
    }
    const std::string content(text);
    const ImVec2 textSize = state.regular->CalcTextSizeA(state.regular->FontSize, FLT_MAX, 0.0f, content.c_str());
    const ImVec4 clip(min.x, min.y, max.x, max.y);
    draw.AddText(state.regular, state.regular->FontSize,
                 ImVec2(min.x + kToggleMarkWidth, min.y + (rect.height - textSize.y) / 2),
                 highlighted ? kFocusColor : ImGui::GetColorU32(kTextColor), content.c_str(), nullptr, 0.0f, &clip);
    if (ownWindow) {
        ImGui::End();
    }
    return pressed ? !value : value;
}

std::string ImmediateGui::TextField(const Rect& rect, std::string_view text, bool takeKeyboard) {
    State& state = Started();
    const std::string name = state.TakeName("field");
    const bool ownWindow = state.OpenOwnWindow(rect);
    state.Place(rect, ownWindow);
    std::array<char, kLongestTypedText> buffer{};
    // Copies one byte less than the buffer holds; the rest is zero already, so the text is always
    // terminated. Of 300 bytes, the first 255 are kept.
    std::copy_n(text.begin(), std::min(text.size(), buffer.size() - 1), buffer.begin());
    ImGui::SetNextItemWidth(rect.width);
    ImGui::PushID(name.c_str());
    // Given the keyboard, the field starts with its text chosen, so that what is typed replaces it.
    if (takeKeyboard) {
        // Acts on the next item submitted, so it must stand before the input.
        ImGui::SetKeyboardFocusHere();
    }
    ImGui::InputText("##f", buffer.data(), buffer.size(),
                     takeKeyboard ? ImGuiInputTextFlags_AutoSelectAll : ImGuiInputTextFlags_None);
    ImGui::PopID();
    if (ownWindow) {
        ImGui::End();
    }
    return std::string(buffer.data());
}

Vec2 ImmediateGui::MeasureText(std::string_view text, const GuiTextStyle& style) const {
    // Measuring may be the first use of the GUI, so even this const method has to be able to start
    // it.
    State& state = const_cast<ImmediateGui*>(this)->Started();
    ImFont* font = state.FontFor(style);
    const float size = style.size > 0.0f ? style.size : font->FontSize;
    const std::string content(text);
    const ImVec2 measured = font->CalcTextSizeA(size, FLT_MAX, 0.0f, content.c_str());
    // Rounded up, so that a rectangle of this size doesn't cut the text: 41.2 becomes 42.
    return {std::ceil(measured.x), std::ceil(measured.y)};
}

void ImmediateGui::BeginArea(const Rect& rect) {
    State& state = Started();
    state.TakeName("area");
    if (state.OpenOwnWindow(rect)) {
        state.open.push_back({State::Scope::Window, {}});
    } else {
        ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
        // TakeName has just raised the count, so each area gets a number of its own within the
        // pass.
        ImGui::BeginChild(fmt::format("##a{}", state.controlCount).c_str(),
                          ImVec2(std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)), false, kPlainWindow);
        state.open.push_back({State::Scope::Child, {}});
    }
}

void ImmediateGui::EndArea() {
    EndGroup();
}

void ImmediateGui::BeginVertical() {
    State& state = Started();
    // Inside a row the whole group counts as one item, placed beside the one before it.
    state.NextInRow();
    ImGui::BeginGroup();
}

void ImmediateGui::EndVertical() {
    Started();
    ImGui::EndGroup();
}

void ImmediateGui::BeginHorizontal() {
    State& state = Started();
    // Comes before the new row is pushed, so a nested row counts once in the outer row and then
    // starts its own count at 0.
    state.NextInRow();
    ImGui::BeginGroup();
    if (!state.open.empty()) {
        state.open.back().rows.push_back(0);
    }
}

void ImmediateGui::EndHorizontal() {
    State& state = Started();
    if (!state.open.empty() && !state.open.back().rows.empty()) {
        // An empty row still takes a line.
        if (state.open.back().rows.back() == 0) {
            ImGui::Dummy(ImVec2(0.0f, ImGui::GetTextLineHeight()));
        }
        state.open.back().rows.pop_back();
    }
    ImGui::EndGroup();
}

void ImmediateGui::FlexibleSpace() {
    // Rows are drawn from their left edge: the space that would push text to the right is left out.
}

void ImmediateGui::Space(float pixels) {
    State& state = Started();
    const bool isInRow = !state.open.empty() && !state.open.back().rows.empty();
    state.NextInRow();
    // The gap runs along the layout: sideways within a row, downwards otherwise.
    ImGui::Dummy(isInRow ? ImVec2(pixels, 0.0f) : ImVec2(0.0f, pixels));
}

// Gives screen coordinates, whereas the rectangles passed to controls inside a group count from
// the group's corner.
Rect ImmediateGui::LastItemRect() const {
    if (!_state) {
        return {};
    }
    _state->MakeCurrent();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void ImmediateGui::LayoutLabel(std::string_view text, const GuiTextStyle& style) {
    State& state = Started();
    state.NextInRow();
    ImFont* font = state.FontFor(style);
    ImGui::PushFont(font);
    if (style.color) {
        ImGui::PushStyleColor(ImGuiCol_Text, ToIm(*style.color));
    }
    const std::string content(text);
    // The text is not read as a format, so a percent sign in it is shown as it is.
    ImGui::TextUnformatted(content.c_str());
    if (style.color) {
        ImGui::PopStyleColor();
    }
    ImGui::PopFont();
}

}  // namespace engine
