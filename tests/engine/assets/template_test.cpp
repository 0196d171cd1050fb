/*
 * Writes templates, scenes and plain assets as JSON and checks how they load, clone, refer to one
 * another, fail and get released. The component and asset types at the top exist to be named by
 * that JSON, so their registered fields decide which keys it may use. References are the common
 * thread: they must point into the right copy, be set before OnCreate runs, and keep their
 * target's template loaded. A Ref turns null once its object is destroyed, and the release tests
 * use that to see whether a template has gone.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/call.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

ENGINE_ENUM(SignSize, Small, Large);

struct SignStyle : Asset {
    ENGINE_DESCRIBED(SignStyle);
    float weight = 0;
};

ENGINE_TYPE(SignStyle, Asset) {
    type.Field("weight", &SignStyle::weight);
}

/// A plain asset that refers into a template.
struct SignPlan : Asset {
    ENGINE_DESCRIBED(SignPlan);
    Ref<Node> mark;
};

ENGINE_TYPE(SignPlan, Asset) {
    type.Field("mark", &SignPlan::mark);
}

// OnCreate notes whether the partner was already there with its text, which shows that references
// and plain fields are filled in before the hook runs. sawPartner and picked are not registered,
// so they tell what happened at run time and not what a file says.
struct TestSign : Component {
    ENGINE_DESCRIBED(TestSign);

    void OnCreate() override { sawPartner = partner && !partner->text.empty(); }
    void Pick(int value) { picked = value; }

    std::string text;
    SignSize size = SignSize::Small;
    Vec3 offset;
    Ref<TestSign> partner;
    std::vector<Ref<Node>> rows;
    std::shared_ptr<SignStyle> style;
    Call onClick;
    bool sawPartner = false;
    // -1 stands for "not called", since 0 is a valid argument: it is the index of the first row.
    int picked = -1;
};

ENGINE_TYPE(TestSign, Component) {
    type.Field("text", &TestSign::text);
    type.Field("size", &TestSign::size);
    type.Field("offset", &TestSign::offset);
    type.Field("partner", &TestSign::partner);
    type.Field("rows", &TestSign::rows);
    type.Field("style", &TestSign::style);
    type.Field("onClick", &TestSign::onClick);
    type.Method("Pick", &TestSign::Pick);
}

/// A sign that keeps its lighting in a part of its own, which content files still set as the sign's own fields.
struct SignLighting {
    float glow = 0;
    std::string colour;
};

// The part sits between two plain fields, so a part member written to the wrong offset would spoil
// height or width, and the test would notice.
struct LitSign : Component {
    ENGINE_DESCRIBED(LitSign);
    int height = 0;
    SignLighting lighting;
    int width = 0;
};

ENGINE_TYPE(LitSign, Component) {
    ENGINE_FIELD(height);
    ENGINE_PART_FIELD(lighting, glow);
    ENGINE_PART_FIELD(lighting, colour);
    ENGINE_FIELD(width);
}

// The path is relative to root, and "." gives root itself. Node and sign must both exist, as the
// result is a reference.
TestSign& SignAt(Node& root, const char* path) {
    return *Ref(Ref(root.Find(path))->GetComponent<TestSign>());
}

using Templates = ContentTest;

// A member of a part lands in the part, not on a neighbour, both as loaded and in a clone.
TEST_F(Templates, APartsMembersAreLoadedAndClonedUnderTheirOwnKeys) {
    WriteResource("lit.json", R"({"type": "Template", "name": "Lit", "components": [
        {"type": "LitSign", "height": 3, "glow": 0.5, "colour": "amber", "width": 4}]})");
    Node& first = *InstantiateTemplate("lit.json");
    // Cloned from the instance and not loaded from the file again, so the loop below covers both
    // ways in which the fields get filled.
    Node& copy = *Instantiate(first);
    for (Node* node : {&first, &copy}) {
        const LitSign& sign = *Ref(node->GetComponent<LitSign>());
        EXPECT_EQ(sign.height, 3);
        EXPECT_EQ(sign.lighting.glow, 0.5f);
        EXPECT_EQ(sign.lighting.colour, "amber");
        EXPECT_EQ(sign.width, 4);
    }
}

TEST_F(Templates, NestedIncludesAreClonedWithTheirReferencesPointingIntoTheClone) {
    WriteResource("bold.json", R"({"type": "SignStyle", "weight": 7})");
    WriteResource("kit/label.json", R"({"type": "Template", "name": "Label", "params": {"text": "none"},
        "components": [{"type": "TestSign", "text": "${text}", "style": "bold.json"}]})");
    // "#Label" names a node inside this template, while "#Menu" is found only in the template that
    // includes it.
    WriteResource("kit/row.json", R"({"type": "Template", "name": "Row", "params": {"caption": "", "index": 0},
        "components": [{"type": "TestSign", "partner": "#Label",
                        "onClick": {"target": "#Menu", "method": "Pick", "argument": "${index}"}}],
        "children": [{"include": "kit/label.json", "with": {"text": "${caption}"}}, {"name": "Icon"}]})");
    WriteResource("menu.json", R"({"type": "Template", "name": "Menu",
        "components": [{"type": "TestSign", "rows": "Rows/*"}],
        "children": [{"name": "Rows", "children": [
            {"include": "kit/row.json", "repeat": 2, "name": "Row${i}", "with": {"caption": "Line ${n}", "index": "${i}"},
             "overrides": {"Icon": {"remove": true}, "Label": {"components": [{"type": "TestSign", "size": "Large"}]}}}
        ]}]})");

    Node& first = *InstantiateTemplate("menu.json");
    // The checks look at a copy of the instance, so a reference that still pointed into first
    // would not match the nodes found under menu.
    Node& menu = *Instantiate(first);
    EXPECT_THAT(SignAt(menu, ".").rows, testing::ElementsAre(menu.Find("Rows/Row0"), menu.Find("Rows/Row1")));
    const TestSign& label = SignAt(menu, "Rows/Row1/Label");
    EXPECT_EQ(SignAt(menu, "Rows/Row1").partner.Get(), &label);
    EXPECT_TRUE(SignAt(menu, "Rows/Row1").sawPartner);
    EXPECT_EQ(label.text, "Line 2");
    EXPECT_EQ(label.size, SignSize::Large);
    EXPECT_EQ(label.style, LoadAsset<SignStyle>("bold.json"));
    EXPECT_EQ(menu.Find("Rows/Row1/Icon"), nullptr);

    // A row cloned by itself still calls the menu that it came from.
    SignAt(*Instantiate(*menu.Find("Rows/Row1")), ".").onClick.Invoke();
    // The menu lies outside the cloned row, so the target is kept and not remapped: the copy's
    // call sends Row1's index 1 to menu, and first still holds -1.
    EXPECT_EQ(SignAt(menu, ".").picked, 1);
    EXPECT_EQ(SignAt(first, ".").picked, -1);
}

// Each fragment gets a template file of its own, and loading it must throw a message that names
// both that file and the culprit.
TEST_F(Templates, BadContentNamesItsFileAndField) {
    // Closes the component list but not the template's object, so a case can append further keys
    // such as "children".
    const auto sign = [](const std::string& fields) {
        return R"("components": [{"type": "TestSign", )" + fields + "}]";
    };
    // Each pair holds a fragment and a text that its message must contain. Some faults are easy to
    // miss: "Child" exists but has no TestSign, and plain.json exists but is a Template where a
    // SignStyle is wanted. The last fragment breaks off in mid-JSON, so its message must speak of
    // a line instead of a field.
    const std::pair<std::string, const char*> cases[] = {
        {R"("colour": 1)", "colour"},
        {R"("components": [{"type": "NoSuchClass"}])", "NoSuchClass"},
        {R"("components": [{"type": "SignStyle"}])", "SignStyle"},
        {sign(R"("txet": "a")"), "txet"},
        {sign(R"("text": 3)"), "text"},
        {sign(R"("size": "Huge")"), "size"},
        {sign(R"("offset": [1, 2])"), "offset"},
        {sign(R"("partner": "#Nobody")"), "partner"},
        {sign(R"("partner": "Child")") + R"(, "children": [{"name": "Child"}])", "partner"},
        {sign(R"("style": "missing.json")"), "style"},
        {sign(R"("style": "plain.json")"), "style"},
        {sign(R"("onClick": {"target": ".", "method": "Nothing"})"), "onClick"},
        {sign(R"("text": "${unknown}")"), "unknown"},
        {R"("include": "missing.json")", "missing.json"},
        {R"("include": "plain.json", "overrides": {"Ghost": {"active": false}})", "Ghost"},
        {R"("children": [{"include": "circle.json"}])", "circle.json"},
        {R"("layer": "Nowhere")", "Nowhere"},
        {R"("name": )", "line"},
    };
    WriteResource("plain.json", R"({"type": "Template", "name": "Plain"})");
    // Includes itself, so the load has to notice the cycle to come to an end.
    WriteResource("circle.json", R"({"type": "Template", "children": [{"include": "circle.json"}]})");
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        WriteResource(fmt::format("bad{}.json", index), R"({"type": "Template", )" + cases[index].first + "}");
    }

    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const std::string file = fmt::format("bad{}.json", index);
        EXPECT_THAT([&] { InstantiateTemplate(file); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(cases[index].second))))
            << cases[index].first;
    }
    // A refused template must not leave half-built objects behind, even where the fault comes
    // after valid nodes.
    EXPECT_EQ(CountObjects(), ObjectCounts{});
}

// A template goes once nothing can hold a Ref into it: not the content that refers into it (a template, a scene's
// roots, a plain asset), nor a copy of any of its nodes; a Ref held meanwhile always finds its node.
TEST_F(Templates, StayLoadedWhileAnythingMayReferIntoThemAndGoOnceNothingDoes) {
    WriteResource("plate.json", R"({"type": "Template", "name": "Plate",
        "children": [{"name": "Mark", "components": [{"type": "TestSign", "text": "home"}]}]})");
    WriteResource("board.json", R"({"type": "Template", "name": "Board",
        "components": [{"type": "TestSign", "partner": "plate.json#Mark"}]})");
    WriteResource("Yard.json", R"({"type": "Scene", "nodes": [
        {"name": "Pole", "components": [{"type": "TestSign", "partner": "plate.json#Mark"}]}]})");
    WriteResource("plan.json", R"({"type": "SignPlan", "mark": "plate.json#Mark"})");
    const auto release = [] { AssetStore::Get().ReleaseUnused(); };
    // The shared_ptr from LoadAsset ends with this call and only the Ref is returned, so watching
    // a template this way doesn't keep it loaded.
    const auto rootOf = [](const char* path) { return Ref<Node>(&LoadAsset<Template>(path)->Root()); };

    // Held by a copy of the template that refers into it.
    Node* board = InstantiateTemplate("board.json");
    const Ref<Node> plate = rootOf("plate.json");
    const Ref<Node> boardPrototype = rootOf("board.json");
    release();
    ASSERT_NE(SignAt(*board, ".").partner, nullptr);
    EXPECT_EQ(SignAt(*board, ".").partner->text, "home");
    DestroyNow(board);
    // One release has to clear the whole chain: without the copy nothing needs board.json, and
    // without board.json nothing needs plate.json.
    release();
    EXPECT_EQ(boardPrototype, nullptr);
    EXPECT_EQ(plate, nullptr);

    // Held by a copy of one of its own nodes.
    Node* mark = Instantiate(*rootOf("plate.json")->Find("Mark"));
    // The copied mark refers to nothing itself; having been copied out of plate.json is enough to
    // keep that template, root included.
    const Ref<Node> reloaded = rootOf("plate.json");
    release();
    EXPECT_NE(reloaded, nullptr);
    DestroyNow(mark);
    release();
    EXPECT_EQ(reloaded, nullptr);

    // Held by a scene's roots, after the scene's own file has gone.
    LoadSceneNow("Yard", SceneMode::Additive);
    release();
    ASSERT_NE(SignAt(*FindNode("Pole"), ".").partner, nullptr);
    EXPECT_EQ(SignAt(*FindNode("Pole"), ".").partner->text, "home");
    UnloadScene("Yard");
    // The scene's nodes go during a frame, so the release must come after it or they would still
    // hold the plate.
    RunFrame();
    const Ref<TestSign> held = &SignAt(*rootOf("plate.json")->Find("Mark"), ".");
    release();
    EXPECT_EQ(held, nullptr);

    // Held by a plain asset while it is loaded.
    std::shared_ptr<SignPlan> plan = LoadAsset<SignPlan>("plan.json");
    release();
    ASSERT_NE(plan->mark, nullptr);
    EXPECT_EQ(plan->mark->Name(), "Mark");
    // Taken while the plan is alive, because afterwards there is no other way left to see whether
    // the node went.
    const Ref<Node> planned = plan->mark;
    plan = nullptr;
    release();
    EXPECT_EQ(planned, nullptr);
}

// A node taken out of a copy, as a hook that rescues a child from a dying tree takes it, still refers where the copy
// did: what the copy's file refers into stays while the node lives, and goes with it.
TEST_F(Templates, ANodeTakenOutOfACopyKeepsWhatTheCopyReferredInto) {
    WriteResource("plate.json", R"({"type": "Template", "name": "Plate",
        "children": [{"name": "Mark", "components": [{"type": "TestSign", "text": "home"}]}]})");
    WriteResource("frame.json", R"({"type": "Template", "name": "Frame",
        "children": [{"name": "Post", "children": [
            {"name": "Arm", "components": [{"type": "TestSign", "partner": "plate.json#Mark"}]}]}]})");
    const auto release = [] { AssetStore::Get().ReleaseUnused(); };
    const auto rootOf = [](const char* path) { return Ref<Node>(&LoadAsset<Template>(path)->Root()); };

    // Post takes the referring Arm along as its child, while Post/Arm is taken out alone from one
    // level deeper.
    for (const char* taken : {"Post", "Post/Arm"}) {
        SCOPED_TRACE(taken);
        Node* frame = InstantiateTemplate("frame.json");
        const Ref<Node> plate = rootOf("plate.json");
        Node* node = frame->Find(taken);
        // Must come before the frame is destroyed, or the node would die with its parent.
        node->SetParent(nullptr);
        DestroyNow(frame);
        release();
        ASSERT_NE(plate, nullptr) << "let go while a node of the copy still refers into it";
        Node& arm = node->Name() == "Arm" ? *node : *node->Find("Arm");
        ASSERT_NE(SignAt(arm, ".").partner, nullptr);
        EXPECT_EQ(SignAt(arm, ".").partner->text, "home");
        DestroyNow(node);
        // The taken node was the last piece of the copy, so now plate.json has to go as well.
        release();
        EXPECT_EQ(plate, nullptr);
    }
}

// Starts each test with Menu as the active scene, holding Kept and Backdrop. In Park, Board refers
// to a Wall that comes later in the file, so references can't be resolved node by node. In Broken,
// a valid node stands before the faulty one, so a failed load has something to undo.
class Scenes : public ContentTest {
protected:
    Scenes() {
        WriteResource("Menu.json", R"({"type": "Scene", "nodes": [{"name": "Kept"}, {"name": "Backdrop"}]})");
        WriteResource("Park.json", R"({"type": "Scene", "nodes": [
            {"name": "Board", "components": [{"type": "TestSign", "partner": "#Wall"}]},
            {"name": "Wall", "components": [{"type": "TestSign", "text": "410"}]}]})");
        WriteResource("Broken.json", R"({"type": "Scene", "nodes": [{"name": "Half"}, {"colour": 1}]})");
        LoadSceneNow("Menu");
    }
};

// LoadScene only starts the load; the next frame finishes it and swaps the scenes. Backdrop goes
// with Menu, while Kept survives because it was marked before the load began.
TEST_F(Scenes, ALoadEndsOnALaterFrameAndSparesWhatIsKept) {
    KeepAcrossLoads(*FindNode("Kept"));
    const std::shared_ptr<AsyncLoad> load = LoadScene("Park");
    EXPECT_FALSE(load->IsDone());
    RunFrame();

    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(ActiveSceneName(), "Park");
    EXPECT_NE(FindNode("Kept"), nullptr);
    EXPECT_EQ(FindNode("Backdrop"), nullptr);
    EXPECT_TRUE(SignAt(*FindNode("Board"), ".").sawPartner);
}

TEST_F(Scenes, AnAdditiveSceneComesAndGoesByItself) {
    // Counted with Menu loaded, so equality at the end means that Park took away just what it had
    // brought.
    const ObjectCounts before = CountObjects();
    LoadSceneNow("Park", SceneMode::Additive);
    EXPECT_EQ(ActiveSceneName(), "Menu");
    UnloadScene("Park");
    // UnloadScene alone isn't enough here: the count is compared after a frame has carried it out.
    RunFrame();
    EXPECT_EQ(CountObjects(), before);
}

TEST_F(Scenes, AFailedLoadEndsAndChangesNothing) {
    const std::shared_ptr<AsyncLoad> load = LoadScene("Broken");
    // Announced before the frame, since the error is reported while that frame runs the load.
    ExpectError("Broken.json");
    RunFrame();
    // A failed load counts as done too, so code that waits for IsDone doesn't hang and must ask
    // HasFailed for the outcome.
    EXPECT_TRUE(load->IsDone() && load->HasFailed());
    EXPECT_NE(FindNode("Backdrop"), nullptr);
    EXPECT_EQ(FindNode("Half"), nullptr);
}

}  // namespace
}  // namespace engine
