#include "bake/common/canvas.h"
#include "bake/generator.h"
#include "bake/parks/park_builder.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/render/meshes/glb.h"

namespace bake {
namespace {

std::vector<uint8_t> DrawNameSign(const ParkPlan& plan) {
    Canvas canvas(1024, 128, Shaded(plan.primary, 0.7f));
    canvas.RoundedRect({8, 8}, {1008, 112}, 12).Stroke(plan.accent, 4);
    canvas.Text(engine::ToUpper(plan.name), {512, 64}, {.size = 112, .spacing = 10, .maxWidth = 940})
        .Fill(engine::kWhite);
    return canvas.EncodePng();
}

/// The files of content/parks/bundle/ go into every park's bundle, with each "$(name)" filled in.
std::string FillIn(std::string text, const ParkPlan& plan) {
    const std::pair<const char*, std::string> values[] = {
        {"$(code)", plan.code},
        {"$(grass)", plan.grass.ToHex()},
        {"$(clay)", plan.clay.ToHex()},
        {"$(track)", engine::Lerp(plan.clay, Color::FromRgb(0x8A4430), 0.6f).ToHex()},
        {"$(seats)", plan.seats.ToHex()},
        {"$(mowing)", "MOW_" + engine::ToUpper(engine::EnumName(plan.mowing))},
        {"\"$(leftPole)\"", std::to_string(plan.fence[0])},
        {"\"$(rightPole)\"", std::to_string(plan.fence[4])},
    };
    for (const auto& [name, value] : values) {
        text = engine::Replace(text, name, value);
    }
    return text;
}

}  // namespace

BAKE_GENERATOR(parks) {
    const std::vector<ParkPlan> plans = ReadParkPlans(context);
    const std::string scene = context.ReadText("parks/stadium.json");
    const std::vector<std::string> files = context.List("parks/bundle");
    ParallelFor(plans.size(), [&](size_t index) {
        const ParkPlan& plan = plans[index];
        const std::string bundle = "stadiums/stadium_" + engine::ToLower(plan.code);
        context.WriteToBundle(bundle, "park.glb",
                              engine::EncodeGlb(ParkBuilder(plan, context.Seed(plan.code)).Build()));
        context.WriteToBundle(bundle, "name_sign.png", DrawNameSign(plan));
        // Day and night share everything: ChangeTimeOfDay lights the park as the match asks.
        for (const char* time : {"_D", "_N"}) {
            context.WriteToBundle(bundle, "Stadium_" + plan.code + time + ".json", FillIn(scene, plan));
        }
        for (const std::string& file : files) {
            context.WriteToBundle(bundle, file.substr(file.rfind('/') + 1), FillIn(context.ReadText(file), plan));
        }
    });
}

}  // namespace bake
