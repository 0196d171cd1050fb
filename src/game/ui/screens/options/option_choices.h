#pragma once

#include <string>
#include <vector>

#include "game/ui/framework/elements/common_button_data.h"

namespace game {

/// A stepper's entries, numbered from `firstUid` in the order given.
std::vector<CommonButtonData> Choices(const std::vector<std::string>& labels, int firstUid = 0);
std::vector<CommonButtonData> LocalizedChoices(std::vector<std::string> keys, int firstUid = 0);

}  // namespace game
