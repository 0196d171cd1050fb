#pragma once

#include <string>

#include "game/ui/popups/popup_ui_view.h"

namespace game {

class Franchise;

/// The summary of a franchise that has played its last season, and the letter grade of the whole franchise, which the
/// franchise tiles show as well.
class FranchiseOverPopupUIView : public PopupUIView {
public:
    /// Counters over every played season.
    struct AccumulatedStats {
        int RegularSeason_PossibleGames = 0;
        int RegularSeason_Wins = 0;
        int PostSeasonAppearances = 0;
        int WildCardAppearances = 0;
        int PostSeason_Games = 0;
        int PostSeason_Wins = 0;
        int WC_Wins = 0;
        int DS_Wins = 0;
        int CS_Wins = 0;
        int WS_Wins = 0;
        int AtBats = 0;
        int Hits = 0;
        int EarnedRuns = 0;
        int OutsRecorded = 0;
    };

    // TODO(franchise-screens): the popup itself, with its season cards, opens from the season hub.
    static void AccumulateStats(const Franchise& franchise, AccumulatedStats& stats, int& seasonsPlayed, int& rating);
    static int CalculateSeasonRating(const Franchise& franchise, int seasonIdx, bool played, AccumulatedStats& stats);
    static std::string ConvertRatingToGrade(int rating);
    /// The grade of the rating averaged over the seasons played.
    static std::string FranchiseGrade(const Franchise& franchise);

private:
    ENGINE_DESCRIBED(FranchiseOverPopupUIView);
};

}  // namespace game
