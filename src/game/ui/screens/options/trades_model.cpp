#include "game/ui/screens/options/trades_model.h"

#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"

namespace game {

TradesModel::TradesModel()
    : StepperModel(
          {eTradesSetting::Unrestricted, eTradesSetting::Limited, eTradesSetting::Strict, eTradesSetting::Off}) {
    SetValue(GlobalData::Instance()->TradesSetting());
}

std::vector<CommonButtonData> TradesModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eTradesSetting setting : Data().Values) {
        choices.push_back({.Uid = engine::ToInt(setting),
                           .Label = engine::Localize("Trades" + std::string(engine::EnumName(setting)))});
    }
    return choices;
}

}  // namespace game
