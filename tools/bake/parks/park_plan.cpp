/*
 * Names the members of landmark pieces and park plans for the JSON reader, then joins three tables
 * into finished plans. ReadParkPlans loads the landmarks and the plans first, because a plan's
 * code and landmark are the keys for the lookups that follow. A key that is not found is reported
 * through the read context of the parks file.
 */
#include "bake/parks/park_plan.h"

#include <algorithm>
#include <map>

#include "bake/generator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace bake {

ENGINE_TYPE(LandmarkPiece) {
    ENGINE_FIELD(shape);
    ENGINE_FIELD(at);
    ENGINE_FIELD(size);
    ENGINE_FIELD(turn);
    ENGINE_FIELD(color);
    ENGINE_FIELD(glows);
    ENGINE_FIELD(copies);
    ENGINE_FIELD(step);
    ENGINE_FIELD(spin);
    ENGINE_FIELD(pivot);
}

// The members from name to landmarkPieces stay out of this list: ReadParkPlans fills them from the
// clubs and the landmarks after the row has been read.
ENGINE_TYPE(ParkPlan) {
    ENGINE_FIELD(code);
    ENGINE_FIELD(fence);
    ENGINE_FIELD(angled);
    ENGINE_FIELD(heights);
    ENGINE_FIELD(bleachers);
    ENGINE_FIELD(upperBleachers);
    ENGINE_FIELD(upperDeckReach);
    ENGINE_FIELD(upperRows);
    ENGINE_FIELD(thirdDeck);
    ENGINE_FIELD(roof);
    ENGINE_FIELD(roofShape);
    ENGINE_FIELD(roofColor);
    ENGINE_FIELD(bleacherRoofs);
    ENGINE_FIELD(mowing);
    ENGINE_FIELD(mowingWidth);
    ENGINE_FIELD(mowingStrength);
    ENGINE_FIELD(moundPath);
    ENGINE_FIELD(grass);
    ENGINE_FIELD(clay);
    ENGINE_FIELD(wall);
    ENGINE_FIELD(seats);
    ENGINE_FIELD(masonry);
    ENGINE_FIELD(facade);
    ENGINE_FIELD(battersEye);
    ENGINE_FIELD(battersEyeColor);
    ENGINE_FIELD(lightTowers);
    ENGINE_FIELD(seatStyle);
    ENGINE_FIELD(suiteStyle);
    ENGINE_FIELD(wallFacing);
    ENGINE_FIELD(setting);
    ENGINE_FIELD(landmark);
    ENGINE_FIELD(landmarkBearing);
}

std::vector<ParkPlan> ReadParkPlans(Context& context) {
    std::map<std::string, std::vector<LandmarkPiece>> landmarks;
    engine::ReadContext landmarkFile("parks/landmarks.json");
    engine::ReadValue(landmarks, context.ReadJson(landmarkFile.File()), landmarkFile);

    std::vector<ParkPlan> plans;
    engine::ReadContext parkFile("parks/parks.json");
    engine::ReadValue(plans, context.ReadJson(parkFile.File()), parkFile);

    const engine::Json clubs = context.ReadJson("clubs/clubs.json").At("teams");
    for (ParkPlan& plan : plans) {
        const engine::ReadContext::Scope scope(parkFile, plan.code);
        // The iterator points into clubs, which lives until the function returns.
        const auto club = std::ranges::find(clubs.Items(), plan.code,
                                            [](const engine::Json& team) { return team.At("code").AsString(); });
        // Below, club is dereferenced and at() is called with the landmark's name, so both must be
        // known to exist here.
        if (club == clubs.Items().end() || !landmarks.contains(plan.landmark)) {
            parkFile.Fail("no such club or landmark");
        }
        engine::ReadMember(plan.name, *club, "park", parkFile);
        engine::ReadMember(plan.place, *club, "place", parkFile);
        engine::ReadMember(plan.nickname, *club, "nickname", parkFile);
        engine::ReadMember(plan.primary, *club, "primary", parkFile);
        engine::ReadMember(plan.secondary, *club, "secondary", parkFile);
        engine::ReadMember(plan.accent, *club, "accent", parkFile);
        // This copies the pieces, so several parks may name the same landmark and the table may go
        // when the function returns.
        plan.landmarkPieces = landmarks.at(plan.landmark);
    }
    return plans;
}

}  // namespace bake
