/*
 * Passes a view's events on to its listeners, and offers static helpers that set a label's text
 * and find a template by element or screen id.
 */
#include "game/ui/framework/elements/ui_view.h"

#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "framework/core/log.h"
#include "game/ui/framework/views/prefab_collection.h"

namespace game {
namespace {

// Hands the lookup's result through unchanged, so after the warning the caller still gets null and
// has to test for it.
engine::Node* WarnIfNoPrefab(engine::Node* prefab, std::string_view kind, const std::string& name) {
    framework::Log::Warning(prefab != nullptr,
                            "The prefab {0} {1} does not exist in the UIScreenViewPrefabData scritableObject, "
                            "reverting to legacy prefab retrieval",
                            kind, name);
    return prefab;
}

}  // namespace

ENGINE_TYPE(UIView, UIElement) {}

void UIView::DispatchViewEvent(UIEventID evt, eElementID id, engine::Node* obj, Device device) const {
    OnUIViewEvent.Raise(evt, id, obj, device);
}

// Equal text is not set again. False therefore means either no label or nothing to change, and the
// caller cannot tell which.
bool UIView::SafeAssignUILabelText(engine::Label* label, const std::string& text) {
    if (label == nullptr || label->Text() == text) {
        return false;
    }
    label->SetText(text);
    return true;
}

engine::Node* UIView::RetrievePrefab(eElementID id) {
    return WarnIfNoPrefab(PrefabCollection::Instance()->FindWithUIElementID(id), "eElementID", engine::EnumName(id));
}

engine::Node* UIView::RetrievePrefab(UIScreenID id) {
    return WarnIfNoPrefab(PrefabCollection::Instance()->FindWithUIScreenID(id), "screenID", engine::EnumName(id));
}

}  // namespace game
