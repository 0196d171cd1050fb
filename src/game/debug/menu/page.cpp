/*
 * Keeps a debug page's sub-page records and its visible column in step. Insert puts a button in
 * the column and a record that pairs it with the page, and both ways of removal take out the two
 * together and dispose the page. A press comes back through OnSubPageButton, which finds the
 * record by the button's address and pushes its page on the stack. Adding, searching, removing a
 * single page and key input ask for the debug flag on every call, while disposal works without it.
 */
#include "game/debug/menu/page.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/button.h"
#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/layouts.h"

namespace game::debug {

bool DebugFlagOn() {
    // The validity test comes first, so the instance is not touched before the global data exists;
    // until then the flag counts as off.
    return GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDebugFlag();
}

Page::Page(std::string title) : Container(0, 0), _title(std::move(title)), _list(std::make_shared<VLayout>(0, 0)) {
    const int width = engine::Global<engine::Screen>().Width();
    _list->SetGap(kGap);
    // The product is formed before the integer division: a width of 910 gives 91000 / 1820 = 50,
    // and 1280 gives 70, the fraction dropped.
    _list->SetMarginX(static_cast<float>(width * LAYOUT_MARGIN / UI_ROOT_WIDTH));
    _list->SetMarginY(0);
    // The qualifier is needed because Page::Add hides the container's Add and takes only pages.
    Container::Add(_list);
}

void Page::SetStack(IPageStack* stack) {
    // Sub-pages got this same stack on insertion or by an earlier call, so the walk down can stop
    // here.
    if (stack == _stack) {
        return;
    }
    _stack = stack;
    for (const SubPage& entry : _subPages) {
        entry.page->SetStack(stack);
    }
}

void Page::Add(const std::shared_ptr<Page>& page) {
    if (!DebugFlagOn() || !page) {
        return;
    }
    Insert(_subPages.size(), page);
}

void Page::Insert(size_t index, const std::shared_ptr<Page>& page) {
    if (!DebugFlagOn() || !page) {
        return;
    }
    // A page that is already listed returns before the range check, so its index is not looked at.
    if (std::ranges::any_of(_subPages, [&](const SubPage& entry) { return entry.page == page; })) {
        return;
    }
    if (index > _subPages.size()) {
        throw std::out_of_range("A page cannot be inserted past the end of its entries.");
    }
    auto button = std::make_shared<Button>(0, 0, 0, 0, page->Title());
    button->OnClickEvent.Add(this, &Page::OnSubPageButton);
    // The page's own controls come before its entries.
    const size_t ownControls = _list->Controls().size() - _subPages.size();
    // With five controls of which two are entries, three are the page's own, so index 1 lands at
    // position 4. The count must be taken before either list grows.
    _list->Insert(ownControls + index, button);
    _subPages.insert(_subPages.begin() + static_cast<std::ptrdiff_t>(index), {button, page});
    page->SetStack(_stack);
}

void Page::Remove(const std::shared_ptr<Page>& page) {
    if (!DebugFlagOn()) {
        return;
    }
    const auto found = std::ranges::find(_subPages, page, &SubPage::page);
    if (found == _subPages.end()) {
        return;
    }
    // The copy keeps the button and the page alive after the erase, which makes `found` invalid.
    const SubPage entry = *found;
    _subPages.erase(found);
    _list->Remove(entry.button);
    entry.page->Dispose();
}

void Page::RemoveAllSubPages() {
    // The records are moved out first, so code reached from Dispose finds this page already
    // without entries. Each sub-page's Dispose clears its own sub-pages in turn.
    const std::vector<SubPage> entries = std::move(_subPages);
    _subPages.clear();
    for (const SubPage& entry : entries) {
        _list->Remove(entry.button);
        entry.page->Dispose();
    }
}

std::shared_ptr<Page> Page::FindPage(const std::function<bool(const Page&)>& predicate) const {
    if (!DebugFlagOn()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(_subPages, [&](const SubPage& entry) { return predicate(*entry.page); });
    return found == _subPages.end() ? nullptr : found->page;
}

const Button* Page::EntryButton(const Page& page) const {
    const auto found = std::ranges::find(_subPages, &page, [](const SubPage& entry) { return entry.page.get(); });
    return found == _subPages.end() ? nullptr : found->button.get();
}

void Page::OnSubPageButton(Button& button) {
    if (!DebugFlagOn()) {
        return;
    }
    const auto found = std::ranges::find(_subPages, &button, [](const SubPage& entry) { return entry.button.get(); });
    // Without a stack the press has no effect.
    if (found != _subPages.end() && _stack != nullptr) {
        _stack->Push(found->page);
    }
}

bool Page::OnUp() {
    return DebugFlagOn() && _list->OnUp();
}

bool Page::OnDown() {
    return DebugFlagOn() && _list->OnDown();
}

void Page::OnEnter() {
    if (DebugFlagOn()) {
        _list->OnEnter();
    }
}

void Page::OnFocus() {
    _list->OnFocus();
}

void Page::OnUnfocus() {
    _list->OnUnfocus();
}

void Page::Dispose() {
    RemoveAllSubPages();
}

}  // namespace game::debug
