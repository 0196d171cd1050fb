#include "game/data/franchise/career_curves.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/text/strings.h"
#include "game/data/game_utils.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/roster/player_ranking_calculator.h"

namespace game {

namespace {

constexpr std::size_t kLongestFamilySuffix = 2;
constexpr int kYearsOfCareerAhead = 3;

struct TierBound {
    float relativeRanking;
    std::string_view family;
};

// By the player's ranking against the best that a player of his age can be, in percent.
constexpr std::array<TierBound, 5> kTierBounds = {{{60.0f, "Lower"},
                                                   {67.0f, "Midlow"},
                                                   {75.0f, "Mid"},
                                                   {85.0f, "UpperMid"},
                                                   {std::numeric_limits<float>::max(), "Upper"}}};
constexpr std::string_view kReliefFamily = "Relief";

}  // namespace

ENGINE_TYPE(ZarvoCareerCurveConstants, engine::Asset) {
    ENGINE_FIELD(_version);
    ENGINE_FIELD(_curveList);
}

void ZarvoCareerCurveConstants::OnLoaded() {
    for (const utils::PolynomialCurve& curve : _curveList) {
        AddCareerCurve(curve);
    }
    _curveList.clear();
}

const utils::PolynomialCurve* ZarvoCareerCurveConstants::GetCareerCurve(const std::string& id) const {
    return _curveDict.Find(id);
}

void ZarvoCareerCurveConstants::AddCareerCurve(const utils::PolynomialCurve& curve) {
    _curveDict.insert_or_assign(curve.Id(), curve);
}

void ZarvoCareerCurveConstants::Clear() {
    _curveList.clear();
    _curveDict.clear();
}

bool ZarvoCareerCurveConstants::IsInFamily(const std::string& curveId, std::string_view family) {
    return curveId.size() >= family.size() && curveId.size() <= family.size() + kLongestFamilySuffix &&
           engine::EqualsIgnoreCase(std::string_view(curveId).substr(0, family.size()), family);
}

std::string ZarvoCareerCurveConstants::GetRandomCurveIdForPlayer(engine::DateTime currentDate,
                                                                 const PlayerData& player) const {
    const int age = Utils::CalculateAgeFromDateOfBirth(currentDate, player.DateOfBirth());

    std::string_view family = kReliefFamily;
    if (player.NaturalPosition() != eZarvoTeamPosition::ReliefPitcher) {
        const float ranking = PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, player);
        const utils::PolynomialCurve* best = GetCareerCurve(std::string(kPlayerRankingCurve));
        const float reference = best ? best->Evaluate(static_cast<float>(age)) / 100.0f : 0.0f;
        const float relative = reference == 0.0f ? ranking : ranking / reference;
        family = std::ranges::find_if(kTierBounds, [&](const TierBound& bound) {
                     return relative <= bound.relativeRanking;
                 })->family;
    }

    // One walk of the set in its order, holding no list: the curves that reach far enough into his career each
    // draw their key as they are met, the first with the smallest key that he is old enough for wins, and failing
    // that the first with the smallest start among the smallest keys. With no such curve, the family's first longest
    // curve stands alone and draws its key after the walk. Strict comparisons keep the earlier curve on ties, as a
    // stable sort of the drawn keys would.
    const float lastAge = static_cast<float>(age + kYearsOfCareerAhead);
    const utils::PolynomialCurve* longest = nullptr;
    const utils::PolynomialCurve* chosen = nullptr;
    float chosenKey = 0.0f;
    const utils::PolynomialCurve* earliest = nullptr;
    float earliestKey = 0.0f;
    const auto weigh = [&](const utils::PolynomialCurve& curve) {
        const float key = engine::PlayRandom().Range(0.0f, 1.0f);
        if (curve.MinX() <= static_cast<float>(age) && (!chosen || key < chosenKey)) {
            chosen = &curve;
            chosenKey = key;
        }
        if (!earliest || curve.MinX() < earliest->MinX() || (!(earliest->MinX() < curve.MinX()) && key < earliestKey)) {
            earliest = &curve;
            earliestKey = key;
        }
    };
    for (const auto& [id, curve] : _curveDict) {
        if (!IsInFamily(id, family)) {
            continue;
        }
        if (!longest || longest->MaxX() < curve.MaxX()) {
            longest = &curve;
        }
        if (curve.MaxX() >= lastAge) {
            weigh(curve);
        }
    }
    if (!longest) {
        throw std::runtime_error("Unable to get curve with category: " + std::string(family));
    }
    if (!earliest) {
        weigh(*longest);
    }
    return chosen ? chosen->Id() : earliest->Id();
}

}  // namespace game
