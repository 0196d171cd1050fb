#pragma once

#include "engine/input/key.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"

namespace support {

/// From the main menu to the last screen before an exhibition, accepting what each screen offers.
inline void PassExhibitionScreens(probe::Harness& harness) {
    for (const auto screen :
         {game::eGameFlowContext::eExhibitionModeContext, game::eGameFlowContext::eExhibitionChoosePitcherContext,
          game::eGameFlowContext::eExhibitionModifyLineupContext}) {
        harness.Press(engine::Key::Enter);
        probe::WaitForScreen(harness, screen);
    }
}

}  // namespace support
