#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/data/teams/team.h"
#include "game/season/records/postseason_levels.h"
#include "game/ui/popups/popup_ui_view.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

class Franchise;
struct FranchiseGradingTunables;
struct SeasonSummaryItem;

/// One season's card of the franchise's summary: the year, the regular season's record and how far the club went.
class FranchiseOverSeasonItemVariables : public engine::Component {
public:
    void Init(const Franchise& franchise, int seasonIdx, bool played, int year);

    /// For looking at the cards while developing them: a level other than `None` stands in for every played season's
    /// last series.
    static inline ePostseasonLevel debugLevel = ePostseasonLevel::None;

private:
    ENGINE_DESCRIBED(FranchiseOverSeasonItemVariables);

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> RegularSeasonRecord;
    engine::Ref<engine::Label> PSSeries;
    engine::Ref<engine::Label> PSSeriesGames;
    engine::Ref<engine::Node> QuestionMark;
};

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

    static constexpr const char* kIconLocation = "TeamSpecific/HighResTeamIcons/";

    engine::Event<> OnPopupLeft;

    using PopupUIView::Init;
    /// Fills the popup; `leftListener` runs once, when the player leaves it.
    void Init(std::function<void()> leftListener);
    void OnLocalize();
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    int SeasonCardCount() const { return static_cast<int>(SeasonItems.size()); }

    void OnStart() override;

    /// With a card template, makes one card per season beside it, `seasonItemHorzOffset` apart.
    static void AccumulateStats(const Franchise& franchise, AccumulatedStats& stats, int& seasonsPlayed, int& rating,
                                engine::Node* seasonItem = nullptr, int seasonItemHorzOffset = 0,
                                std::vector<engine::Ref<engine::Node>>* seasonItems = nullptr);
    static int CalculateSeasonRating(const Franchise& franchise, int seasonIdx, bool played, AccumulatedStats& stats);
    /// The points of one played season of `seasonLength` regular-season games for the club `userTeam`, whose summary
    /// is `summary`; its figures are added to `stats`.
    static int SeasonPoints(const SeasonSummaryItem& summary, int seasonLength, eTeam userTeam,
                            const FranchiseGradingTunables& tunables, AccumulatedStats& stats);
    static std::string ConvertRatingToGrade(int rating);
    /// The grade of the rating averaged over the seasons played.
    static std::string FranchiseGrade(const Franchise& franchise);

private:
    ENGINE_DESCRIBED(FranchiseOverPopupUIView);

    void ClearSeasonItems();

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Team;
    engine::Ref<engine::Picture> TeamImage;
    engine::Ref<engine::Node> SeasonItem;
    /// The distance between neighbouring seasons of the summary, in interface units.
    int SeasonItemHorzOffset = 0;
    engine::Ref<engine::Label> GradeText;
    engine::Ref<engine::Label> GradeLabel;
    engine::Ref<engine::Label> Stat0Label, Stat0Data, Stat1Label, Stat1Data, Stat2Label, Stat2Data, Stat3Label,
        Stat3Data;
    std::function<void()> LeftListener;
    std::vector<engine::Ref<engine::Node>> SeasonItems;
    bool _left = false;
};

}  // namespace game
