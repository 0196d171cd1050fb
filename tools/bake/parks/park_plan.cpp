#include "bake/parks/park_plan.h"

#include <algorithm>
#include <map>

#include "bake/generator.h"
#include "engine/core/data/registry.h"

namespace bake {

ENGINE_TYPE(LandmarkPiece) {
    type.Field("shape", &LandmarkPiece::shape);
    type.Field("at", &LandmarkPiece::at);
    type.Field("size", &LandmarkPiece::size);
    type.Field("turn", &LandmarkPiece::turn);
    type.Field("color", &LandmarkPiece::color);
    type.Field("glows", &LandmarkPiece::glows);
    type.Field("copies", &LandmarkPiece::copies);
    type.Field("step", &LandmarkPiece::step);
    type.Field("spin", &LandmarkPiece::spin);
    type.Field("pivot", &LandmarkPiece::pivot);
}

ENGINE_TYPE(ParkPlan) {
    type.Field("code", &ParkPlan::code);
    type.Field("fence", &ParkPlan::fence);
    type.Field("angled", &ParkPlan::angled);
    type.Field("heights", &ParkPlan::heights);
    type.Field("bleachers", &ParkPlan::bleachers);
    type.Field("upperBleachers", &ParkPlan::upperBleachers);
    type.Field("upperDeckReach", &ParkPlan::upperDeckReach);
    type.Field("upperRows", &ParkPlan::upperRows);
    type.Field("thirdDeck", &ParkPlan::thirdDeck);
    type.Field("roof", &ParkPlan::roof);
    type.Field("roofShape", &ParkPlan::roofShape);
    type.Field("roofColor", &ParkPlan::roofColor);
    type.Field("bleacherRoofs", &ParkPlan::bleacherRoofs);
    type.Field("mowing", &ParkPlan::mowing);
    type.Field("mowingWidth", &ParkPlan::mowingWidth);
    type.Field("mowingStrength", &ParkPlan::mowingStrength);
    type.Field("moundPath", &ParkPlan::moundPath);
    type.Field("grass", &ParkPlan::grass);
    type.Field("clay", &ParkPlan::clay);
    type.Field("wall", &ParkPlan::wall);
    type.Field("seats", &ParkPlan::seats);
    type.Field("masonry", &ParkPlan::masonry);
    type.Field("facade", &ParkPlan::facade);
    type.Field("battersEye", &ParkPlan::battersEye);
    type.Field("battersEyeColor", &ParkPlan::battersEyeColor);
    type.Field("lightTowers", &ParkPlan::lightTowers);
    type.Field("seatStyle", &ParkPlan::seatStyle);
    type.Field("suiteStyle", &ParkPlan::suiteStyle);
    type.Field("wallFacing", &ParkPlan::wallFacing);
    type.Field("setting", &ParkPlan::setting);
    type.Field("landmark", &ParkPlan::landmark);
    type.Field("landmarkBearing", &ParkPlan::landmarkBearing);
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
        const auto club = std::ranges::find(clubs.Items(), plan.code,
                                            [](const engine::Json& team) { return team.At("code").AsString(); });
        if (club == clubs.Items().end() || !landmarks.contains(plan.landmark)) {
            parkFile.Fail("no such club or landmark");
        }
        engine::ReadMember(plan.name, *club, "park", parkFile);
        engine::ReadMember(plan.place, *club, "place", parkFile);
        engine::ReadMember(plan.nickname, *club, "nickname", parkFile);
        engine::ReadMember(plan.primary, *club, "primary", parkFile);
        engine::ReadMember(plan.secondary, *club, "secondary", parkFile);
        engine::ReadMember(plan.accent, *club, "accent", parkFile);
        plan.landmarkPieces = landmarks.at(plan.landmark);
    }
    return plans;
}

}  // namespace bake
