/*
 * Fills and closes the two popups that tell the user about injured and returning players. The
 * injured popup shows one player per opening: OnStart takes the first unshown entry of the
 * season's list, marks it shown and records in a shared flag whether more remain, which
 * IsDisplayCompleted reports. The healed popup instead puts several players into its slots at once
 * and sums up the rest in a line of text. Both keep their shown marks in the season's data, not in
 * the view, so a new view carries on where the last one stopped.
 */
#include "game/ui/screens/season_hub/notices/injury_notices.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/data/i_season.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team_assets.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

// One flag serves all instances of the injured popup, so the answer outlives the view that set it.
// It starts true, meaning nothing is waiting until ResetDisplayIndex or OnStart says otherwise.
bool& InjuryNoticesCompleted() {
    static bool completed = true;
    return completed;
}

// Gives null without a main user, and callers must test the result.
std::shared_ptr<ISeason> NoticesSeason() {
    const User* user = Session::Current().MainUser();
    return user != nullptr ? user->GameProgress()->ActiveSeason() : nullptr;
}

std::string NoticeFullName(const PlayerData& player) {
    return player.FirstName() + " " + player.LastName();
}

// Only the press on the primary device closes the popup. The release and other devices return
// false, so one click cannot count twice.
bool NoticeClosesOnSelect(PopupUIController& controller, Device device, UIInputState state) {
    if (state != UIInputState::DOWN || device != App::M().Device().Primary()) {
        return false;
    }
    controller.Close();
    return true;
}

}  // namespace

ENGINE_TYPE(NewlyInjuredPopupUIView, PopupUIView) {
    ENGINE_FIELD(title);
    ENGINE_FIELD(acceptPrompt);
    ENGINE_FIELD(injuredPortrait);
    ENGINE_FIELD(injuredPortraitShadow);
    ENGINE_FIELD(injuredTeamLogo);
    ENGINE_FIELD(injuredName);
    ENGINE_FIELD(injuredDuration);
    type.Method("OnAnimationCallback", &NewlyInjuredPopupUIView::OnAnimationCallback);
}

ENGINE_TYPE(HealedPlayerSlot) {
    ENGINE_FIELD(Position);
    ENGINE_FIELD(Number);
    ENGINE_FIELD(Name);
    ENGINE_FIELD(Details);
    ENGINE_FIELD(Group);
}

ENGINE_TYPE(NewlyHealedPopupUIView, PopupUIView) {
    ENGINE_FIELD(notShownLabel);
    ENGINE_FIELD(injured1);
    ENGINE_FIELD(injured2);
    ENGINE_FIELD(injured3);
    type.Method("OnAnimationCallback", &NewlyHealedPopupUIView::OnAnimationCallback);
}

ENGINE_TYPE(InjuryInfoPopupUIController, PopupUIController) {}
ENGINE_TYPE(InjuryReturningPopupUIController, PopupUIController) {}

// Only whether the count is zero matters here; OnStart later recounts from the season's list.
void NewlyInjuredPopupUIView::ResetDisplayIndex(int displayCount, Device) {
    InjuryNoticesCompleted() = displayCount == 0;
}

bool NewlyInjuredPopupUIView::IsDisplayCompleted() {
    return InjuryNoticesCompleted();
}

