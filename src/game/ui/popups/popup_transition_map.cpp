/*
 * Turns a catalogue entry into the localized content of one showing, and stores answers by popup
 * id. CreatePopupData finds the entry, lets DescribePopup complete the text from game state or
 * caller data, adds buttons and flags, and finally applies the exceptions of single popups. Some
 * of these steps report analytics, set an achievement or change the stored roster text, so
 * building the same popup twice is not neutral. Answers live in one global map, where they stay
 * until they are replaced or reset.
 */
#include "game/ui/popups/popup_transition_map.h"

#include <algorithm>
#include <map>

#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/core/text/text_format.h"
#include "engine/ui/text/text_table.h"
#include "game/data/season_enums.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/platform/core.h"
#include "game/platform/downloads/storage_tasks.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/popups/popup_catalogue.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"
#include "game/ui/screens/season_hub/season_hub_view.h"

namespace game {
namespace {

using engine::Localize;
using Detail = PopupCatalogueEntry::Detail;
using Id = ePopupTransition;

// The order must follow the buttons of the season length popup, because ApplySpecialCases pairs
// the two by index.
constexpr eSeasonType kSeasonLengthChoices[] = {eSeasonType::Full, eSeasonType::Half, eSeasonType::Short};
constexpr Id kCancelablePopups[] = {Id::GameInProgress, Id::SeasonLength, Id::SimSingleGame, Id::ImportRosterOptions};
// Popups that are not listed here get a horizontal arrangement.
constexpr Id kVerticalPopups[] = {Id::SeasonLength,           Id::AskRosterUpdateCorrupted,
                                  Id::AskRosterUpdateInvalid, Id::RosterUpdateOnlineFailed,
                                  Id::DiskIsFullError,        Id::FriendlyRosterMismatch};

// Kept as a global, so the popup that stores an answer and the screen that fetches it need not
// know each other. There is one slot for each id.
struct PopupAnswers {
    std::map<Id, EventData::ItemSelectionData> _feedbackData;
};

bool IsSignedInOnline(Device device) {
    return Core::IsUserSignedIn(device, true);
}

std::string SelectedRosterName() {
    const ManageRosterListView* list = UIScreenFactory::ManageRosterListViewInstance();
    return list != nullptr ? list->GetSelectedRosterDisplayName() : std::string();
}

std::string RosterErrorSuffix() {
    const std::string& code = RosterUpdateErrorCodes::Current().RosterUpdateFailedErrorCode;
    // Returning early keeps an empty code out of the analytics and avoids empty brackets in the
    // text. A code of 12 would give " (12)", including the leading space, and is reported in that
    // same form.
    if (code.empty()) {
        return {};
    }
    const std::string suffix = " (" + code + ")";
    AnalyticsEvents::RosterUpdateFailErrorCode(suffix);
    return suffix;
}

std::string FranchiseGrade() {
    return SeasonHubView::FranchiseRating;
}

std::string GameSummary() {
    const User* user = UISession::MainUser();
    return user != nullptr && user->GameProgress() ? user->GameProgress()->GetGameInfoString(UISession::GameMode())
                                                   : "";
}

/// The dated text is shown once for each download.
std::string TakeRosterResult() {
    GameSetup& setup = GameSetup::Current();
    const std::string pattern = Localize("RosterUpdateResult_ChooseActive");
    // The stored string doubles as the state. While it still equals the pattern, the dated text is
    // built and stored in its place; the next call no longer finds the pattern and stores the
    // plain text instead.
    setup.SetRosterDownloadCompletePoupupString(
        setup.RosterDownloadCompletePoupupString() == pattern
            ? engine::FormatText(pattern, engine::Global<engine::Settings>().GetString("RosterDownloadDate", "?"))
            : Localize("RosterUpdateResult_RosterUpdated"));
    return setup.RosterDownloadCompletePoupupString();
}

std::string DescribePopup(const PopupCatalogueEntry& entry, Device device, const std::any& userData) {
    // This check comes before the switch, so for a signed-out player neither the details nor their
    // side effects are run.
    if (entry.needsSignIn && !IsSignedInOnline(device)) {
        return Localize("SignedOut_NoLeaderboards_ConsoleA");
    }
    const std::string text = Localize(entry.descriptionKey);
    switch (entry.detail) {
        case Detail::Nothing:
            break;
        case Detail::OpponentTag:
            return engine::FormatText(text, GameSetup::Current().OpponentGamerTag);
        case Detail::OpponentWord:
            return engine::FormatText(text, Localize("GenericOpponnentName"));
        case Detail::OpponentWordCapital:
            return engine::FormatText(text, Localize("GenericOpponnentName_Capital"));
        case Detail::RosterName:
            return text + "\n" + SelectedRosterName();
        case Detail::CallerText:
            // The caller must pass a std::string exactly: any_cast throws for another type, a
            // string literal included. Without user data the description is empty.
            return userData.has_value() ? std::any_cast<std::string>(userData) : std::string();
        case Detail::GameSummary:
            return GameSummary();
        case Detail::RosterErrorCode:
            return text + RosterErrorSuffix();
        case Detail::RosterResult:
            return TakeRosterResult();
        case Detail::FranchiseGrade:
            return engine::FormatText(text, Franchise::kMaxNumSeasons, FranchiseGrade());
    }
    return text;
}

// Runs on finished content and overwrites parts of it. The ranked session case changes nothing in
// the popup; it uses the moment of showing to set an achievement.
void ApplySpecialCases(Id id, PopupData& data) {
    if (id == Id::SeasonLength) {
        for (std::size_t i = 0; i < data.Data.size(); ++i) {
            // The catalogue label is itself a pattern, filled with the length in the same
            // position: the first button gets that of Full, the second Half, the third Short. The
            // popup must not have more buttons than kSeasonLengthChoices has entries.
            data.Data[i].Label =
                engine::FormatText(data.Data[i].Label, SeasonTypeExt::GetLength(kSeasonLengthChoices[i], false));
        }
    } else if (id == Id::ManageRosterCreateNew && UISession::MainUser() &&
               !UISession::MainUser()->CanCreateNewRoster()) {
        data.PopupDescription = Localize("PopupRosterLimitReached");
        // Replaces the catalogue's buttons with a single OK that counts as a negative answer, so a
        // screen that goes by the type does not take it as consent to create a roster.
        data.Data = {{PopupButtonData::eButtonType::NegativeAnswer, Localize("PopupAnswerOk")}};
    } else if (id == Id::RankedSessionQuittedByOpponent) {
        GameplayAchievements::WinningTeamMultiplayerSet();
    } else if (id == Id::SaveAndQuitGame && GameSetup::Current().GameMode() == eGameMode::Exhibition &&
               !GameSetup::Current().IsAutosaveMode()) {
        // A tutorial's match is never kept: the question must not promise to save it.
        data.PopupDescription = Localize("SaveAndQuitPopupDescriptionNotKept");
    }
}

}  // namespace

std::optional<PopupData> PopupTransitionMap::CreatePopupData(Id id, Device device, const std::any& userData) {
    // The search is linear and stops at the first match, so a second entry with the same id would
    // have no effect.
    const auto entry = std::ranges::find(PopupCatalogue(), id, &PopupCatalogueEntry::id);
    if (entry == PopupCatalogue().end()) {
        return std::nullopt;
    }
    PopupData data;
    data.PopupTitle = Localize(entry->titleKey);
    data.PopupDescription = DescribePopup(*entry, device, userData);
    for (const PopupCatalogueEntry::Button& button : entry->buttons) {
        data.Data.push_back({button.type, Localize(button.key)});
    }
    data.DefaultFocus = entry->defaultFocus;
    data.IsCancelable = std::ranges::count(kCancelablePopups, id) > 0;
    data.SortingType =
        std::ranges::count(kVerticalPopups, id) > 0 ? ePopupButtonSorting::Vertical : ePopupButtonSorting::Horizontal;
    // Has to come last, since it rewrites the description, labels and buttons set above.
    ApplySpecialCases(id, data);
    return data;
}

// A later answer to the same popup replaces the earlier one.
void PopupTransitionMap::SetPopupFeedback(Id id, EventData::ItemSelectionData answer) {
    engine::Global<PopupAnswers>()._feedbackData[id] = std::move(answer);
}

// Returns a copy and leaves the stored answer in place, so the caller can reset the slot and go on
// using the result. Without that reset, the next fetch would return the same answer again.
std::optional<EventData::ItemSelectionData> PopupTransitionMap::GetPopupFeedback(Id id) {
    const auto& answers = engine::Global<PopupAnswers>()._feedbackData;
    return answers.contains(id) ? std::optional(answers.at(id)) : std::nullopt;
}

void PopupTransitionMap::ResetPopupFeedback(Id id) {
    engine::Global<PopupAnswers>()._feedbackData.erase(id);
}

// Depends on the order of the enum: both ends count, and so does whatever id is declared between
// them. Moving or inserting ids there changes the result.
bool PopupTransitionExt::IsRosterUpdatePermissionPopup(ePopupTransition id) {
    return id >= Id::AskRosterUpdate && id <= Id::AskRosterUpdateInvalid;
}

ePopupTransition PopupTransitionExt::GetRosterUpdatePermissionPopup(eRosterUpdateReason reason, bool online) {
    // Being online matters for a missing roster and for a routine check; a corrupted or invalid
    // roster has one popup for both cases.
    switch (reason) {
        case eRosterUpdateReason::NoLocalRoster:
        case eRosterUpdateReason::CheckForNewRoster:
            return online ? Id::AskRosterUpdateOnline : Id::AskRosterUpdate;
        case eRosterUpdateReason::CorruptedLocalRoster:
            return Id::AskRosterUpdateCorrupted;
        case eRosterUpdateReason::InvalidLocalRosterFormat:
            return Id::AskRosterUpdateInvalid;
    }
    return Id::None;
}

}  // namespace game
