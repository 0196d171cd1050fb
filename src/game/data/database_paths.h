/*
 * Holds compile-time names only, with no code that opens or checks a file. The asset paths spell
 * out the folder in full instead of being built from kAssetFilesPath, so moving the folder means
 * changing all of them together. Four tables have a second constant for the downloaded variant:
 * the players, their attributes, their statistics and the teams. The views refer to string
 * literals, so they can be kept for as long as the program runs.
 */
#pragma once

#include <string_view>

namespace game {

/// The names of the database's assets. The tables of players, ratings, statistics and rosters are files in the tagged
/// save format, and the team identities and name pools are JSON. A downloaded variant has "Updated" appended.
struct DatabasePaths {
    // Ends in a slash, so an asset's bare name can follow it directly.
    static constexpr std::string_view kAssetFilesPath = "GameConstants/SimulationData/";
    static constexpr std::string_view kVexaTeamsInfoPath = "GameConstants/SimulationData/VexaTeamsInfo";
    static constexpr std::string_view kSeasonSchedulePath = "GameConstants/SimulationData/SeasonSchedule";
    static constexpr std::string_view kScheduleTemplatePath = "GameConstants/SimulationData/ScheduleTemplate";
    static constexpr std::string_view kZarvoPlayerListPath = "GameConstants/SimulationData/ZarvoPlayerList";
    static constexpr std::string_view kZarvoPlayerListUpdatedPath =
        "GameConstants/SimulationData/ZarvoPlayerListUpdated";
    static constexpr std::string_view kZarvoPlayerAttributesListPath =
        "GameConstants/SimulationData/ZarvoPlayerAttributesList";
    static constexpr std::string_view kZarvoPlayerAttributesListUpdatedPath =
        "GameConstants/SimulationData/ZarvoPlayerAttributesListUpdated";
    static constexpr std::string_view kZarvoPlayerStatsListPath = "GameConstants/SimulationData/ZarvoPlayerStatsList";
    static constexpr std::string_view kZarvoPlayerStatsListUpdatedPath =
        "GameConstants/SimulationData/ZarvoPlayerStatsListUpdated";
    static constexpr std::string_view kZarvoTeamListPath = "GameConstants/SimulationData/ZarvoTeamList";
    static constexpr std::string_view kZarvoTeamListUpdatedPath = "GameConstants/SimulationData/ZarvoTeamListUpdated";
    static constexpr std::string_view kZarvoCareerCurvesPath = "GameConstants/SimulationData/ZarvoCareerCurves";
    static constexpr std::string_view kZarvoPlayerNamesPath = "GameConstants/SimulationData/ZarvoPlayerNames";
    static constexpr std::string_view kZarvoRetiredPlayerNumbersPath =
        "GameConstants/SimulationData/ZarvoRetiredPlayerNumbers";

    // Brings its own dot, while the paths above carry no extension: "ZarvoTeamList" followed by
    // this gives "ZarvoTeamList.bytes".
    static constexpr std::string_view kTableExtension = ".bytes";
};

}  // namespace game
