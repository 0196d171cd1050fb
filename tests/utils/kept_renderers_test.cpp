/*
 * This checks that a kept list of a node tree's renderers stays equal, in content and order, to a
 * fresh search of that tree. One cache object lives through a series of edits to the tree, and
 * after each edit its answer is compared with a new search. The edits build on one another, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "utils/misc/utilities.h"

namespace utils {
namespace {

using engine::MeshRenderer;
using engine::Node;
using engine::Renderer;

std::vector<Renderer*> Found(const Node& root) {
    // The argument true takes in inactive nodes, such as the cap below.
    return root.GetComponentsInChildren<Renderer>(true);
}

std::vector<Renderer*> Kept(Utilities::KeptRenderers& kept, const Node& root) {
    // The span views storage that is not the caller's, so it is copied into a vector before the
    // tree or the cache changes again.
    const std::span<Renderer* const> renderers = kept.Of(root);
    return {renderers.begin(), renderers.end()};
}

class KeptRenderers : public EngineTest {
protected:
    ~KeptRenderers() override { Stop(); }
};

TEST_F(KeptRenderers, TheRenderersKeptOfAFigureAreThoseASearchFindsAfterEveryChangeOfItsTree) {
    Node* figure = engine::CreateNode("figure");
    Node* body = engine::CreateNode("body", figure);
    body->AddComponent<MeshRenderer>();
    Node* cap = engine::CreateNode("cap", body);
    cap->AddComponent<MeshRenderer>();
    cap->SetActive(false);
    Node* bat = engine::CreateNode("bat");
    bat->AddComponent<MeshRenderer>();
    Node* glove = engine::CreateNode("glove", figure);

    Utilities::KeptRenderers kept;
    // This first request fills the cache before any change is made. Body and the inactive cap give
    // two renderers; bat is still outside the figure.
    ASSERT_EQ(Kept(kept, *figure).size(), 2u);
    Utilities::EnableRender(kept, *figure, false);
    for (const Renderer* renderer : Found(*figure)) {
        EXPECT_FALSE(renderer->IsEnabled());
    }

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Glove must gain its renderer and take in bat before the reordering, so that moving it ahead
    // of body really changes the order of the list.
    const Change changes[] = {
        {"a renderer added", [&] { glove->AddComponent<MeshRenderer>(); }},
        {"a prop brought in", [&] { bat->SetParent(glove); }},
        {"siblings reordered", [&] { glove->SetSiblingIndex(0); }},
        {"a renderer destroyed", [&] { engine::DestroyNow(body->GetComponent<Renderer>()); }},
        {"a prop taken out", [&] { bat->SetParent(nullptr); }},
        {"a part destroyed", [&] { engine::DestroyNow(cap); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_EQ(Kept(kept, *figure), Found(*figure));
    }
    // Another node asked about has its own renderers found, and the figure's again after it.
    EXPECT_EQ(Kept(kept, *bat), Found(*bat));
    // Asking about bat in between must not leave its renderers behind as the figure's.
    EXPECT_EQ(Kept(kept, *figure), Found(*figure));
}

}  // namespace
}  // namespace utils
