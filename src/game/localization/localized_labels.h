#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// A button's icon and its text, which can be shown apart. A later change of language does not reach it.
class LocalizedPlatformButtonLabel : public engine::Component {
public:
    engine::Ref<engine::Sprite> buttonCallout;
    engine::Ref<engine::Label> label;
    /// The label shows the localised text of `localizationString`.
    bool localizeText = false;
    std::string localizationString;

    void SetLocalizedString(std::string newString);
    void SetContentActive(bool labelActive, bool spriteActive);

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(LocalizedPlatformButtonLabel);
};

/// Fills "{0}" and "{1}" in the text of its node's label, once, at the end of its first frame; a node without a label
/// is left alone.
class ModifyStringAfterLocalization : public engine::Component {
public:
    std::string add0;
    std::string add1;

    void OnStart() override { StartRoutine(FillPlaceholders()); }

private:
    ENGINE_DESCRIBED(ModifyStringAfterLocalization);

    engine::Routine FillPlaceholders();
};

}  // namespace game
