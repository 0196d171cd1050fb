/*
 * Fills the card of one pitcher in a single call, overwriting whatever an earlier call left on it,
 * with the caller deciding which decision text appears and whether the record is visible.
 */
#include "game/ui/screens/post_game/post_game_pitcher_panel.h"

#include <fmt/core.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/component.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

ENGINE_TYPE(PostGamePitcherPanel, engine::Component) {
    ENGINE_FIELD(Name);
    ENGINE_FIELD(Decision);
    ENGINE_FIELD(Record);
    ENGINE_FIELD(StrikeOuts);
    ENGINE_FIELD(Photo);
}

void PostGamePitcherPanel::PopulateData(const HUDScoreboardPitcherDataInformation& data, bool isWinningPitcher,
                                        bool isSavePitcher, bool showWinLossRecord) const {
    SetLabel(Name, InitialAndLastName(data.firstName, data.lastName));
    // The save flag is tested first and wins: with both flags true the card shows the save text,
    // and with both false it shows the loss text.
    if (isSavePitcher) {
        SetLabel(Decision, UILocalization::kPitcherSave());
    } else {
        SetLabel(Decision, isWinningPitcher ? UILocalization::kPitcherWin() : UILocalization::kPitcherLoss());
    }
    SetLabel(Record, data.WinLoseSaveRecord);
    // The text is set even for a hidden record.
    SetShown(Record, showWinLossRecord);
    SetLabel(StrikeOuts, fmt::format("{}: {}", UILocalization::kPitcherStatsSo(), data.strikeOutCount));
    SetPicture(Photo, data.portrait);
}

}  // namespace game
