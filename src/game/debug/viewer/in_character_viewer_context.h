#pragma once

#include "framework/context/gf_context_component.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

/// The character viewer's own part of its context: it notes that no match is being loaded.
class InCharacterViewerComponent : public framework::GFContextComponent {
public:
    InCharacterViewerComponent();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
};

/// The context of the character viewer, reached from its debug page: it wipes the screen, loads the viewer's scene and
/// shows its screen, until another transition of the game flow is asked for.
class InCharacterViewerContext : public MenuContext {
public:
    InCharacterViewerContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                             UIScreenID uiScreenId);
};

/// The screen of the character viewer: its two panels of controls and its prompts.
class CharacterViewerView : public UIScreenView {
    ENGINE_DESCRIBED(CharacterViewerView);

public:
    void Show() override;
    void Hide() override;
    void Destroy() override;
};

}  // namespace game
