#pragma once

#include <string_view>

namespace probe {

class Harness;

// The way through the developers' debug menu, by the keys and the mouse as a developer would use them. Each throws
// when what it looks for is not on the page shown.

/// Opens the menu when it is closed, goes back to its root and walks down to the page with this title.
void OpenDebugPage(Harness& harness, std::string_view title);
/// Walks the focus to the row of the shown page that reads this text and presses it.
void PressDebugRow(Harness& harness, std::string_view label);
/// Clicks into the number field of the shown page with this caption, types the number over its text and clicks
/// beside the rows, so that the keys are the menu's again.
void TypeIntoDebugField(Harness& harness, std::string_view label, float value);

}  // namespace probe
