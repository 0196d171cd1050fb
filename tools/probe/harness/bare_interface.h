#pragma once

#include <string_view>

namespace engine {
class Node;
}  // namespace engine

namespace probe {

class Harness;

/// Brings up the database, the texts, a signed-in user and the interface root, without booting into the game's flow.
void StartBareInterface(Harness& harness);

/// Puts a template on the menu layer, initialises its menu controller if it has one, and lets it slide in.
engine::Node& ShowTemplate(Harness& harness, std::string_view path);

}  // namespace probe
