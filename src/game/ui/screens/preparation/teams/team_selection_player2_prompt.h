#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// What stands on the second player's side while nobody is there. Each of its prompts is optional.
class TeamSelectionPlayer2Prompt : public engine::Component {
public:
    static bool IsOnlineGame();
    /// Does nothing in a local match.
    void SetRankedSearchState(bool searching) const;

    void OnStart() override;

private:
    ENGINE_DESCRIBED(TeamSelectionPlayer2Prompt);

    void ShowPrompts(bool searching) const;
    void ShowHostAddress(bool isShown) const;

    engine::Ref<engine::Node> localPlayerPrompt;
    engine::Ref<engine::Node> onlinePlayerPromptNotSearching;
    engine::Ref<engine::Node> onlinePlayerPromptSearching;
    /// Under a friendly game's waiting prompt on the host: the address at which the friend joins.
    engine::Ref<engine::Label> hostAddress;
};

}  // namespace game
