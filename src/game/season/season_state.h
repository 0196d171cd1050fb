#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// Where a franchise or a stand-alone postseason stands.
ENGINE_ENUM(eSeasonState, None = -1, NotInProgress, InSeason, InSeasonMidGame, SeasonFinished, InPostSeason,
            InPostSeasonMidGame, PostSeasonEliminated, PostSeasonFinished, AllSeasonsCompleted, Count);

namespace SeasonStateExt {

constexpr bool IsValid(eSeasonState state) {
    return state >= eSeasonState::NotInProgress && state <= eSeasonState::AllSeasonsCompleted;
}

constexpr bool IsMidGame(eSeasonState state) {
    return state == eSeasonState::InSeasonMidGame || state == eSeasonState::InPostSeasonMidGame;
}

constexpr bool IsRegularSeason(eSeasonState state) {
    return state == eSeasonState::InSeason || state == eSeasonState::InSeasonMidGame;
}

constexpr bool IsPostSeason(eSeasonState state) {
    return state > eSeasonState::SeasonFinished;
}

constexpr bool HasValidGame(eSeasonState state) {
    return state == eSeasonState::InSeason || state == eSeasonState::InPostSeason || IsMidGame(state);
}

/// The user has no game left to play before something is decided or begun anew.
constexpr bool IsTransition(eSeasonState state) {
    return state == eSeasonState::SeasonFinished || state > eSeasonState::InPostSeasonMidGame;
}

}  // namespace SeasonStateExt

}  // namespace game
