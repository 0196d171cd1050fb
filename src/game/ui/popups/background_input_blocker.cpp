/*
 * Keeps one global list of the users that need the blocker, and switches its node on or off by
 * whether the list is empty. Activate and Deactivate both prune the list before they apply it.
 */
#include "game/ui/popups/background_input_blocker.h"

#include "engine/core/data/registry.h"
#include "engine/core/global.h"

namespace game {
namespace {

struct BlockerState {
    engine::Ref<engine::Node> inputBlocker;
    std::vector<engine::Lifetime> users;

    // Removes dead users too. Activate drops a user before adding it, so two calls count once and
    // a single Deactivate releases it.
    void Drop(const engine::Trackable& user) {
        std::erase_if(users,
                      [&user](const engine::Lifetime& one) { return !one.IsAlive() || one == user.GetLifetime(); });
    }

    void Show() const {
        if (inputBlocker) {
            inputBlocker->SetActive(!users.empty());
        }
    }
};

}  // namespace

ENGINE_TYPE(BackgroundInputBlocker, engine::Component) {}

void BackgroundInputBlocker::Activate(const engine::Trackable& user) {
    BlockerState& state = engine::Global<BlockerState>();
    state.Drop(user);
    state.users.push_back(user.GetLifetime());
    state.Show();
}

void BackgroundInputBlocker::Deactivate(const engine::Trackable& user) {
    BlockerState& state = engine::Global<BlockerState>();
    state.Drop(user);
    state.Show();
}

void BackgroundInputBlocker::OnCreate() {
    BlockerState& state = engine::Global<BlockerState>();
    if (!state.inputBlocker) {
        // The first node is kept, and Show applies to it the users that came before it.
        state.inputBlocker = &GetNode();
        state.Show();
    }
}

}  // namespace game
