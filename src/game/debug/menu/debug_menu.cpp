#include "game/debug/menu/debug_menu.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/button.h"
#include "game/debug/menu/debug_menu_opener.h"
#include "game/debug/menu/panel.h"
#include "game/debug/menu/scroll_view.h"
#include "game/input/device_input_writer.h"

namespace game::debug {
namespace {

constexpr float kBackButtonX = 5.0f;
constexpr float kButtonY = 5.0f;
/// The page area reaches this far below the screen's bottom edge.
constexpr float kPageAreaBottomSlack = 20.0f;
/// The tab in the bottom-left corner by which a pointer opens the hidden menu. The screens keep that corner clear:
/// their prompts stand in the middle of the bar, and a match's cards above it. The top edge's middle is where a match
/// calls each pitch.
constexpr float kOpenerWidth = 64.0f;
constexpr float kOpenerHeight = 22.0f;
constexpr const char* kOpenerText = "Debug";

}  // namespace

ENGINE_TYPE(DebugMenu, engine::Component) {
    ENGINE_FIELD(buildName);
}

DebugMenu* DebugMenu::Create() {
    if (!GlobalData::IsValid() || !GlobalData::Instance()->CheckConfigDebugFlag()) {
        return nullptr;
    }
    if (IsValid()) {
        return Instance().Get();
    }
    engine::Node* node = engine::CreateNode("DebugMenu");
    return node->AddComponent<DebugMenu>();
}

void DebugMenu::Init() {
    Build();
    engine::KeepAcrossLoads(GetNode());
    // What a tap or click on it opens the menu by; the hidden menu draws it as a small tab.
    if (engine::FindNode(DebugMenuOpener::kNodeName) == nullptr) {
        engine::Node* opener = engine::CreateNode(DebugMenuOpener::kNodeName);
        opener->AddComponent<DebugMenuOpener>();
        engine::KeepAcrossLoads(*opener);
    }
}

engine::Rect DebugMenu::OpenerRect() const {
    const engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    const engine::Vec2 screen = gui.ScreenSize();
    // The tab grows as the menu's buttons do, so that its text is never cut by the screen's bottom edge.
    const float height = std::max(kOpenerHeight, gui.MeasureText(kOpenerText).y + 2 * Button::YGAP);
    return {0.0f, screen.y - height, kOpenerWidth, height};
}

void DebugMenu::Build() {
    _stack.clear();
    _root = std::make_shared<Container>(0, 0);
    _background = std::make_shared<Panel>(0, 0, 0, 0, "Debug Menu");
    backButton = std::make_shared<Button>(kBackButtonX, kButtonY, kButtonWidth, kButtonHeight, "<");
    backButton->OnClickEvent.Add(this, &DebugMenu::OnPrev);
    _closeButton = std::make_shared<Button>(0, kButtonY, kButtonWidth, kButtonHeight, "X");
    _closeButton->OnClickEvent.Add(this, &DebugMenu::OnClose);
    _pageHolder = std::make_shared<ScrollView>(kEdge, kPageTop, 0, 0);
    _pageHolder->SetHiddenBottom(kPageAreaBottomSlack + Page::kGap);
    _fittedScreen = engine::Vec2(-1.0f);
    FitScreen();
    _root->Add({_background, backButton, _closeButton, _pageHolder});

    _rootPage = std::make_shared<Page>("Root");
    Push(_rootPage);
    Hide();
    // Back and Start together open the menu; the Start of that press is not the game's.
    DeviceInputWriter::Instance().SetBackStartIsOverlays(true);
}

void DebugMenu::FitScreen() {
    const engine::Vec2 screen = engine::Global<engine::Screen>().Size();
    if (screen == _fittedScreen) {
        return;
    }
    // The window changes size when it goes full screen or back, after the menu was built.
    _fittedScreen = screen;
    const float third = static_cast<float>(static_cast<int>(screen.x) / 3);
    _background->SetRect({0.0f, 0.0f, third, screen.y});
    _closeButton->SetRect({(third - kEdge) - kButtonWidth, kButtonY, kButtonWidth, kButtonHeight});
    _pageHolder->SetRect({kEdge, kPageTop, third - kEdge, screen.y - kPageTop + kPageAreaBottomSlack});
}

void DebugMenu::DoDestroy() {
    DeviceInputWriter::Instance().SetBackStartIsOverlays(false);
    if (IsVisible()) {
        DeviceInputWriter::Instance().SetHeldBack(false);
    }
    if (_rootPage) {
        _rootPage->Dispose();
    }
}

void DebugMenu::OnEnable() {
    _gui.Add(engine::Global<engine::ImmediateGui>().OnPass(), this, &DebugMenu::OnGui);
}

void DebugMenu::OnDisable() {
    _gui.Clear();
}

void DebugMenu::Show() {
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnFocus();
    }
    _root->SetVisible(true);
    // The menu reads the keys and pads itself; the game's menus beneath it see none of them while it is open.
    DeviceInputWriter::Instance().SetHeldBack(true);
}

