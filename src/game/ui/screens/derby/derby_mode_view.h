#pragma once

#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

/// The screen of a derby being played. It holds nothing of its own: the derby's screens stand over it.
class DerbyModeView : public UIScreenView {
    ENGINE_DESCRIBED(DerbyModeView);

public:
    void Show() override;
    void Hide() override;
    void Destroy() override;
};

}  // namespace game
