/*
 * Checks the page that shows an object's marked members as rows of buttons, values, number fields
 * and pickers. The types at the top register members with different marks, and the page builds its
 * rows from those registrations. A test makes an object, opens a page on it, finds rows by index
 * and compares their texts or the object's members after a drawn pass, a click or an edit. Row
 * indexes follow the order of registration, so a mark added to or moved in Shown shifts the
 * numbers in several tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/enum_popup.h"
#include "game/debug/menu/float_field.h"
#include "game/debug/menu/object_page.h"
#include "game/season/simulation/sim_engine.h"
#include "game/season/simulation/simulation_utilities.h"
#include "support/engine_test.h"

namespace game::debug {

// The picker test relies on this order: it steps Dark, Light, Bright and then round to Dark.
ENGINE_ENUM(eShade, Dark, Light, Bright);

/// Marked members of every kind, over a base with marks of its own.
class ShownBase : public engine::Trackable {
    ENGINE_DESCRIBED(ShownBase);

public:
    virtual ~ShownBase() = default;
    virtual void Refresh() { ++baseRefreshes; }

    int baseRefreshes = 0;
    int baseCount = 3;
    int hiddenInBase = 4;
};

class Inner : public engine::Trackable {
    ENGINE_DESCRIBED(Inner);

public:
    float speed = 2.5f;
};

class Unmarked : public engine::Trackable {
    ENGINE_DESCRIBED(Unmarked);
};

class Shown : public ShownBase {
    ENGINE_DESCRIBED(Shown);

public:
    void Flip() { flipped = !flipped; }
    void Refresh() override { ++ownRefreshes; }
    eShade Shade() const { return shadeProperty; }
    void SetShade(eShade value) { shadeProperty = value; }

    bool flipped = false;
    int count = 7;
    float scale = 1.5f;
    // The same enum reaches the page in two ways: this one as a field, the next through the getter
    // and setter pair. The two pickers can then be told apart.
    eShade shade = eShade::Dark;
    eShade shadeProperty = eShade::Dark;
    engine::Vec3 where{1.5f, 0.0f, -2.0f};
    std::shared_ptr<Inner> inner = std::make_shared<Inner>();
    // Stays null, so its row has to cope with a missing object and show "null".
    std::shared_ptr<Inner> nobody;
    // Present but without marked members, which must give an empty nested list and not the "null"
    // text.
    std::shared_ptr<Unmarked> plain = std::make_shared<Unmarked>();
    int ownRefreshes = 0;
    int unnamed = 9;
};

ENGINE_TYPE(ShownBase) {
    type.Method("Refresh", &ShownBase::Refresh).Invoke("Refresh from the base");
    ENGINE_DEBUG_FIELD(baseCount).Inspect("Base count");
    // This mark keeps the row off the page of a derived object: a page on Shown takes "Base count"
    // from this class but not "Hidden".
    ENGINE_DEBUG_FIELD(hiddenInBase).Inspect("Hidden").OwnClassOnly();
}

ENGINE_TYPE(Inner) {
    ENGINE_DEBUG_FIELD(speed).Inspect("Speed");
}

ENGINE_TYPE(Unmarked) {}

ENGINE_TYPE(Shown, ShownBase) {
    // The second argument makes the button a toggle, which the page reports through IsToggle.
    type.Method("Flip", &Shown::Flip).Invoke("Flip", true);
    // Registered again without Invoke, and that is what takes the base's button off the list: the
    // most derived registration of a method decides.
    type.Method("Refresh", &Shown::Refresh);
    ENGINE_DEBUG_FIELD(count).Inspect("Count");
    ENGINE_DEBUG_FIELD(scale).FloatField("Scale");
    ENGINE_DEBUG_FIELD(shade).EnumField();
    ENGINE_DEBUG_FIELD(where).Inspect("Where");
    ENGINE_DEBUG_FIELD(inner).Inspect("Inner");
    ENGINE_DEBUG_FIELD(nobody).Inspect("Nobody");
    ENGINE_DEBUG_FIELD(plain).Inspect("Plain");
    // A mark without a text gives a row named "No name".
    ENGINE_DEBUG_FIELD(unnamed).Inspect();
    type.DebugProperty("shadeProperty", &Shown::Shade, &Shown::SetShade).EnumField("Shade property");
}

/// A property whose override keeps only a row of its own.
class Gauge : public engine::Trackable {
    ENGINE_DESCRIBED(Gauge);

public:
    virtual ~Gauge() = default;
    virtual float Level() const { return level; }
    void SetLevel(float value) { level = value; }

    float level = 1.0f;
};

class DoubledGauge : public Gauge {
    ENGINE_DESCRIBED(DoubledGauge);

public:
    // Reading doubles the stored value while the inherited setter stores it as given, so with
    // level at 1 the page shows 2.
    float Level() const override { return 2.0f * level; }
};

ENGINE_TYPE(Gauge) {
    // One property carries two marks and so asks for two rows, a plain value and a number field.
    type.DebugProperty("level", &Gauge::Level, &Gauge::SetLevel).Inspect("Level in the base").FloatField("Level");
}

ENGINE_TYPE(DoubledGauge, Gauge) {
    // Uses the base's property name, which makes it an override. Its Inspect mark replaces the
    // base's plain row, while the base's FloatField mark still counts, so the page has two rows
    // and not three.
    type.DebugProperty("level", &DoubledGauge::Level, &Gauge::SetLevel).Inspect("Doubled level");
}

namespace {

class ObjectPageTest : public EngineTest {
protected:
    // The debug argument is passed before GlobalData exists, and the screen gets its size before
    // the first frame.
    ObjectPageTest() : EngineTest({.arguments = {GlobalData::kDebugArgument}}) {
        engine::Global<engine::Screen>().ReportSize(1920, 1080);
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        RunFrame();
    }

    /// Lays the page out and draws it once, as the menu does in a pass.
    void Draw(ObjectPage& page) {
        engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
        // The handler captures the page by reference and is registered under its address. It must
        // be removed again after the frame, because the page is a local of the test and a later
        // pass would call into a destroyed object.
        gui.OnPass().Add(&page, [&page] {
            page.Layout();
            page.Render();
        });
        RunFrame();
        gui.OnPass().RemoveAll(&page);
    }

    static const std::vector<std::shared_ptr<BaseControl>>& Rows(const ObjectPage& page) {
        // The page's list holds the object control first, and the member rows are that control's
        // children. Casting to a reference throws std::bad_cast on a control of another kind, so a
        // wrong row ends the test at once.
        return dynamic_cast<const ObjectCtrl&>(*page.List()->Controls().front()).Controls();
    }

    static std::string ValueText(const BaseControl& row) {
        const auto& value = dynamic_cast<const MemberValueCtrl&>(row);
        // Works for rows whose value is a scalar; a row with a nested object has an ObjectCtrl
        // here and the cast would throw.
        return dynamic_cast<const ScalarCtrl&>(*value.ValueControl()).Text();
    }

    static std::string NameText(const BaseControl& row) {
        return dynamic_cast<const MemberValueCtrl&>(row).NameLabel().Text();
    }
};

TEST_F(ObjectPageTest, MethodsComeFirstThenFieldsThenPropertiesOwnClassFirst) {
    Shown shown;
    ObjectPage page("Shown", shown);
    const auto& rows = Rows(page);
    // Eleven rows: the method Flip, the eight marked fields of Shown, "Base count" from the base
    // and the property picker.
    ASSERT_EQ(rows.size(), 11U);
    const auto& flip = dynamic_cast<const MethodInvokerCtrl&>(*rows[0]);
    EXPECT_EQ(flip.Text(), "Flip");
    EXPECT_TRUE(flip.IsToggle());
    EXPECT_EQ(NameText(*rows[1]), "Count");
    // A pointer cast gives null on a mismatch where a reference cast throws, so the row's kind can
    // be tested as an expectation.
    EXPECT_NE(dynamic_cast<const FloatField*>(rows[2].get()), nullptr);
    // Both pickers are of the same class, so the height tells which kind of member is behind each:
    // 20 for a field, 100 for a property.
    EXPECT_EQ(dynamic_cast<const EnumPopup&>(*rows[3]).Height(), 20) << "a field's picker";
    EXPECT_EQ(NameText(*rows[4]), "Where");
    EXPECT_EQ(NameText(*rows[5]), "Inner");
    EXPECT_EQ(NameText(*rows[6]), "Nobody");
    EXPECT_EQ(NameText(*rows[7]), "Plain");
    EXPECT_EQ(NameText(*rows[8]), "No name");
    EXPECT_EQ(NameText(*rows[9]), "Base count");
    EXPECT_EQ(dynamic_cast<const EnumPopup&>(*rows[10]).Height(), 100) << "a property's picker";
    // The override of Refresh carries no mark, so the base's button is not listed; nor is the base's private row.
}

TEST_F(ObjectPageTest, AnOverriddenPropertyKeepsTheNumberFieldOfTheOneItOverridesButNotItsRow) {
    DoubledGauge gauge;
    ObjectPage page("Gauge", gauge);
    const auto& rows = Rows(page);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(NameText(*rows[0]), "Doubled level");
    EXPECT_NE(dynamic_cast<const FloatField*>(rows[1].get()), nullptr);
    Draw(page);
    // The virtual getter is what is read: level is 1, doubled it is 2, and the text drops the
    // empty decimals.
    EXPECT_EQ(ValueText(*rows[0]), "2");
}

TEST_F(ObjectPageTest, ValuesAreReadAgainInEveryPass) {
    Shown shown;
    ObjectPage page("Shown", shown);
    Draw(page);
    const auto& rows = Rows(page);
    EXPECT_EQ(ValueText(*rows[1]), "7");
    EXPECT_EQ(ValueText(*rows[4]), "(1.5, 0, -2)");
    // A null member still gets an object control, holding a single label.
    const auto& nobody = dynamic_cast<const MemberValueCtrl&>(*rows[6]);
    EXPECT_EQ(
        dynamic_cast<const Label&>(*dynamic_cast<const ObjectCtrl&>(*nobody.ValueControl()).Controls().at(0)).Text(),
        "null");
    // The members are changed directly and the page is not told, so the new texts can come only
    // from reading them in the next pass.
    shown.count = 8;
    shown.where.z = 0.25f;
    Draw(page);
    EXPECT_EQ(ValueText(*rows[1]), "8");
    EXPECT_EQ(ValueText(*rows[4]), "(1.5, 0, 0.25)");

    // An object member shows its own marked members to the right of its name.
    const auto& inner = dynamic_cast<const MemberValueCtrl&>(*rows[5]);
    const auto& nested = dynamic_cast<const ObjectCtrl&>(*inner.ValueControl());
    ASSERT_EQ(nested.Controls().size(), 1U);
    EXPECT_EQ(ValueText(*nested.Controls()[0]), "2.5");
    const auto& plain = dynamic_cast<const MemberValueCtrl&>(*rows[7]);
    EXPECT_TRUE(dynamic_cast<const ObjectCtrl&>(*plain.ValueControl()).Controls().empty());
}

TEST_F(ObjectPageTest, TheSameObjectKeepsItsRowsAndAnotherRebuildsThem) {
    Shown shown;
    Shown other;
    ObjectPage page("Shown", shown);
    // The address of the first row serves as its identity. It is compared but never dereferenced,
    // since the row may be gone after a rebuild.
    const BaseControl* first = Rows(page).front().get();
    page.SetObject(ShownObject::Of(shown));
    EXPECT_EQ(Rows(page).front().get(), first);
    page.SetObject(ShownObject::Of(other));
    EXPECT_NE(Rows(page).front().get(), first);
    // An empty shown object clears the list, so nothing on the page refers to the last one.
    page.SetObject({});
    EXPECT_TRUE(Rows(page).empty());
}

TEST_F(ObjectPageTest, AButtonCallsItsMethodOnTheShownObject) {
    Shown shown;
    ObjectPage page("Shown", shown);
    dynamic_cast<MethodInvokerCtrl&>(*Rows(page)[0]).Click();
    EXPECT_TRUE(shown.flipped);
}

// A toggle keeps no state: each pass reads the switch that its label names, and a label that names none shows off.
TEST_F(ObjectPageTest, TogglesShowTheSwitchesThatTheirLabelsNameFromThePassAfterAFlip) {
    SimulationUtilities simulation(nullptr);
    ObjectPage page("Simulation", simulation);
    const auto& rows = Rows(page);
    ASSERT_EQ(rows.size(), 8U);
    auto& lose = dynamic_cast<MethodInvokerCtrl&>(*rows[6]);
    auto& win = dynamic_cast<MethodInvokerCtrl&>(*rows[7]);
    ASSERT_EQ(win.Text(), SimulationUtilities::kToggleNextSimWillWin);
    // Draws before reading, because the toggle takes its value in a pass and would still show the
    // old one right after a click.
    const auto shown = [&] {
        Draw(page);
        return std::pair(lose.ToggleValue(), win.ToggleValue());
    };
    EXPECT_EQ(shown(), std::pair(false, false));
    win.Click();
    EXPECT_EQ(shown(), std::pair(false, true));
    // With win already on, switching lose on must also switch win off: (false, true) becomes
    // (true, false). The second click on lose then leaves both off.
    lose.Click();
    EXPECT_EQ(shown(), std::pair(true, false)) << "the two switches are never on together";
    lose.Click();
    EXPECT_EQ(shown(), std::pair(false, false));
    // The switches live outside the simulation object and would outlast this test, so they are put
    // back to their defaults for the next one.
    SimCheats::Current() = {};

    Shown flippable;
    ObjectPage own("Shown", flippable);
    auto& flip = dynamic_cast<MethodInvokerCtrl&>(*Rows(own)[0]);
    flip.Click();
    Draw(own);
    EXPECT_TRUE(flippable.flipped) << "its method runs";
    EXPECT_FALSE(flip.ToggleValue()) << "a label without a switch shows off";
}

TEST_F(ObjectPageTest, ANumberFieldStartsFromItsMemberAndWritesOnlyWhatIsTyped) {
    Shown shown;
    ObjectPage page("Shown", shown);
    auto& field = dynamic_cast<FloatField&>(*Rows(page)[2]);
    // Two passes, since a field that wrote its text back would do so only once it had one; the
    // member must still be exactly 1.5.
    Draw(page);
    Draw(page);
    EXPECT_EQ(shown.scale, 1.5f) << "showing the field changes nothing";
    EXPECT_EQ(field.Text(), "1.5");
    // An edit reaches the member at once, with no pass in between.
    field.Edit("2.5");
    EXPECT_EQ(shown.scale, 2.5f);
    field.Edit("2.5x");
    EXPECT_EQ(shown.scale, 2.5f) << "a text that is no number is not written";
    // An empty text must leave 2.5 standing and not turn into 0.
    field.Edit("");
    EXPECT_EQ(shown.scale, 2.5f);
    field.Edit("-0.75");
    EXPECT_EQ(shown.scale, -0.75f);
}

TEST_F(ObjectPageTest, APickerStepsThroughTheNamesAndWritesEach) {
    Shown shown;
    ObjectPage page("Shown", shown);
    auto& field = dynamic_cast<EnumPopup&>(*Rows(page)[3]);
    auto& property = dynamic_cast<EnumPopup&>(*Rows(page)[10]);
    EXPECT_EQ(field.CurrentName(), "Dark");
    // Four steps over three names: the last one shows that stepping past Bright wraps round to
    // Dark and goes on.
    const std::vector<eShade> expected = {eShade::Light, eShade::Bright, eShade::Dark, eShade::Light};
    for (const eShade shade : expected) {
        field.ToggleMobile();
        EXPECT_EQ(shown.shade, shade);
    }
    // The return value tells whether the picker used the key. False hands the step back to the
    // page, which can then move on to another row.
    EXPECT_FALSE(property.OnDown()) << "closed, it leaves the steps to the page";
    // Entering opens the picker. Two steps down go from Dark to Light to Bright; the third returns
    // false, for unlike ToggleMobile the keys stop at the end of the list. One step up then gives
    // Light.
    property.OnEnter();
    EXPECT_TRUE(property.OnDown());
    EXPECT_EQ(shown.Shade(), eShade::Light);
    EXPECT_TRUE(property.OnDown());
    EXPECT_FALSE(property.OnDown());
    EXPECT_TRUE(property.OnUp());
    EXPECT_EQ(shown.Shade(), eShade::Light);
}

TEST_F(ObjectPageTest, DebugOnlyMembersStayOutOfContent) {
    Shown shown;
    const engine::Reflected reflected = engine::Reflected::Of(shown);
    // A field registered with a debug mark is found neither by reflection nor in the written
    // object, so marking one for the page does not add it to the content.
    EXPECT_FALSE(reflected.FindField("count"));
    EXPECT_TRUE(engine::WriteObject(shown).Find("count") == nullptr);
}

}  // namespace
}  // namespace game::debug
