#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"

/// What the derby's screens do to the widgets that their templates may or may not have.
namespace game::DerbyWidgets {

inline void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

inline void Write(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

/// Plays a state of the node's animator, when it has one of that name.
inline void PlayState(engine::Node* node, std::string_view state) {
    if (node == nullptr) {
        return;
    }
    if (engine::Animator* animator = node->GetComponent<engine::Animator>();
        animator != nullptr && animator->HasState(0, state)) {
        animator->Play(state, 0, 0.0f);
    }
}

}  // namespace game::DerbyWidgets
