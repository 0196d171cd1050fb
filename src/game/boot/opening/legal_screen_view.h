#pragma once

#include "engine/scene/component.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

/// Marks the template of the legal screen.
class LegalScreenVariables : public engine::Component {
    ENGINE_DESCRIBED(LegalScreenVariables);
};

/// Shows either the game's logo or its legal text.
class LegalScreenView : public UIScreenView {
    ENGINE_DESCRIBED(LegalScreenView);

public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

    void ShowLegalScreen() const { ShowParts(false, true); }
    void ShowZarvoLogo() const { ShowParts(true, false); }

private:
    void ShowParts(bool logo, bool legalText) const;

    engine::Ref<engine::Node> _logo;
    engine::Ref<engine::Node> _legalText;
};

}  // namespace game
