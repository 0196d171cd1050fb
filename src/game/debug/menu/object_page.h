#pragma once

// Reflection pages: any described object becomes a debug page without page code of its own. Its class marks the
// members that it shows in its ENGINE_TYPE description, and the page lists them from the one registry of types:
//
//     type.Method("ToggleGUI", &ConsoleToGUI::ToggleGUI).Invoke("Toggle Console Overlay GUI");
//     ENGINE_DEBUG_FIELD(avgFps).Inspect("Average FPS");
//     ENGINE_FIELD(lodBias).FloatField("LOD Bias");
//
// Methods come first, then fields, then properties, each in the order described, the object's own class first and
// then its bases. Values are read again in every pass.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/data/registry.h"
#include "game/debug/menu/button.h"
#include "game/debug/menu/label.h"
#include "game/debug/menu/layouts.h"
#include "game/debug/menu/page.h"
#include "game/debug/records/shown_object.h"

namespace game::debug {

/// A control that shows a value.
class IValueCtrl {
public:
    virtual ~IValueCtrl() = default;

    virtual void SetValue(const engine::FieldInfo& field, const void* owner) = 0;
};

/// A scalar value as text: "null", True or False, a float with seven significant digits, an enumeration's name,
/// "(x, y, z)".
class ScalarCtrl : public Label, public IValueCtrl {
public:
    void SetValue(const engine::FieldInfo& field, const void* owner) override;
};

/// The column of an object's marked members, refreshed in every pass. Nested objects show their own.
class ObjectCtrl : public VLayout, public IValueCtrl {
public:
    /// A nested control shows "null" while its member holds no object.
    explicit ObjectCtrl(bool nested = false);

    const ShownObject& Value() const { return _obj; }
    /// Rebuilds the rows when the object changes.
    void SetObject(ShownObject object);
    void SetValue(const engine::FieldInfo& field, const void* owner) override;
    /// Appends a value row.
    void Add(const engine::FieldInfo& field, const std::string& displayName);

    void Dispose() override;

protected:
    void DoRender() override;

private:
    struct Row {
        std::shared_ptr<class MemberValueCtrl> control;
        /// The shown object as the class that declares the member.
        void* owner;
    };

    void BuildRows();
    void AddMethods(const engine::Reflected& own);
    void AddMembers(const engine::Reflected& own, bool properties);
    void AddRow(const engine::FieldInfo& field, const engine::DebugMark& mark, void* owner, bool property);
    void OnInvoke(Button& button);

    ShownObject _obj;
    std::vector<Row> _values;
    bool _nested;
};

/// A row of one member: ">" for an object member, its name, and its value.
class MemberValueCtrl : public HLayout {
public:
    static constexpr float kGap = 10.0f;

    MemberValueCtrl(const engine::FieldInfo& field, const std::string& displayName);

    /// Reads the member from the object that holds it.
    void Refresh(const void* owner);
    const Label& NameLabel() const { return *_nameLabel; }
    const std::shared_ptr<BaseControl>& ValueControl() const { return _control; }

private:
    const engine::FieldInfo& _memberValueInfo;
    std::shared_ptr<Button> _collapseButton;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<BaseControl> _control;
};

/// The button of a marked method, which it calls on the shown object.
class MethodInvokerCtrl : public Button {
public:
    /// `owner` is the shown object as the class that declares the method.
    MethodInvokerCtrl(const engine::MethodInfo& method, const std::string& displayName, void* owner);

    void Invoke() const;

private:
    const engine::MethodInfo& _methodInfo;
    void* _owner;
};

/// A page that lists the marked members of an object. Without the debug flag it is an empty shell.
class ObjectPage : public Page {
public:
    ObjectPage(std::string title, ShownObject object);
    explicit ObjectPage(std::string title) : ObjectPage(std::move(title), {}) {}
    template <class T>
        requires(!std::is_same_v<T, ShownObject>)
    ObjectPage(std::string title, T& object) : ObjectPage(std::move(title), ShownObject::Of(object)) {}

    ShownObject Object() const;
    void SetObject(ShownObject object);

    void Dispose() override;

private:
    std::shared_ptr<ObjectCtrl> control;
};

}  // namespace game::debug
