/*
 * Assembles the title bar's text from localized, upper-case titles with colour markup in between.
 * Both setters store the team's colour before they build anything, because `Separator` reads it
 * from the member. A later call to `Separator` therefore repeats the colour of the last setter
 * call.
 */
#include "game/ui/models/title_bar_model.h"

#include "engine/core/text/unicode.h"
#include "engine/ui/text/text_table.h"
#include "game/localization/ui_localization.h"
#include "game/ui/framework/controllers/ui_session.h"

namespace game {
namespace {

constexpr std::string_view kHomeTitleKey = "HomeScreenTitle";

std::string UpperTitle(std::string_view key) {
    // The key is looked up as it stands, and only the localized text is put in upper case.
    return engine::ToUpper(engine::Localize(key));
}

std::string HomeTitle() {
    // The colour tag is left open here, ahead of whatever the callers append.
    return "[B4B4B4]" + UpperTitle(kHomeTitleKey);
}

}  // namespace

std::string TitleBarModel::Separator() const {
    return " " + _startTeamColorMarkup + "[bullet_diamond][-] ";
}

std::optional<std::string> TitleBarModel::SetTitleBar(std::string_view currentMenuTitleKey,
                                                      const engine::Color& teamColor, bool showMode) {
    // Stored even when no title is returned below.
    _startTeamColorMarkup = "[" + teamColor.ToHex() + "]";
    // The home screen shows its title alone, whatever `showMode` says.
    if (currentMenuTitleKey == kHomeTitleKey) {
        return HomeTitle();
    }
    // With `showMode` the game mode decides whether there is a title, and an empty key merely ends
    // the path at the mode. Without it, an empty key means no title.
    if (showMode ? UISession::GameMode() == eGameMode::None : currentMenuTitleKey.empty()) {
        return std::nullopt;
    }
    // With a derby and a screen key this gives home, derby, screen; without `showMode`, home and
    // screen. The mode name is localized already, so it is only put in upper case.
    const std::string path = showMode ? HomeTitle() + Separator() + engine::ToUpper(ModeName()) : HomeTitle();
    return currentMenuTitleKey.empty() ? path : path + Separator() + UpperTitle(currentMenuTitleKey);
}

std::string TitleBarModel::SetTitleBarWithPath(std::string_view path, std::string_view breadcrumb,
                                               const engine::Color& teamColor) {
    _startTeamColorMarkup = "[" + teamColor.ToHex() + "]";
    return HomeTitle() + Separator() + UpperTitle(path) + Separator() + UpperTitle(breadcrumb);
}

std::string TitleBarModel::GetRankedMatchLabel() const {
    return UILocalization::kRankedMatchLabel_ConsoleA();
}

std::string TitleBarModel::ModeName() const {
    switch (UISession::GameMode()) {
        case eGameMode::Exhibition:
            return UILocalization::kExhibitionTitle();
        case eGameMode::Franchise:
            return UILocalization::kFranchiseLabel();
        case eGameMode::Postseason:
            return UILocalization::kFullPostSeasonLabel();
        case eGameMode::Ranked:
            return GetRankedMatchLabel();
        case eGameMode::Friendly:
            return UILocalization::kFriendlyMatchTitle();
        case eGameMode::Derby:
            return UILocalization::kHomeRunDerby();
        // `SetTitleBar` has turned `None` away before it asks for a name.
        default:
            return {};
    }
}

}  // namespace game
