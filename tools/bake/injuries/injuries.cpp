/*
 * Turns the hand-written injury plan into the tables of game::InjuryConstants and writes them as
 * one JSON resource. AddRates runs once for the events and at-bat results; the other steps then
 * run once for each injury. Some tables are set by the injury's key, while others grow by a row
 * per call, so their rows follow the order in which Values lists the injuries. An enum name that
 * cannot be parsed throws and so ends the bake.
 */
#include <algorithm>
#include <stdexcept>

#include "bake/generator.h"
#include "engine/core/data/registry.h"
#include "game/data/injuries/injury_tunables.h"

namespace bake {
namespace {

using engine::Json;
using utils::EnumTools::Values;

/// The columns of a row of "kinds".
enum InjuryColumn { kWord, kPart, kGeneralPart, kArea, kCause, kFrequency, kCourse };

// Throws on an unknown name, so that a typing error in the plan is reported with the word itself
// and does not turn into some default member.
template <class Enum>
Enum InjuryEnum(const Json& name) {
    const std::optional<Enum> member = engine::ParseEnum<Enum>(name.AsString());
    if (!member) {
        throw std::runtime_error("injuries.json: unknown name " + name.AsString());
    }
    return *member;
}

// Multiplies the weight of the kind's cause by the kind's own frequency: a cause of weight 3 and a
// frequency of 20 give 60. A cause that the list leaves out gives 0, so the kind gets no weight
// there.
int WeightOfKind(const Json& kind, const Json& causes) {
    const std::string& cause = kind.Items().at(kCause).AsString();
    return causes.Has(cause) ? causes[cause].AsInt() * kind.Items().at(kFrequency).AsInt() : 0;
}

// Names the parts without a left and right. A part added to the enum counts as two-sided until it
// is listed here.
bool HasTwoSides(game::eBodyPart part) {
    using enum game::eBodyPart;
    return part != None && part != Head && part != Neck && part != Back && part != Abdomen;
}

void AddWords(game::InjuryConstants& tables, game::eInjury injury, const Json& kind) {
    tables.ByInjuryInjuryType[injury] = InjuryEnum<game::eInjuryType>(kind.Items().at(kWord));
    tables.ByInjuryBodyPart[injury] = InjuryEnum<game::eBodyPart>(kind.Items().at(kPart));
    tables.ByInjuryBodyPartGeneral[injury] = InjuryEnum<game::eBodyPart>(kind.Items().at(kGeneralPart));
    tables.ByInjuryBodyArea[injury] = InjuryEnum<game::eBodyArea>(kind.Items().at(kArea));
    // Reads the body part stored a few lines above, so it must stay below that assignment. The
    // specific part decides, not the general one.
    tables.ByInjuryIsBodyPartSided[injury] = HasTwoSides(tables.ByInjuryBodyPart[injury]);
    tables.IsPitcherOnlyInjury[injury] = kind.Items().at(kCause).AsString() == "pitching";
}

// Appends one row to each of three tables, so it must run exactly once per injury and in the order
// of Values.
void AddCourse(game::InjuryConstants& tables, const Json& course) {
    auto& weights = tables.ByInjurySeverityWeights.emplace_back();
    auto& days = tables.ByInjurySeverityDurationRanges.emplace_back();
    auto& allowed = tables.ByInjuryAllowed.emplace_back();
    bool isPossible = false;
    for (const game::eInjurySeverity severity : Values<game::eInjurySeverity>()) {
        const int index = engine::ToInt(severity);
        // The severity's number is the position in the plan's lists, so "weights" and "days" need
        // an entry for each severity, in enum order.
        weights[severity] = course["weights"].Items().at(index).AsInt();
        days[severity] = {course["days"].Items().at(index).Items().at(0).AsFloat(),
                          course["days"].Items().at(index).Items().at(1).AsFloat()};
        // Stays true once a severity has a weight: weights of 0, 5, 0 give false, true, true. A
        // setting is thus allowed when its severity or one earlier in the loop can occur. If
        // severities share a setting, the last one written stands.
        isPossible = isPossible || weights[severity] > 0;
        allowed[engine::ToInt(game::InjurySeverityExt::ToInjurySetting(severity))] = isPossible;
    }
}

void AddWeights(game::InjuryConstants& tables, const Json& kind, const Json& plan) {
    auto& byEvent = tables.SimConstants.ByEventWeights.emplace_back();
    for (const game::eInjurySimEvent event : Values<game::eInjurySimEvent>()) {
        const std::string name = engine::EnumName(event);
        // An event that the plan does not name gets weight 0 here and rate 0 in AddRates, so the
        // plan may leave events out.
        byEvent[event] = plan["events"].Has(name) ? WeightOfKind(kind, plan["events"][name]["causes"]) : 0;
    }

    game::AtBatInjuryConstants& atBat = tables.ByAtBatResult;
    // The lists are held by pointer, so that emplace_back grows the real tables and not copies.
    for (const auto& [role, lists] : {std::pair{"pitcher", &atBat.ByInjuryPitcherWeights},
                                      {"batter", &atBat.ByInjuryBatterWeights},
                                      {"runner", &atBat.ByInjuryRunnerWeights},
                                      {"fielder", &atBat.ByInjuryFielderWeights}}) {
        // Fills the whole new row with one value: the weight depends on the kind and the role, and
        // on nothing else in the row.
        std::ranges::fill(lists->emplace_back().Data, WeightOfKind(kind, plan["roles"][role]));
    }
}

void AddRates(game::InjuryConstants& tables, const Json& plan) {
    for (const game::eInjurySimEvent event : Values<game::eInjurySimEvent>()) {
        const std::string name = engine::EnumName(event);
        tables.SimConstants.OccurranceRate.push_back(plan["events"].Has(name) ? plan["events"][name]["rate"].AsFloat()
                                                                              : 0.0f);
    }
    for (const game::HitResultType result : Values<game::HitResultType>()) {
        // Unlike the events, results are looked up without a Has test, so the plan should have a
        // row for each of them, with "victims" in the order of eInjuryPosition.
        const Json& row = plan["results"][engine::EnumName(result)];
        tables.ByAtBatResult.OccurranceRate.push_back(row["rate"].AsFloat());
        auto& victims = tables.ByAtBatResult.ByPositionWeights.emplace_back();
        for (const game::eInjuryPosition position : Values<game::eInjuryPosition>()) {
            victims[position] = row["victims"].Items().at(engine::ToInt(position)).AsInt();
        }
    }
}

}  // namespace

BAKE_GENERATOR(injuries) {
    const Json plan = context.ReadJson("injuries/injuries.json");
    game::InjuryConstants tables;
    tables.ImportDesc = "content/injuries/injuries.json";
    AddRates(tables, plan);
    // AddCourse and AddWeights append, so skipping an injury here would shift the rows of those
    // after it.
    for (const game::eInjury injury : Values<game::eInjury>()) {
        const Json& kind = plan["kinds"][engine::EnumName(injury)];
        AddWords(tables, injury, kind);
        AddCourse(tables, plan["courses"][kind.Items().at(kCourse).AsString()]);
        AddWeights(tables, kind, plan);
    }
    context.WriteResource("season/injury_constants.json", engine::WriteObject(tables).Dump());
}

}  // namespace bake