void DebugMenu::Hide() {
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnUnfocus();
    }
    _root->SetVisible(false);
    DeviceInputWriter::Instance().SetHeldBack(false);
    OnHidden.Raise();
}

bool DebugMenu::IsVisible() const {
    return _root && _root->Visible();
}

void DebugMenu::Add(const std::shared_ptr<Page>& page) {
    page->SetStack(this);
    _rootPage->Add(page);
}

void DebugMenu::AddAtIndex(const std::shared_ptr<Page>& page, size_t index) {
    page->SetStack(this);
    _rootPage->Insert(index, page);
}

void DebugMenu::Remove(const std::shared_ptr<Page>& page) {
    _rootPage->Remove(page);
    page->SetStack(nullptr);
    const auto found = std::ranges::find(_stack, page);
    if (found == _stack.end()) {
        return;
    }
    const size_t position = static_cast<size_t>(found - _stack.begin());
    while (_stack.size() > position) {
        Pop();
    }
}

void DebugMenu::Push(const std::shared_ptr<Page>& page) {
    page->SetStack(this);
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnUnfocus();
    }
    _stack.push_back(page);
    page->OnFocus();
    UpdateTop();
}

void DebugMenu::Pop() {
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnUnfocus();
        top->SetStack(nullptr);
        _stack.pop_back();
    }
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnFocus();
    }
    UpdateTop();
}

void DebugMenu::SetTop(const std::shared_ptr<Page>& page) {
    if (!_stack.empty()) {
        _stack.back()->SetStack(nullptr);
        _stack.pop_back();
    }
    Push(page);
}

std::shared_ptr<Page> DebugMenu::TopPage() const {
    return _stack.empty() ? nullptr : _stack.back();
}

std::string DebugMenu::FrameTitle() const {
    return _background ? _background->Title() : std::string();
}

engine::Rect DebugMenu::Frame() const {
    return _background ? _background->Rect() : engine::Rect{};
}

void DebugMenu::UpdateTop() {
    const std::shared_ptr<Page> top = TopPage();
    if (!top) {
        return;
    }
    _background->SetTitle(buildName.empty() ? top->Title() : buildName + "\n" + top->Title());
    _pageHolder->SetControl(top);
}

void DebugMenu::OnPrev(Button& /*button*/) {
    if (_stack.size() > 1) {
        Pop();
    }
}

void DebugMenu::OnClose(Button& /*button*/) {
    Hide();
}

void DebugMenu::OnUp() {
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnUp();
    }
}

void DebugMenu::OnDown() {
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnDown();
    }
}

void DebugMenu::OnEnter() {
    if (const std::shared_ptr<Page> top = TopPage()) {
        top->OnEnter();
    }
}

void DebugMenu::OnBack() {
    if (_stack.size() < 2) {
        Hide();
    } else {
        Pop();
    }
}

void DebugMenu::OnGui() {
    if (!IsVisible()) {
        engine::Node* node = engine::FindNode(DebugMenuOpener::kNodeName);
        DebugMenuOpener* opener = node != nullptr ? node->GetComponent<DebugMenuOpener>() : nullptr;
        if (opener != nullptr && engine::Global<engine::ImmediateGui>().Button(OpenerRect(), kOpenerText)) {
            opener->OnClick();
        }
        return;
    }
    FitScreen();
    _root->Layout();
    _root->Render();
}

}  // namespace game::debug
