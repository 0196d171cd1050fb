#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "engine/core/time/date_time.h"
#include "utils/math/curves.h"

namespace game {

class PlayerData;

/// The curves along which ratings rise and fall with age, by family: "Lower", "Midlow", "Mid", "UpperMid" and "Upper"
/// for starters and position players of each tier, and "Relief". A curve's id is its family's name and at most two
/// characters more.
class ZarvoCareerCurveConstants : public engine::Asset {
    ENGINE_DESCRIBED(ZarvoCareerCurveConstants);

public:
    /// The curve of a player who is as good as a player of his age can be.
    static constexpr std::string_view kPlayerRankingCurve = "Upper3";

    const std::string& Version() const { return _version; }
    /// Null for an id that the set does not hold.
    const utils::PolynomialCurve* GetCareerCurve(const std::string& id) const;
    void AddCareerCurve(const utils::PolynomialCurve& curve);
    void Clear();
    /// A curve for a player of his age and tier on that date. Throws `std::runtime_error` for a family without curves.
    std::string GetRandomCurveIdForPlayer(engine::DateTime currentDate, const PlayerData& player) const;

    static bool IsInFamily(const std::string& curveId, std::string_view family);

protected:
    void OnLoaded() override;

private:
    std::string _version;
    std::vector<utils::PolynomialCurve> _curveList;  // As stored.
    engine::OrderedMap<std::string, utils::PolynomialCurve> _curveDict;
};

}  // namespace game
