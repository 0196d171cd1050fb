// The members of the global data that follow the game mode into the active season: the roster size and the injury and
// trade settings. They read the session's main user, whose records include the global data, so they stand above both,
// still on the records floor, where the peer and the rules may call them. The mode is the one that the match
// configuration installs for the records, and the season is reached through the records' own interface to it, so each
// asks the configuration and the season at the moment it is called.

#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/match/records/game_mode_ext.h"
#include "game/match/records/mode_being_played.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

std::shared_ptr<ISeason> GlobalData::ActiveSeason() const {
    const User* user = _session->MainUser();
    return user != nullptr && GameModeExt::IsSeason(ModeBeingPlayed::Current()) ? user->GameProgress()->ActiveSeason()
                                                                                : nullptr;
}

std::shared_ptr<ISeason> GlobalData::FranchiseSeason() const {
    return ModeBeingPlayed::Current() == eGameMode::Franchise ? ActiveSeason() : nullptr;
}

int GlobalData::RosterSize() const {
    switch (ModeBeingPlayed::Current()) {
        case eGameMode::Franchise:
        case eGameMode::Postseason:
        case eGameMode::Ranked:
            return kFullRosterSize;
        case eGameMode::Friendly:
            return _friendlyRosterSize;
        default:
            return _exhibitionRosterSize;
    }
}

void GlobalData::SetRosterSize(int size) {
    switch (ModeBeingPlayed::Current()) {
        case eGameMode::Franchise:
        case eGameMode::Postseason:
            if (const auto season = ActiveSeason()) {
                season->SetRosterSize(size);
            }
            break;
        case eGameMode::Ranked:
            break;
        case eGameMode::Friendly:
            _friendlyRosterSize = size;
            break;
        default:
            _exhibitionRosterSize = size;
    }
}

eInjurySetting GlobalData::InjurySetting() const {
    const auto season = FranchiseSeason();
    return season ? season->InjurySetting() : eInjurySetting::Off;
}

void GlobalData::SetInjurySetting(eInjurySetting setting) {
    if (const auto season = FranchiseSeason()) {
        season->SetInjurySetting(setting);
    }
}

eTradesSetting GlobalData::TradesSetting() const {
    const auto season = FranchiseSeason();
    return season ? season->TradesSetting() : eTradesSetting::Unrestricted;
}

void GlobalData::SetTradesSetting(eTradesSetting setting) {
    if (const auto season = FranchiseSeason()) {
        season->SetTradesSetting(setting);
    }
}

}  // namespace game
