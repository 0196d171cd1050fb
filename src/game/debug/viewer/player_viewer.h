#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ViewerPopupList;
class ZarvoPlayerList;

/// The character viewer's player picker: the roster's players by name, narrowed by team or by the initial of the
/// surname, the name of a typed id, and the player that the figure wears first.
class PlayerViewer : public engine::Component {
    ENGINE_DESCRIBED(PlayerViewer);

public:
    /// The player loaded when the viewer opens: one of the game's own.
    static constexpr const char* DEFAULT_PLAYER = "Abe Fairhurst";

    /// A player as the lists show him: first name, a blank, last name.
    static std::string ListName(const class PlayerData& player);

    void ChangeTeam();
    void ChangeAlphabet();
    void SetPlayerFromID();

    void OnStart() override;

private:
    void TakeRoster();

    engine::Ref<ViewerPopupList> playerPopupList;
    engine::Ref<engine::Label> playerPopupLabel;
    std::shared_ptr<ZarvoPlayerList> playerList;
};

}  // namespace game
