/*
 * Offers the four injury settings as stepper choices and starts on the one that GlobalData holds.
 * An entry's Uid is the setting's enum number, and its texts come from the text table.
 */
#include "game/ui/screens/options/injuries_model.h"

#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"

namespace game {

InjuriesModel::InjuriesModel()
    : StepperModel({eInjurySetting::Off, eInjurySetting::Minor, eInjurySetting::Medium, eInjurySetting::Severe}) {
    SetValue(GlobalData::Instance()->InjurySetting());
}

std::vector<CommonButtonData> InjuriesModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eInjurySetting setting : Data().Values) {
        // The name completes both text keys: Minor looks up "InjuriesMinor" and
        // "InjurySettingDescriptionMinor", so renaming an enumerator means renaming its keys.
        const std::string name = engine::EnumName(setting);
        choices.push_back({.Uid = engine::ToInt(setting),
                           .Label = engine::Localize("Injuries" + name),
                           .Description = engine::Localize("InjurySettingDescription" + name)});
    }
    return choices;
}

}  // namespace game
