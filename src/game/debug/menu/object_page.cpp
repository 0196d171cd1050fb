/*
 * Builds a debug page from an object's reflected type. SetObject clears the old rows and BuildRows
 * makes new ones from the debug marks: buttons for methods, value rows for inspected members, and
 * fields or pickers that write back. On each draw DoRender fetches the inspected values again, and
 * a member that holds an object is shown by a nested ObjectCtrl in the same way. Rows keep plain
 * pointers to the shown object, so it must outlive them or be replaced through SetObject. With the
 * debug flag off nothing is built, refreshed or invoked.
 */
#include "game/debug/menu/object_page.h"

#include <algorithm>
#include <set>

#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/enum_popup.h"
#include "game/debug/menu/float_field.h"

namespace game::debug {
namespace {

constexpr float kPickerWidth = 500.0f;
constexpr float kFieldHeight = 20.0f;
/// An enumeration picker over a property is drawn taller.
constexpr float kPropertyPickerHeight = 100.0f;
constexpr float kNameWidth = 100.0f;

/// A member's value, fetched into a temporary of its own type.
std::unique_ptr<void, void (*)(void*)> FetchValue(const engine::FieldInfo& field, const void* owner) {
    // The type's own create and destroy are paired here, as the value's type is known only at run
    // time.
    std::unique_ptr<void, void (*)(void*)> value(field.type->create(), field.type->destroy);
    field.Get(owner, value.get());
    return value;
}

// A type without heldObject has no object to open, so its value is shown as text.
bool IsScalar(const engine::FieldInfo& field) {
    return field.type->heldObject == nullptr;
}

// The pointers lead into the field's own list of marks and hold only as long as that list stays
// unchanged.
std::vector<const engine::DebugMark*> OwnMarks(const engine::FieldInfo& field, engine::DebugMark::Kind kind) {
    std::vector<const engine::DebugMark*> marks;
    for (const engine::DebugMark& mark : field.debugMarks) {
        if (mark.kind == kind) {
            marks.push_back(&mark);
        }
    }
    return marks;
}

/// The marks of one kind that a member shows. A property that overrides another without a number or picker mark of
/// its own takes the nearest one of the property that it overrides; an inspect mark counts only where it is declared.
std::vector<const engine::DebugMark*> MarksOf(const engine::Reflected& level, const engine::FieldInfo& field,
                                              engine::DebugMark::Kind kind) {
    std::vector<const engine::DebugMark*> marks = OwnMarks(field, kind);
    // Marks of its own end the search, and so does a plain field, which has no getter and
    // overrides nothing.
    if (!marks.empty() || field.callGetter == nullptr || kind == engine::DebugMark::Kind::Inspect) {
        return marks;
    }
    // Goes from the nearest base upwards and stops at the first that yields marks; a base property
    // of the same name without marks of this kind does not end the search.
    for (const engine::TypeInfo* base = level.type->base; base != nullptr && marks.empty(); base = base->base) {
        const auto overridden = std::ranges::find_if(base->fields, [&field](const engine::FieldInfo& each) {
            return each.callGetter != nullptr && !each.ownClassOnly && each.name == field.name;
        });
        if (overridden != base->fields.end()) {
            marks = OwnMarks(*overridden, kind);
        }
    }
    return marks;
}

std::string NameOrOwn(const std::string& displayName, const std::string& own) {
    return displayName.empty() ? own : displayName;
}

}  // namespace

void ScalarCtrl::SetValue(const engine::FieldInfo& field, const void* owner) {
    if (!DebugFlagOn()) {
        return;
    }
    const auto value = FetchValue(field, owner);
    SetText(field.type->text(value.get()));
}

ObjectCtrl::ObjectCtrl(bool nested) : VLayout(0, 0), _nested(nested) {
    SetGap(0);
    SetMarginX(0);
    SetMarginY(0);
    // SetObject returns early while the object is still the empty one, so the first "null" row has
    // to be added here.
    if (_nested && DebugFlagOn()) {
        VLayout::Add(std::make_shared<Label>("null"));
    }
}

void ObjectCtrl::SetObject(ShownObject object) {
    // DoRender comes through here for nested objects on each draw. Returning for the same object
    // keeps the rows, and with them typed text and picked names, instead of building them anew.
    if (!DebugFlagOn() || object == _obj) {
        return;
    }
    _obj = object;
    RemoveAll();
    // These entries hold the old object's address, so they must go together with its rows.
    _values.clear();
    if (_obj) {
        BuildRows();
    } else if (_nested) {
        VLayout::Add(std::make_shared<Label>("null"));
    }
}

void ObjectCtrl::SetValue(const engine::FieldInfo& field, const void* owner) {
    if (!DebugFlagOn()) {
        return;
    }
    const std::type_info* type = nullptr;
    void* held = nullptr;
    // A plain field is looked at in place, at its offset in the owner; a property has to be
    // fetched through its getter first.
    if (field.callGetter == nullptr) {
        held = field.type->heldObject(static_cast<const char*>(owner) + field.offset, &type);
    } else {
        const auto value = FetchValue(field, owner);
        held = field.type->heldObject(value.get(), &type);
    }
    SetObject(held == nullptr ? ShownObject{} : ShownObject{type, held});
}

// The order here is the order on the page: methods, then plain fields, then properties. Within
// each group the object's own class comes before its bases.
void ObjectCtrl::BuildRows() {
    const engine::Reflected own = _obj.Reflect();
    if (!own) {
        return;
    }
    AddMethods(own);
    AddMembers(own, false);
    AddMembers(own, true);
}

void ObjectCtrl::AddMethods(const engine::Reflected& own) {
    // An override is listed once, where the class that declares it stands, and only with its own mark.
    std::set<std::string, std::less<>> seen;
    for (engine::Reflected level = own; level; level = level.Base()) {
        for (const engine::MethodInfo& method : level.type->methods) {
            // The name is noted before the parameters are checked, so a derived method that takes
            // parameters also hides a base method of the same name without any.
            if (!seen.insert(method.name).second || !method.parameters.empty()) {
                continue;
            }
            for (const engine::DebugMark& mark : method.debugMarks) {
                if (mark.kind != engine::DebugMark::Kind::Invoke) {
                    continue;
                }
                auto button =
                    std::make_shared<MethodInvokerCtrl>(method, NameOrOwn(mark.displayName, method.name), level.object);
                button->OnClickEvent.Remove(this, &ObjectCtrl::OnInvoke);
                button->OnClickEvent.Add(this, &ObjectCtrl::OnInvoke);
                button->SetIsToggle(mark.isToggle);
                // The base is named because ObjectCtrl's own Add, which takes a field, hides the
                // inherited one.
                VLayout::Add(button);
            }
        }
    }
}

// Called once for fields and once for properties, each time with a fresh set of names, so a field
// and a property of the same name can both appear.
void ObjectCtrl::AddMembers(const engine::Reflected& own, bool properties) {
    std::set<std::string, std::less<>> seen;
    for (engine::Reflected level = own; level; level = level.Base()) {
        for (const engine::FieldInfo& field : level.type->fields) {
            // The name is noted last, so a member skipped by the earlier tests does not hide a
            // base member of the same name. A member marked ownClassOnly counts only at the
            // object's own type.
            if ((field.callGetter != nullptr) != properties || (field.ownClassOnly && level.type != own.type) ||
                !seen.insert(field.name).second) {
                continue;
            }
            for (const engine::DebugMark::Kind kind :
                 {engine::DebugMark::Kind::Inspect, engine::DebugMark::Kind::FloatField,
                  engine::DebugMark::Kind::EnumField}) {
                // Each mark gives a row: a float with an inspect and a number mark is listed
                // twice, once as a live value and once as a field to type in.
                for (const engine::DebugMark* mark : MarksOf(level, field, kind)) {
                    AddRow(field, *mark, level.object, properties);
                }
            }
        }
    }
}

void ObjectCtrl::AddRow(const engine::FieldInfo& field, const engine::DebugMark& mark, void* owner, bool property) {
    switch (mark.kind) {
        case engine::DebugMark::Kind::Inspect: {
            auto row = std::make_shared<MemberValueCtrl>(field, mark.displayName);
            // The owner is the object as seen at the level that declares the member, which is what
            // the field reads from.
            _values.push_back({row, owner});
            VLayout::Add(row);
            return;
        }
        case engine::DebugMark::Kind::FloatField:
            VLayout::Add(std::make_shared<FloatField>(0, 0, kPickerWidth, kFieldHeight, mark.displayName,
                                                      engine::BoundField{&field, owner}));
            return;
        case engine::DebugMark::Kind::EnumField: {
            // An enumeration named by the mark goes before the member's own; with neither there
            // are no names to offer and no row is added.
            const engine::EnumInfo* names = mark.enumType != nullptr          ? &mark.enumType()
                                            : field.type->enumInfo != nullptr ? &field.type->enumInfo()
                                                                              : nullptr;
            if (names == nullptr) {
                return;
            }
            VLayout::Add(std::make_shared<EnumPopup>(0, 0, kPickerWidth,
                                                     property ? kPropertyPickerHeight : kFieldHeight, mark.displayName,
                                                     *names, engine::BoundField{&field, owner}));
            return;
        }
        case engine::DebugMark::Kind::Invoke:
            return;
    }
}

// Adds a value row by hand, below the rows already there. The owner is the shown object itself, so
// the field must be one that can be read from it; the row goes when another object is set.
void ObjectCtrl::Add(const engine::FieldInfo& field, const std::string& displayName) {
    if (!DebugFlagOn() || !_obj) {
        return;
    }
    auto row = std::make_shared<MemberValueCtrl>(field, displayName);
    _values.push_back({row, _obj.object});
    VLayout::Add(row);
}

void ObjectCtrl::OnInvoke(Button& button) {
    if (!DebugFlagOn()) {
        return;
    }
    // The event hands over a plain Button, so the cast finds the method behind it; other buttons
    // are ignored.
    if (auto* invoker = dynamic_cast<MethodInvokerCtrl*>(&button)) {
        invoker->Invoke();
    }
}

void ObjectCtrl::DoRender() {
    if (!DebugFlagOn()) {
        return;
    }
    // Values are fetched before drawing, so the rows show the present state. This reaches only
    // this control's own rows; a nested ObjectCtrl refreshes its rows in its own DoRender.
    for (const Row& row : _values) {
        row.control->Refresh(row.owner);
    }
    VLayout::DoRender();
}

void ObjectCtrl::Dispose() {
    // The object and the row owners are forgotten first, so no pointer to the object is left in
    // them when the base is disposed.
    _obj = {};
    _values.clear();
    VLayout::Dispose();
}

MemberValueCtrl::MemberValueCtrl(const engine::FieldInfo& field, const std::string& displayName)
    : HLayout(0, 0), _memberValueInfo(field) {
    SetGap(kGap);
    if (!IsScalar(field)) {
        _collapseButton = std::make_shared<Button>(0, 0, 0, 0, ">");
        HLayout::Add(_collapseButton);
    }
    _nameLabel = std::make_shared<Label>(0, 0, kNameWidth, kFieldHeight, NameOrOwn(displayName, field.name));
    HLayout::Add(_nameLabel);
    if (IsScalar(field)) {
        _control = std::make_shared<ScalarCtrl>();
    } else {
        _control = std::make_shared<ObjectCtrl>(true);
    }
    HLayout::Add(_control);
}

// ScalarCtrl and ObjectCtrl are both reached through IValueCtrl, so a row need not know which of
// them it holds.
void MemberValueCtrl::Refresh(const void* owner) {
    if (auto* value = dynamic_cast<IValueCtrl*>(_control.get())) {
        value->SetValue(_memberValueInfo, owner);
    }
}

MethodInvokerCtrl::MethodInvokerCtrl(const engine::MethodInfo& method, const std::string& displayName, void* owner)
    : Button(0, 0, 0, 0, displayName), _methodInfo(method), _owner(owner) {}

void MethodInvokerCtrl::Invoke() const {
    if (!DebugFlagOn() || _owner == nullptr) {
        return;
    }
    // The empty argument list fits because AddMethods makes buttons only for methods without
    // parameters.
    _methodInfo.Call(_owner, {});
}

// With the flag off, control stays null, which is why the other methods test it before use.
ObjectPage::ObjectPage(std::string title, ShownObject object) : Page(std::move(title)) {
    if (!DebugFlagOn()) {
        return;
    }
    control = std::make_shared<ObjectCtrl>();
    control->SetObject(object);
    // Position 0 puts the object's rows above anything else in the page's list.
    List()->Insert(0, control);
}

ShownObject ObjectPage::Object() const {
    return control ? control->Value() : ShownObject{};
}

void ObjectPage::SetObject(ShownObject object) {
    if (control) {
        control->SetObject(object);
    }
}

void ObjectPage::Dispose() {
    if (control) {
        // The control leaves the list while the pointer still names it. A second call finds null
        // and only removes subpages.
        List()->Remove(control);
        control = nullptr;
    }
    RemoveAllSubPages();
}

}  // namespace game::debug