void NewlyInjuredPopupUIView::OnStart() {
    PopupUIView::OnStart();
    const std::shared_ptr<ISeason> season = NoticesSeason();
    if (!season) {
        return;
    }
    // Taken by reference, because the mark set below must land in the season's own map, where the
    // bool tells whether the player was shown.
    std::map<int, bool>& injured = season->GetNewlyInjuredList();
    int pending = 0;
    int playerId = -1;
    // The map runs in ascending id, so the lowest unshown id is kept while the loop goes on
    // counting. With 12 shown and 30 and 45 not, it picks 30 with 2 pending; the next opening
    // picks 45 with 1 pending.
    for (const auto& [id, shown] : injured) {
        if (!shown) {
            playerId = pending == 0 ? id : playerId;
            ++pending;
        }
    }
    if (pending == 0) {
        InjuryNoticesCompleted() = true;
        return;
    }
    // The player about to be shown is still in the count, so 1 means that this is the last notice.
    InjuryNoticesCompleted() = pending == 1;
    framework::Log::Info("NewlyInjuredPopupUIView player {0}: {1} of {2} to follow, completed {3}", playerId,
                         pending - 1, pending, InjuryNoticesCompleted());
    // Marked before the lookups below, so a player whose data or injury is not found does not come
    // up again and hold back the ones after him.
    injured[playerId] = true;

    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const std::shared_ptr<PlayerData> player = players.GetPlayerData(playerId);
    const std::shared_ptr<PlayerInjury> injury = players.GetPlayerInjury(playerId);
    if (!player || !injury) {
        return;
    }
    SetLabel(title.Get(), engine::ToUpper(injury->GetDetailedName()));
    // A default DateTime counts as no current game time, and the duration is then reckoned from
    // the last game played.
    engine::DateTime reference = season->GameTime();
    if (reference == engine::DateTime()) {
        reference = season->GetLastPlayedGameTime();
    }
    SetLabel(injuredDuration.Get(), injury->GetDurationString(reference));
    SetPicture(injuredPortrait.Get(), TeamAssets::GetPlayerPicture(playerId));
    SetPicture(injuredPortraitShadow.Get(), TeamAssets::GetPlayerPicture(playerId));
    SetLabel(injuredName.Get(), engine::ToUpper(NoticeFullName(*player)));
    SetPicture(injuredTeamLogo.Get(), ClubLogo(season->ChosenUserTeam()));
    SetLabel(acceptPrompt.Get(), engine::Localize("NewsPaperContinue"));
}

void NewlyInjuredPopupUIView::OnButtonPressed(eElementID) {
    if (PopupUIController* controller = PopupController()) {
        controller->Close();
    }
}

// The number is cast without a range check, so callers must pass values of eAnimationList.
void NewlyInjuredPopupUIView::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void NewlyHealedPopupUIView::OnStart() {
    PopupUIView::OnStart();
    // Cleared first, so the line stays empty when every pending player fits or there is no season.
    SetLabel(notShownLabel.Get(), "");
    const std::shared_ptr<ISeason> season = NoticesSeason();
    std::vector<std::shared_ptr<PlayerInjury>> pending;
    if (season) {
        for (const auto& injury : season->GetNewlyHealedList()) {
            if (injury && !injury->ShownToUser()) {
                pending.push_back(injury);
            }
        }
    }
    // The array has three entries, so kSlots must not exceed three.
    HealedPlayerSlot* slots[] = {&injured1, &injured2, &injured3};
    int filled = 0;
    for (const auto& injury : pending) {
        if (filled == kSlots) {
            break;
        }
        // A player who is not found is passed over without using up a slot, and his injury stays
        // unmarked.
        const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(injury->Id());
        if (!player) {
            continue;
        }
        HealedPlayerSlot& slot = *slots[filled++];
        SetLabel(slot.Position.Get(), ZarvoTeamPositionExt::GetPositionShortName(player->NaturalPosition()));
        SetLabel(slot.Number.Get(), player->Number());
        SetLabel(slot.Name.Get(), NoticeFullName(*player));
        SetLabel(slot.Details.Get(), injury->GetReturningDescription());
        // Only injuries that reached a slot are marked; those left over stay pending for a later
        // opening.
        injury->SetShownToUser(true);
    }
    // The cast comes before the subtraction because size() is unsigned: one pending injury with
    // three slots must give -2, not a huge number. Five pending give 2, which takes the plural
    // text.
    const int others = static_cast<int>(pending.size()) - kSlots;
    if (others > 0) {
        SetLabel(notShownLabel.Get(), others == 1
                                          ? engine::Localize("InjuryReturningOther")
                                          : engine::FormatText(engine::Localize("InjuryReturningOthers"), others));
    }
    // Slots that got no player are blanked and their group hidden; with nothing pending that is
    // all of them.
    for (int index = filled; index < kSlots; ++index) {
        HealedPlayerSlot& slot = *slots[index];
        for (engine::Label* label : {slot.Position.Get(), slot.Number.Get(), slot.Name.Get(), slot.Details.Get()}) {
            SetLabel(label, "");
        }
        SetShown(slot.Group.Get(), false);
    }
}

void NewlyHealedPopupUIView::OnButtonPressed(eElementID) {
    if (PopupUIController* controller = PopupController()) {
        controller->Close();
    }
}

void NewlyHealedPopupUIView::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

bool InjuryInfoPopupUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    return NoticeClosesOnSelect(*this, device, state);
}

bool InjuryReturningPopupUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    return NoticeClosesOnSelect(*this, device, state);
}

}  // namespace game
