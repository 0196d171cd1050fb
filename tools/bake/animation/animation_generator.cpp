/*
 * Bakes the animation data: one shared ClipStudio is passed to the code that builds the animator
 * graphs, and the graphs, their descriptions and the per-player variants are written as JSON. The
 * defense and offense graphs come first, because the signature variants name them as their base
 * and take states from them. Signature pitchers and batters still record clips at that stage, so
 * the clip set is written at the very end, when nothing more can be added to it.
 */
#include <array>

#include "bake/animation/defense_controller.h"
#include "bake/animation/offense_controller.h"
#include "bake/animation/small_controllers.h"
#include "bake/generator.h"
#include "engine/core/data/registry.h"
#include "game/animation/signature/signature_controllers.h"

namespace bake {
namespace {

using engine::Json;
using game::SignatureControllers;

// The suffix goes between the graph's name and the extension, so a graph called X with "_DB" gives
// "animation/X_DB.json". Variants name their base through this same function, which keeps that
// path equal to the one WriteGraph writes.
std::string AssetOf(const engine::AnimatorGraph& graph, std::string_view suffix = {}) {
    return fmt::format("animation/{}{}.json", graph.name, suffix);
}

void WriteGraph(Context& context, const engine::AnimatorGraph& graph) {
    context.WriteResource(AssetOf(graph), graph.ToJson().Dump());
}

// A variant holds no states of its own, only the base graph's path and the clips that replace the
// base's. The base must therefore be written under AssetOf as well.
void WriteVariant(Context& context, std::string_view bundle, const std::string& name, const engine::AnimatorGraph& base,
                  Json clipOverrides) {
    const Json variant = Json::Object({{"type", "AnimatorGraph"},
                                       {"name", name},
                                       {"base", AssetOf(base)},
                                       {"clipOverrides", std::move(clipOverrides)}});
    context.WriteToBundle(std::string(bundle), name + ".json", variant.Dump(true));
}

/// Deals the signature lead-ins and arm slots out to the listed pitchers.
void WriteSignaturePitchers(Context& context, ClipStudio& studio, const engine::AnimatorGraph& base,
                            const Json& players) {
    constexpr std::array kLeadIns = {"WindupHighKick", "WindupCorkscrew", "WindupPause"};
    constexpr std::array kDrives = {"DriveOverhand", "DriveThreeQuarter", "DriveLow", "DriveSidearm"};
    game::AnimationData table;
    table.SignatureControllerType = game::eSignatureAnimationControllers::PlayerController_Signature_Pitching;
    // The count runs on across both lists. With three lead-ins and four drives a pairing returns
    // after twelve pitchers: the sixth pitcher has dealt 5, so he gets lead-in 5 % 3 = 2,
    // WindupPause, and drive 5 % 4 = 1, DriveThreeQuarter.
    std::size_t dealt = 0;
    for (const char* list : {"_windupPitchers", "_stretchPitchers"}) {
        for (const Json& id : players.At(list).Items()) {
            const char* drive = kDrives[dealt % kDrives.size()];
            const std::string windup =
                studio.Record(DeliveryMotion(studio.Library(), kLeadIns[dealt % kLeadIns.size()], drive));
            const std::string stretch = studio.Record(DeliveryMotion(studio.Library(), "Stretch", drive));
            ++dealt;
            // A pitcher gets both overrides whichever list he is in; the list decides only which
            // delivery is described in the table.
            WriteVariant(context, SignatureControllers::defenseSignatureControllerBundleName,
                         fmt::format("{}{}", SignatureControllers::kDefenseSigControllerNamePrefix, id.AsInt()), base,
                         Json::Object({{"Signature_Windup", windup}, {"Signature_Stretch", stretch}}));

            // One row serves both deliveries: they share the drive, and so the release point.
            const bool windsUp = std::string_view(list) == "_windupPitchers";
            // The state is copied because the base graph is shared by all variants. Its clip is
            // then swapped, so that the row describes this pitcher's delivery. The base must hold
            // both named states, as the result is dereferenced at once.
            engine::AnimatorState state = *base.FindState(windsUp ? "Base Layer.Pitcher.Signature_Windup_Pitch"
                                                                  : "Base Layer.Pitcher.Signature_Stretch_Pitch");
            state.motion.clip = windsUp ? windup : stretch;
            game::ThrowCatchTagData row = DescribeClip(studio, state, game::eAnimationGroups::Throw, "isPitch");
            row.PlayerId = id.AsInt();
            // The pitcher's action lowers the release of every signature delivery by this much.
            constexpr float kSignatureReleaseOffset = 0.24f;
            row.JointHeight += kSignatureReleaseOffset;
            table.AddThrowCatchTagData(std::move(row));
        }
    }
    context.WriteResource("animation/PlayerController_Signature_Pitching_DB.json", engine::WriteObject(table).Dump());
}

void WriteSignatureBatters(Context& context, ClipStudio& studio, const engine::AnimatorGraph& base,
                           const Json& players) {
    constexpr std::array kStances = {"StanceHandsHigh", "StanceFlatBat", "StanceUprightBat"};
    std::size_t dealt = 0;
    for (const Json& id : players.At("_batters").Items()) {
        // The fourth batter gets the first stance again. Record goes by name, so repeated stances
        // share one clip and only the small variant is written anew.
        WriteVariant(context, SignatureControllers::offenseSignatureControllerBundleName,
                     fmt::format("{}{}", SignatureControllers::kOffenseSigControllerNamePrefix, id.AsInt()), base,
                     Json::Object({{"Signature_Stance", studio.Record(kStances[dealt++ % kStances.size()])}}));
    }
}

}  // namespace

BAKE_GENERATOR(animation) {
    const Rig rig = Rig::Load(context);
    const MotionLibrary library = MotionLibrary::Load(context);
    // The studio's solver keeps a reference to the rig, so the rig has to be declared before the
    // studio and outlive it.
    ClipStudio studio(rig, library);

    const DefenseController defense(studio);
    const OffenseController offense(studio);
    for (const engine::AnimatorGraph* graph : {&defense.Graph(), &offense.Graph()}) {
        WriteGraph(context, *graph);
        context.WriteResource(AssetOf(*graph, "_Cache"), DescribeTree(*graph, AssetOf(*graph)).Dump());
    }
    context.WriteResource(AssetOf(defense.Graph(), "_DB"), engine::WriteObject(defense.Table()).Dump());
    context.WriteResource("animation/animation_constants.json",
                          offense.Constants(context.ReadJson("animation/constants.json")).Dump(true));
    for (const auto build : {UmpireController, DerbyPitcherController, HomeRunController, PreviewController,
                             CharacterViewerController, CoachController}) {
        WriteGraph(context, *build(studio));
    }

    const Json signaturePlayers = context.ReadJson("resources/animation/signature_players.json");
    WriteSignaturePitchers(context, studio, defense.Graph(), signaturePlayers);
    WriteSignatureBatters(context, studio, offense.Graph(), signaturePlayers);

    context.WriteResource(std::string(kSkeletonAsset), rig.ToSkeleton().ToJson().Dump());
    // This has to follow every Record call, or the variants would name clips that the set lacks.
    context.WriteResource(std::string(kClipSetAsset), studio.Clips().ToBytes());
}

}  // namespace bake
