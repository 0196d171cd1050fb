// The members of the global data that follow the game mode into the active season: the roster size and the injury and
// trade settings. They stand with the season they ask, so that the record itself stays on the records floor.

#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"

namespace game {

// Null without a main user or outside the season modes, so callers test the result before using
// it.
std::shared_ptr<ISeason> GlobalData::ActiveSeason() const {
    const User* user = _session->MainUser();
    return user != nullptr && game::GameSetup::Current().IsSeasonMode() ? user->GameProgress()->ActiveSeason()
                                                                        : nullptr;
}

// Narrower than ActiveSeason: a stand-alone postseason gives null here, so the injury and trade
// settings take their fallbacks in that mode too.
std::shared_ptr<ISeason> GlobalData::FranchiseSeason() const {
    return game::GameSetup::Current().GameMode() == eGameMode::Franchise ? ActiveSeason() : nullptr;
}

int GlobalData::RosterSize() const {
    switch (game::GameSetup::Current().GameMode()) {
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
    switch (game::GameSetup::Current().GameMode()) {
        case eGameMode::Franchise:
        case eGameMode::Postseason:
            // Without an active season the new size is dropped and nothing is stored for later.
            if (const auto season = ActiveSeason()) {
                season->SetRosterSize(size);
            }
            break;
        // Ranked play ignores the request, since RosterSize gives it kFullRosterSize in any case.
        case eGameMode::Ranked:
            break;
        // Friendly games and the remaining modes keep separate sizes, so changing one leaves the
        // other as it was.
        case eGameMode::Friendly:
            _friendlyRosterSize = size;
            break;
        default:
            _exhibitionRosterSize = size;
    }
}

// Outside a franchise injuries read as off, so callers need no mode check of their own.
eInjurySetting GlobalData::InjurySetting() const {
    const auto season = FranchiseSeason();
    return season ? season->InjurySetting() : eInjurySetting::Off;
}

void GlobalData::SetInjurySetting(eInjurySetting setting) {
    // Outside a franchise the new setting goes nowhere, and InjurySetting keeps giving Off.
    if (const auto season = FranchiseSeason()) {
        season->SetInjurySetting(setting);
    }
}

eTradesSetting GlobalData::TradesSetting() const {
    const auto season = FranchiseSeason();
    // The fallback here is the permissive one, unlike that of the injuries: with no franchise
    // season, trades count as unrestricted.
    return season ? season->TradesSetting() : eTradesSetting::Unrestricted;
}

void GlobalData::SetTradesSetting(eTradesSetting setting) {
    if (const auto season = FranchiseSeason()) {
        season->SetTradesSetting(setting);
    }
}

}  // namespace game
