/*
 * Keeps the notes for the player in one shared queue: MessageBox adds at the back and TakeMessage
 * removes from the front, so a note is handed out once.
 */
#include "game/boot/records/system_messages.h"

#include <algorithm>
#include <deque>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace game {
namespace {

struct UnseenMessages : std::deque<SystemMessages::Message> {};

}  // namespace

void SystemMessages::MessageBox(const std::string& title, const std::string& message) {
    engine::LogInfo("{}", message);
    auto& unseen = engine::Global<UnseenMessages>();
    // Only waiting notes with the same title and text count as duplicates, so one already taken
    // can be queued again.
    if (const Message entry{title, message}; std::ranges::count(unseen, entry) == 0) {
        unseen.push_back(entry);
    }
}

std::optional<SystemMessages::Message> SystemMessages::TakeMessage() {
    auto& unseen = engine::Global<UnseenMessages>();
    if (unseen.empty()) {
        return std::nullopt;
    }
    Message oldest = std::move(unseen.front());
    unseen.pop_front();
    return oldest;
}

}  // namespace game
