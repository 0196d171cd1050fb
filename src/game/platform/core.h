#pragma once

#include <optional>
#include <string>

namespace game {

/// The platform's services to the game.
// TODO(platform): sign-in, parental control, game services and presence.
class Core {
public:
    struct Message {
        std::string title;
        std::string text;

        bool operator==(const Message&) const = default;
    };

    /// Logs the message and keeps it until the menus can show it. The caller goes on at once.
    static void MessageBox(const std::string& title, const std::string& message);
    /// The oldest message that the player has not seen yet.
    // TODO(menus): show these in a popup with one button, once a menu is up and no other popup is.
    static std::optional<Message> TakeMessage();
};

}  // namespace game
