/*
 * Puts localised text on labels. One component looks its key up when created or when given a new
 * key; the other waits for the end of the frame and rewrites the text that the label holds by
 * then.
 */
#include "game/localization/localized_labels.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"

namespace game {

ENGINE_TYPE(LocalizedPlatformButtonLabel, engine::Component) {
    ENGINE_FIELD(buttonCallout);
    ENGINE_FIELD(label);
    ENGINE_FIELD(localizeText);
    ENGINE_FIELD(localizationString);
    type.Method("SetLocalizedString", &LocalizedPlatformButtonLabel::SetLocalizedString);
    type.Method("SetContentActive", &LocalizedPlatformButtonLabel::SetContentActive);
}

void LocalizedPlatformButtonLabel::OnCreate() {
    if (localizeText) {
        SetLocalizedString(localizationString);
    }
}

void LocalizedPlatformButtonLabel::SetLocalizedString(std::string newString) {
    // The key is stored first, so it is kept even when there is no label.
    localizationString = std::move(newString);
    if (label) {
        label->SetText(engine::Localize(localizationString));
    }
}

void LocalizedPlatformButtonLabel::SetContentActive(bool labelActive, bool spriteActive) {
    if (label) {
        label->SetEnabled(labelActive);
    }
    if (buttonCallout) {
        buttonCallout->SetEnabled(spriteActive);
    }
}

ENGINE_TYPE(ModifyStringAfterLocalization, engine::Component) {
    ENGINE_FIELD(add0);
    ENGINE_FIELD(add1);
}

engine::Routine ModifyStringAfterLocalization::FillPlaceholders() {
    // A text set on the label earlier in the frame is in place after this wait; one set later
    // would overwrite the filled result.
    co_await engine::EndOfFrame();
    engine::Label* label = GetComponent<engine::Label>();
    if (label == nullptr) {
        co_return;
    }
    // "{0}" is filled first, so a "{1}" brought in by add0 can be filled from add1.
    label->SetText(engine::Replace(engine::Replace(label->Text(), "{0}", add0), "{1}", add1));
}

}  // namespace game
