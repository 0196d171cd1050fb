#pragma once

#include <string>

namespace engine {
class Label;
}

/// Writing into the labels of rows and panels, all of which a template may leave out.
namespace game::PanelTexts {

void Write(engine::Label* label, const std::string& text);
void Write(engine::Label* label, int number);
/// "J. Smith".
std::string ShortName(const std::string& firstName, const std::string& lastName);

}  // namespace game::PanelTexts
