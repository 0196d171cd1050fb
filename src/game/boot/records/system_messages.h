#pragma once

#include <optional>
#include <string>

namespace game {

/// What the platform's message box would tell the player. Whoever meets a failure that the player must hear of (a save
/// that cannot be written, a file set aside, a roster that cannot be read) notes it here and goes on at once; the start
/// screen shows the notes, oldest first, once the menus can.
class SystemMessages {
public:
    struct Message {
        std::string title;
        std::string text;

        bool operator==(const Message&) const = default;
    };

    /// Logs the message and keeps it until the menus can show it. The caller goes on at once.
    static void MessageBox(const std::string& title, const std::string& message);
    /// The oldest message that the player has not seen yet.
    static std::optional<Message> TakeMessage();
};

}  // namespace game
