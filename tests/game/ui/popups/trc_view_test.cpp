/*
 * Takes one view through its whole life: made from a template under a layer, shown, hidden and
 * destroyed. After the steps it checks the active state, the variables and the object, which must
 * be null again once the view is destroyed.
 */
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/popups/trc_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

using PlatformAlertScreen = EngineTest;

TEST_F(PlatformAlertScreen, FindsItsTemplatesMarkAndSaysWhenItIsEnteredAndLeft) {
    engine::Node* prototype = engine::CreateNode("Trc template");
    engine::CreateNode("Panel", prototype)->AddComponent<TrcVariables>();
    engine::Node* layer = engine::CreateNode("Layer");
    const auto view = std::make_shared<TrcView>();
    view->Create(UIScreenID::eTrc, *prototype, layer);
    ASSERT_NE(view->Variables(), nullptr);
    EXPECT_TRUE(view->Variables()->GetNode().IsInside(*view->UIObject())) << "the copy's, not the template's";
    EXPECT_FALSE(view->UIObject()->IsActive());

    std::vector<UIEventID> events;
    // The listener is added after Create and before Show, so the list holds just what showing and
    // hiding raise, in that order.
    view->OnUIScreenViewEvent.Add(view.get(), [&events](UIEventID id, const std::any&) { events.push_back(id); });
    view->Show();
    EXPECT_TRUE(view->UIObject()->IsActive());
    view->Hide();
    EXPECT_FALSE(view->UIObject()->IsActive());
    EXPECT_EQ(events, (std::vector{UIEventID::eScreenEntered, UIEventID::eScreenLeft}));

    view->Destroy();
    EXPECT_EQ(view->Variables(), nullptr);
    EXPECT_EQ(view->UIObject(), nullptr);
}

}  // namespace
}  // namespace game
