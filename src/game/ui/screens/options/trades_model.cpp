#include "game/ui/screens/options/trades_model.h"

#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"

namespace game {

// Trades that are off are a season's own state, never a choice of the stepper: a franchise saved with it keeps it
// until its settings are confirmed again.
TradesModel::TradesModel()
    : StepperModel({eTradesSetting::Unrestricted, eTradesSetting::Limited, eTradesSetting::Strict}) {
    SetValue(GlobalData::Instance()->TradesSetting());
}

std::vector<CommonButtonData> TradesModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eTradesSetting setting : Data().Values) {
        const std::string name(engine::EnumName(setting));
        choices.push_back({.Uid = engine::ToInt(setting),
                           .Label = engine::Localize("Trades" + name),
                           .Description = engine::Localize("TradesSettingDescription" + name)});
    }
    return choices;
}

}  // namespace game
