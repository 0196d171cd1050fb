/*
 * Expands short lists of rules into full tables of what fielders do and where they stand.
 * `Resolve` goes through the rules for one situation and gathers what they give to each fielder;
 * `MakePlay` reads the result as names of duties, and `MakeShifts` reads it as places on the
 * field. The playbook covers each fielder the ball may go to, with each state of the bases and
 * both sides, which makes 9 * 8 * 2 = 144 plays.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "bake/generator.h"

namespace bake {
namespace {

using engine::Json;

constexpr std::array kFielders = {"LeftField",  "CenterField", "RightField", "ThirdBase", "ShortStop",
                                  "SecondBase", "FirstBase",   "Pitcher",    "Catcher"};
/// Each name holds the bases that are taken.
constexpr std::array kRunners = {"None",  "First",         "Second",         "FirstAndSecond",
                                 "Third", "FirstAndThird", "SecondAndThird", "All"};

// Built by position in `MakePlaybook`, so the order of the fields matters: all three are text, and
// a swap would still compile.
struct Situation {
    std::string_view ball;
    std::string_view side;
    std::string_view runners;
};

// A rule applies when each condition it has is met. A key that is absent places no limit, while a
// key with an empty list can never match.
bool Applies(const Json& rule, const Situation& situation) {
    const auto any = [&](std::string_view key, auto matches) {
        return !rule.Has(key) ||
               std::ranges::any_of(rule[key].Items(), [&](const Json& name) { return matches(name.AsString()); });
    };
    return any("ball", [&](std::string_view name) { return name == situation.ball; }) &&
           any("side", [&](std::string_view name) { return name == situation.side; }) &&
           any("runner", [&](std::string_view name) {
               // Looks for the rule's name inside the state's name, so "Second" matches both
               // "FirstAndSecond" and "SecondAndThird". "All" spells out no bases and needs a test
               // of its own.
               return situation.runners == "All" || situation.runners.find(name) != std::string_view::npos;
           });
}

/// What the rules give to each fielder, by his name.
Json Resolve(const Json& source, const Situation& situation) {
    Json given = Json::Object();
    for (const Json& rule : source["rules"].Items()) {
        if (Applies(rule, situation)) {
            for (const auto& [fielder, value] : rule["set"].Members()) {
                // A later rule replaces what an earlier one gave to the same fielder and leaves
                // the others alone, so general rules belong before their exceptions.
                given[fielder] = value;
            }
        }
    }
    return given;
}

Json MakePlay(const Json& source, const Situation& situation) {
    const Json duties = Resolve(source, situation);
    Json fielders = Json::Array();
    for (const char* fielder : kFielders) {
        Json actions = Json::Array();
        // The fielder the ball goes to gets an empty list of actions even if a rule names him, as
        // does one to whom no rule gives a duty. Both still appear in the play.
        if (fielder != situation.ball && duties.Has(fielder)) {
            actions.Add(source["duties"][duties[fielder].AsString()]);
        }
        fielders.Add(
            Json::Object({{"FielderPosition", fielder}, {"FielderActions", Json::Object({{"Actions", actions}})}}));
    }
    return Json::Object({{"PlayLocation", situation.ball},
                         {"RunnersOnBase", situation.runners},
                         {"FieldSide", situation.side},
                         {"Fielders", fielders}});
}

Json MakePlaybook(const Json& source) {
    Json plays = Json::Array();
    for (const char* ball : kFielders) {
        for (const char* runners : kRunners) {
            for (const char* side : {"Left", "Right"}) {
                plays.Add(MakePlay(source, {ball, side, runners}));
            }
        }
    }
    return Json::Object(
        {{"type", "DefensivePlaybookContext"}, {"_playbookCollection", Json::Object({{"Plays", plays}})}});
}

// Here the side of the situation is the batter's hand, so a rule's "side" key chooses by hand.
Json MakeShifts(const Json& source, std::string_view hand) {
    Json shifts = Json::Array();
    for (const char* runners : kRunners) {
        const Json spots = Resolve(source, {.ball = {}, .side = hand, .runners = runners});
        Json locations = Json::Array();
        for (const auto& [fielder, spot] : spots.Members()) {
            // A spot is a pair of numbers, and a 0 goes between them: [3, 20] becomes [3, 0, 20].
            // Fielders without a spot are left out.
            locations.Add(
                Json::Object({{"PlayLocation", fielder}, {"Destination", Json::Array({spot.At(0), 0, spot.At(1)})}}));
        }
        // The entry does not say which bases are taken; only its place in the list does. One is
        // added for each state, even with no locations, and their order is that of `kRunners`.
        shifts.Add(Json::Object({{"_fielderShiftLocation", locations}}));
    }
    return shifts;
}

}  // namespace

BAKE_GENERATOR(playbook) {
    context.WriteResource("fielding/playbook.json", MakePlaybook(context.ReadJson("fielding/plays.json")).Dump());
    const Json shifts = context.ReadJson("fielding/shifts.json");
    context.WriteResource("fielding/shifts.json",
                          Json::Object({{"type", "DefensiveShiftingContext"},
                                        {"_leftBatterDefensiveShifts", MakeShifts(shifts, "Left")},
                                        {"_rightBatterDefensiveShifts", MakeShifts(shifts, "Right")}})
                              .Dump());
}

}  // namespace bake
