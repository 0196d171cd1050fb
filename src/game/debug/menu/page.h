#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/debug/menu/container.h"

namespace game::debug {

class Button;
class Page;
class VLayout;

/// The open pages of the debug menu, bottom first.
class IPageStack {
public:
    virtual ~IPageStack() = default;

    virtual void SetTop(const std::shared_ptr<Page>& page) = 0;
    virtual void Push(const std::shared_ptr<Page>& page) = 0;
    virtual void Pop() = 0;
};

/// One screen of the debug menu: a column of its own entries followed by one button per sub-page, which opens it.
/// Without the debug flag a page takes no entries and no presses.
class Page : public Container, public std::enable_shared_from_this<Page> {
public:
    /// The left margin is LAYOUT_MARGIN at a screen UI_ROOT_WIDTH wide.
    static constexpr int UI_ROOT_WIDTH = 1820;
    static constexpr int LAYOUT_MARGIN = 100;
    static constexpr float kGap = 10.0f;

    explicit Page(std::string title);

    const std::string& Title() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }
    IPageStack* Stack() const { return _stack; }
    /// Passes the stack on to every sub-page.
    void SetStack(IPageStack* stack);
    /// The page's column: first what the page type puts there, then the sub-page buttons.
    const std::shared_ptr<VLayout>& List() const { return _list; }

    /// Nothing happens when the page already has an entry here.
    void Add(const std::shared_ptr<Page>& page);
    /// Throws std::out_of_range for an index outside 0 to the number of entries, and adds nothing.
    void Insert(size_t index, const std::shared_ptr<Page>& page);
    /// Takes the entry out and disposes the page.
    void Remove(const std::shared_ptr<Page>& page);
    void RemoveAllSubPages();
    /// The first direct sub-page that fits; nested ones are not searched.
    std::shared_ptr<Page> FindPage(const std::function<bool(const Page&)>& predicate) const;
    const Button* EntryButton(const Page& page) const;
    size_t SubPageCount() const { return _subPages.size(); }

    bool OnUp() override;
    bool OnDown() override;
    void OnEnter() override;
    void OnFocus() override;
    void OnUnfocus() override;
    void Dispose() override;

private:
    struct SubPage {
        std::shared_ptr<Button> button;
        std::shared_ptr<Page> page;
    };

    void OnSubPageButton(Button& button);

    std::string _title;
    std::vector<SubPage> _subPages;
    IPageStack* _stack = nullptr;
    std::shared_ptr<VLayout> _list;
};

}  // namespace game::debug
