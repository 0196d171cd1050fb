// Makes every part of a figure at its levels of detail, the heads, and the catalogue and the models that use them.

#include <algorithm>
#include <map>

#include "bake/common/canvas.h"
#include "bake/figures/body.h"
#include "bake/figures/gear.h"
#include "bake/figures/head.h"
#include "bake/generator.h"
#include "engine/core/data/json.h"
#include "engine/core/text/strings.h"
#include "engine/render/meshes/glb.h"
#include "game/characters/parts/part_rules.h"

namespace bake {
namespace {

using engine::EnumName;
using engine::Json;
using game::PartRules;
using Part = game::ePlayerMeshType;
using Group = game::ePlayerRendererGroupType;
using Slot = game::ePlayerMaterialType;
/// A part's meshes, from the nearest level on.
using Levels = std::vector<MeshData>;

// The level doubles as the argument to Sculptor, so levels run from 0 to 3. SculptLevels gives
// hair one level fewer.
constexpr int kLevelCount = 4;
constexpr std::string_view kPartsFile = "characters/parts.glb";
/// The headgear's holder rests this far back, along an x axis that points forwards.
constexpr float kHeadgearRest = -0.01f;

Json JsonOf(Vec3 vector) {
    return Json::Array({vector.x, vector.y, vector.z});
}

// Matches the enumerator's name with both underscores, so a name that merely ends in "_Left"
// counts as right. Headgear uses the answer to pick the ear, and Sculpt to decide whether to
// mirror.
bool IsOnTheLeft(Part part) {
    return engine::Contains(EnumName(part), "_Left_");
}

// Joins a whole umpire into a single mesh. The skin, head and arms, comes first and the clothes
// are appended after it with 1, which agrees with the order Skin, Umpire that WriteUmpireModel
// gives to the material slots. Keep the two orders in step.
MeshData UmpireBody(const Sculptor& sculptor, bool worksThePlate) {
    // The umpire's texture is a jersey's above a pair of pants'.
    const MeshData cap = sculptor.Rigid(Cap(sculptor), "joint_Head");
    // The field umpire gets an empty mesh here, so the join below is the same for both. The cage
    // takes a single point of the jersey texture as its uv, and that point moves with the jersey
    // when MappedTo runs, so it must be set before.
    MeshData mask =
        worksThePlate ? sculptor.Rigid(WithUv(MaskCage(sculptor), jersey_map::kBrim), "joint_Head") : MeshData();
    std::ranges::fill(mask.colors, engine::kWhite);
    MeshData body = Joined({Head(sculptor, {.jaw = 1.06f}), Arms(sculptor)});
    // The jersey's layout goes to v 0.5 to 1 and the pants' to 0 to 0.49, which leaves a strip of
    // 0.01 between them. For example, the belt's v of 0.875 lands at 0.875 * 0.49, about 0.429,
    // and the brim's 0.14 at 0.5 + 0.14 * 0.5 = 0.57.
    body.Append(
        Joined(
            {MappedTo(Joined({Jersey(sculptor, worksThePlate ? 0.03f : 0.0f), Undershirt(sculptor), cap, mask}),
                      {0.0f, 0.5f}, {1.0f, 1.0f}),
             MappedTo(Joined({Pants(sculptor, false), Belt(sculptor), Shoes(sculptor)}), {0.0f, 0.0f}, {1.0f, 0.49f})}),
        1);
    // Umpires are on the stout side.
    const std::vector<Vec3> heavy =
        body.blendShapes.at(body.BlendShapeIndex("Heavy")).Spread(body.positions.size()).positions;
    // Bakes 55 percent of the Heavy shape into the positions: a vertex that the full shape moves
    // by 0.02 moves by 0.011. This has to follow the joins, so that skin and clothes swell
    // together.
    for (size_t vertex = 0; vertex < heavy.size(); ++vertex) {
        body.positions[vertex] += heavy[vertex] * 0.55f;
        body.colors[vertex].a = 1.0f;
    }
    // The weight is now in the positions, so a Heavy shape left here could be applied a second
    // time. The offsets in `heavy` are a separate vector and were needed before this point.
    body.blendShapes.clear();
    return body;
}

// Returns the mesh without tying it to a bone, and ModelRenderers::Add relies on that to hang it
// from the hat joint. The face guard test compares enumerators by order, so helmets with a guard
// must stay at or after Headgear_Left_Helmet_FaceGuard, and those without must stay before it.
MeshData Headgear(const Sculptor& sculptor, Part part) {
    MeshData mesh;
    if (part == Part::Headgear_Cap) {
        mesh = Cap(sculptor);
    } else if (part == Part::Headgear_Catcher) {
        mesh = CatcherHelmet(sculptor);
    } else {
        // A right-handed batter turns his left ear to the pitcher.
        mesh = Helmet(sculptor, IsOnTheLeft(part) ? 1.0f : -1.0f, part >= Part::Headgear_Left_Helmet_FaceGuard);
    }
    // Moves the hat joint to the origin, because the model hangs headgear below that joint and
    // would otherwise add the joint's position twice.
    return Placed(std::move(mesh), -sculptor.Joint("joint_Hat"));
}

/// Parts that are worn on either side, for the right.
MeshData LimbGear(const Sculptor& sculptor, Part part) {
    // The kind of gear is read from words in the enumerator's name, and the first match wins, so
    // the order of the tests matters. A name with none of the words ends as the wrist-high ArmWrap
    // in the last return, without an error.
    const auto is = [name = EnumName(part)](std::string_view word) { return engine::Contains(name, word); };
    if (is("Sleeve")) {
        // The three lengths share the start at 0.15 and differ in their end: 0.52 for Long, 0.42
        // for Medium and 0.33 for a name with neither word.
        return ArmWrap(sculptor, 0.15f, is("Long") ? 0.52f : (is("Medium") ? 0.42f : 0.33f), 0.003f, Dye::Sleeve);
    }
    if (is("Gloves")) {
        // Batting gloves don't get here, since Sculpt returns them first.
        return FieldingGlove(sculptor, !is("Fielder"), is("Catcher") ? 1.25f : 1.0f);
    }
    if (is("Guard")) {
        // A guard whose name lacks "Elbow" is made as a shin guard. "Double" matters just for the
        // elbow and "HalfPants" just for the shin.
        return is("Elbow") ? ElbowGuard(sculptor, is("Double")) : ShinGuard(sculptor, is("HalfPants"));
    }
    if (is("ArmBand")) {
        return ArmWrap(sculptor, 0.35f, 0.41f, 0.008f, Dye::Band);
    }
    return is("Tape") ? ArmWrap(sculptor, 0.5f, 0.545f, 0.005f, Dye::Tape)
                      : ArmWrap(sculptor, 0.44f, 0.505f, 0.009f, Dye::Band);
}

// Picks the maker of a part at the sculptor's level. The two umpire bodies are settled first, then
// parts whose renderer group decides the shape, and what is left goes to LimbGear by name.
MeshData Sculpt(const Sculptor& sculptor, Part part) {
    if (part == Part::Jersey_Umpire_Home || part == Part::Jersey_Umpire_Field) {
        return UmpireBody(sculptor, part == Part::Jersey_Umpire_Home);
    }
    // The umpire's head is sent to the Head case by hand. DescribeVariant makes the same exception
    // when the rules answer Unknown.
    switch (part == Part::Head_Umpire ? Group::Head : PartRules::DeterminePlayerRendererGroupType(part)) {
        case Group::Arms:
            return Arms(sculptor);
        case Group::Belt:
            return Belt(sculptor);
        case Group::CatcherGear:
            return CatcherArmor(sculptor);
        case Group::Hair:
            return Hair(sculptor, part);
        case Group::Head:
            // The default face is used here; WriteHead passes a face of its own instead of going
            // through Sculpt.
            return Head(sculptor, {});
        case Group::Headgear:
            return Headgear(sculptor, part);
        case Group::Jersey:
            return Jersey(sculptor);
        case Group::Pants:
            return Pants(sculptor, part == Part::Pants_Standard_Half);
        case Group::Shoes:
            return Shoes(sculptor);
        case Group::Undershirt:
            return Undershirt(sculptor);
        // Groups without a case leave the switch and are told apart by the part itself below.
        default:
            break;
    }
    if (part == Part::Gloves_Batter) {
        return BattingGloves(sculptor);
    }
    // LimbGear shapes the right side, and the left is its mirror image, so a change there alters
    // both sides.
    return IsOnTheLeft(part) ? sculptor.Mirrored(LimbGear(sculptor, part)) : LimbGear(sculptor, part);
}

// Calls `sculpt` once per level with a fresh Sculptor, so the callback must take its detail from
// that argument. Finished receives the part's name, and the name of the resulting mesh must tell
// its level, since DetermineLodType reads it back from there later.
Levels SculptLevels(const Rig& rig, Part part, const std::function<MeshData(const Sculptor&)>& sculpt) {
    Levels levels;
    const bool isHair = PartRules::DeterminePlayerRendererGroupType(part) == Group::Hair;
    // Hair stops after levels 0 to 2, while other parts go on to 3. Readers of Levels should
    // therefore loop over what is there and not count on kLevelCount entries.
    for (int level = 0; level < (isHair ? kLevelCount - 1 : kLevelCount); ++level) {
        const Sculptor sculptor(rig, level);
        levels.push_back(sculptor.Finished(sculpt(sculptor), EnumName(part)));
    }
    return levels;
}

// Describes one part for a mesh list. `file` becomes the start of the mesh reference: the
// catalogue passes the shared parts file, while WriteHead passes a name within its own bundle.
Json DescribeVariant(Part part, const Levels& levels, std::string_view file) {
    Json lods = Json::Array();
    for (const MeshData& mesh : levels) {
        Json& lod = lods.Add(Json::Object({{"LODType", EnumName(PartRules::DetermineLodType(mesh.name))},
                                           {"mesh", fmt::format("{}#{}", file, mesh.name)}}));
        // A mesh without bones gets neither a bone list nor a root bone. Setting the root inside
        // the loop repeats the same value, but it keeps that rule without a separate test.
        for (const std::string& bone : mesh.boneNames) {
            lod["boneJointTypes"].Add(bone);
            lod["rootBoneJointType"] = "joint_Char";
        }
    }
    Group group = PartRules::DeterminePlayerRendererGroupType(part);
    Slot slot = PartRules::DeterminePlayerMaterialType(part);
    // The fallback for the umpire's parts, which also share the Umpire material slot. Another part
    // whose group the rules don't know would be listed as an umpire's jersey.
    if (group == Group::Unknown) {
        group = part == Part::Head_Umpire ? Group::Head : Group::Jersey;
        slot = Slot::Umpire;
    }
    return Json::Object({{"playerMeshType", EnumName(part)},
                         {"playerRendererGroupType", EnumName(group)},
                         {"playerMaterialType", EnumName(slot)},
                         {"playerMeshLODs", lods}});
}

std::string MaterialPath(Slot slot) {
    return fmt::format("characters/materials/{}.json", slot);
}

Json TextureEntry(std::string_view group, const std::string& type, std::string_view property, const std::string& path) {
    return Json::Object({{"playerTextureGroupType", group},
                         {"playerTextureType", type},
                         {"materialPropertyType", property},
                         {"texture", path}});
}

// Writes an image for each style and returns the entries that point to them. The first entry needs
// no image of its own, as it uses the flat normal map that the generator writes.
Json WriteFacialHair(Context& context) {
    Json textures = Json::Array(
        {TextureEntry("FacialHair", "FacialHair_Thicker", "_DetailNormalMap", "characters/flat_normal.png")});
    // Casts each index to a style, which needs the enumerators to run from 0 to Count without
    // gaps.
    for (int index = 0; index < engine::ToInt(game::eFacialHairType::Count); ++index) {
        const auto style = static_cast<game::eFacialHairType>(index);
        const std::string path = fmt::format("characters/facial_hair/{}.png", style);
        context.WriteResource(path, PaintFacialHair(style).EncodePng());
        textures.Add(TextureEntry("FacialHair", EnumName(PartRules::DeterminePlayerTextureType(style)),
                                  "_DetailAlbedoMap", path));
    }
    return textures;
}

Json WriteBatTextures(Context& context) {
    using Kind = game::eBatTextureType;
    constexpr int kSize = 64;
    Json textures = Json::Array();
    const auto add = [&](std::string_view group, Kind type, std::string_view property, const std::string& path) {
        textures.Add(Json::Object({{"batTextureGroupType", group},
                                   {"batTextureType", EnumName(type)},
                                   {"materialPropertyType", property},
                                   {"texture", path}}));
    };
    for (const Kind tape : {Kind::Tape_RubberSpiral, Kind::Tape_CrossTape, Kind::Tape_Type3, Kind::Tape_Type4}) {
        const std::string path = fmt::format("characters/bat/{}.png", tape);
        context.WriteResource(path, GenerateImage(kSize, kSize, [&](Vec2 uv) {
                                        // The number of turns comes from the enumerator's value,
                                        // so reordering the enum changes the look of the tapes. A
                                        // value of 1 would give 3 + 2 * 1 = 5 turns.
                                        const float turns = 3.0f + 2.0f * engine::ToInt(tape);
                                        // Adding u once slants the stripe, and because the sum
                                        // grows by exactly 1 from u = 0 to u = 1, the stripe meets
                                        // itself at the texture's edge. With 5 turns, the point
                                        // (0.5, 0.5) gives 2.5 + 0.5 = 3, which repeats to 0 and
                                        // lies in the seam. The seam takes a fifth of each turn,
                                        // and the cross tape adds a second one that slants the
                                        // other way.
                                        const bool isSeam = engine::Repeat(uv.y * turns + uv.x, 1.0f) < 0.2f ||
                                                            (tape == Kind::Tape_CrossTape &&
                                                             engine::Repeat(uv.y * turns - uv.x, 1.0f) < 0.2f);
                                        return isSeam ? engine::kGray : engine::kWhite;
                                    }).EncodePng());
        add("Tape", tape, "_BatGripAlbedo", path);
        add("Tape", tape, "_BatGripBumpMap", "characters/flat_normal.png");
        // The stripes serve here a second time, as the mask, so changing their greys changes more
        // than the colour.
        add("Tape", tape, "_BatGripSpecularRAOGMaskBSmoothnessA", path);
    }
    for (const auto& [logo, rgb] : {std::pair{Kind::Logo_White, 0xF5F5F5},
                                    {Kind::Logo_Black, 0x15151A},
                                    {Kind::Logo_Brand, 0xD6362F},
                                    {Kind::Logo_Gold, 0xE5B33A},
                                    {Kind::Logo_Silver, 0xC0C6CE}}) {
        // The canvas is 128 by 64 pixels, so (64, 32) is its middle. The positions and sizes below
        // are fixed numbers and don't follow kSize.
        Canvas canvas(2 * kSize, kSize);
        canvas.Ellipse({64.0f, 32.0f}, {58.0f, 26.0f}).Stroke(Color::FromRgb(rgb), 4.0f);
        canvas.Text("ZARVO", {64.0f, 32.0f}, {.size = 40.0f}).Fill(Color::FromRgb(rgb));
        const std::string path = fmt::format("characters/bat/{}.png", logo);
        context.WriteResource(path, canvas.EncodePng());
        add("Logo", logo, "_BrandLogo", path);
    }
    return textures;
}

void WriteCatalogue(Context& context, const std::map<Part, Levels>& parts) {
    // The colours file is the base object, and the lists are added to it, so its own keys stay in
    // the catalogue.
    Json catalogue = context.ReadJson("figures/colors.json");
    catalogue["type"] = "PlayerAssetManager";
    catalogue["playerModel"] = "characters/player_model.json";
    // The map is ordered by enumerator, so the list's order doesn't depend on the order in which
    // parts were made.
    for (const auto& [part, levels] : parts) {
        catalogue["playerMeshList"].Add(DescribeVariant(part, levels, kPartsFile));
    }
    // All levels of a slot point to the same material file, and the mobile list gets the same
    // entry as the main one.
    for (const Slot slot : PartRules::ValidValues<Slot>()) {
        Json material = Json::Object({{"playerMaterialType", EnumName(slot)}});
        for (const game::eLODType lod : PartRules::validLODTypes) {
            material["playerMaterialLODs"].Add(
                Json::Object({{"LODType", EnumName(lod)}, {"material", MaterialPath(slot)}}));
        }
        catalogue["playerMaterialsList"].Add(material);
        catalogue["playerMaterialsMobileList"].Add(material);
    }
    // These two calls also write the images that their entries name.
    catalogue["playerTexturesList"] = WriteFacialHair(context);
    catalogue["batTexturesList"] = WriteBatTextures(context);
    context.WriteResource(
        "characters/catalogue.json",
        Json::Object({{"type", "Template"}, {"name", "PlayerAssetManager"}, {"components", Json::Array({catalogue})}})
            .Dump());
}

/// The joint's node with all below it, and `headgear` on the hat joint.
Json JointNode(const Rig& rig, int index, const Json& headgear) {
    const RigJoint& joint = rig.Joints()[index];
    Json node = Json::Object({{"name", joint.name}, {"position", JsonOf(joint.offset)}});
    // Searches just the joints after this one, so the rig must list a parent before its children.
    // A joint placed ahead of its parent would be left out of the tree, with all below it.
    for (int child = index + 1; child < std::ssize(rig.Joints()); ++child) {
        if (rig.Joints()[child].parent == index) {
            node["children"].Add(JointNode(rig, child, headgear));
        }
    }
    // The umpire's headgear is null, because all his meshes have bones, and then no track is made.
    // For a player, the track turns by -90 degrees and the holder sits at -0.01, while Add gives
    // the gear itself +0.01 and +90. The two cancel out, so the gear rests exactly on the hat
    // joint.
    if (joint.name == "joint_Hat" && !headgear.IsNull()) {
        const Json holder = Json::Object(
            {{"name", "Headgear"}, {"position", JsonOf({kHeadgearRest, 0.0f, 0.0f})}, {"children", headgear}});
        node["children"].Add(Json::Object({{"name", "HeadgearTrack"},
                                           {"rotation", JsonOf({0.0f, -90.0f, 0.0f})},
                                           {"children", Json::Array({holder})}}));
    }
    return node;
}

/// The renderers of a model, as its nodes, its levels of detail and the records that index them.
struct ModelRenderers {
    // Makes the levels up front, since Add finds a level by its enum value. The valid types must
    // therefore be listed in the order of their values, from 0.
    ModelRenderers() {
        for (const game::eLODType lod : PartRules::validLODTypes) {
            levels.Add(Json::Object({{"screenHeight", PartRules::GetScreenRelativeTransitionHeightForLOD(lod)}}));
        }
    }

    // Adds one mesh as a node, to its level and to the records, with `name` tying the three
    // together, so names must be unique within a model. `slots` must not be empty: its first entry
    // is the one put on record, while all become materials in the order given. The returned record
    // lets WriteUmpireModel add to it.
    Json& Add(Part part, const MeshData& mesh, const std::string& name, const std::vector<Slot>& slots) {
        const game::eLODType lod = PartRules::DetermineLodType(mesh.name);
        const Group group = PartRules::DeterminePlayerRendererGroupType(part);
        // Umpire bodies have no group in the rules, so they cast shadows as a jersey does. The
        // rule for receiving shadows and the record still get the group as it was found.
        const bool castsShadow =
            PartRules::DetermineShadowCastingMode(group == Group::Unknown ? Group::Jersey : group, lod);
        Json renderer = Json::Object({{"type", "MeshRenderer"},
                                      {"mesh", fmt::format("{}#{}", kPartsFile, mesh.name)},
                                      {"castShadows", castsShadow ? "On" : "Off"},
                                      {"receiveShadows", PartRules::DetermineShadowReceiveEnabled(group, lod)}});
        for (const Slot slot : slots) {
            renderer["materials"].Add(MaterialPath(slot));
        }
        // Having no bones is what marks headgear, which follows the hat joint as a plain node. A
        // mesh with bones becomes a skinned renderer under the body instead.
        if (mesh.boneNames.empty()) {
            headgear.Add(Json::Object({{"name", name},
                                       {"position", JsonOf({-kHeadgearRest, 0.0f, 0.0f})},
                                       {"rotation", JsonOf({0.0f, 90.0f, 0.0f})},
                                       {"components", Json::Array({renderer})}}));
        } else {
            renderer["type"] = "SkinnedMeshRenderer";
            renderer["rootBone"] = "#joint_Char";
            // Keeps the order of the mesh's own bone list, since a skinned mesh refers to its
            // bones by index.
            for (const std::string& bone : mesh.boneNames) {
                renderer["bones"].Add("#" + bone);
            }
            body.Add(Json::Object({{"name", name}, {"components", Json::Array({renderer})}}));
        }
        levels.Items()[engine::ToInt(lod)]["renderers"].Add("#" + name);
        return records.Add(
            Json::Object({{"playerRendererGroupType", EnumName(group)},
                          {"playerRendererType", EnumName(PartRules::DeterminePlayerRendererType(part, lod))},
                          {"playerMeshType", EnumName(part)},
                          {"playerMaterialType", EnumName(slots.front())},
                          {"LODType", EnumName(lod)},
                          {"renderer", "#" + name}}));
    }

    // Copies the collected nodes and levels as they stand, so call it after the last Add.
    // `components` is taken by value because the level group is appended to it.
    Json Template(const Rig& rig, std::string_view name, Json components) const {
        components.Add(Json::Object({{"type", "LodGroup"}, {"levels", levels}}));
        return Json::Object({{"name", name},
                             {"layer", "Player"},
                             {"components", components},
                             {"children", Json::Array({JointNode(rig, 0, headgear),
                                                       Json::Object({{"name", "Body"}, {"children", body}})})}});
    }

    Json body;
    // Stays null until a mesh without bones is added, and JointNode tests for that.
    Json headgear;
    Json levels;
    Json records;
};

// Builds the player from one part of each kind listed below. `at` throws if a part is missing from
// the map, so whatever is listed here must be among the types that the generator sculpts.
void WritePlayerModel(Context& context, const Rig& rig, const std::map<Part, Levels>& parts) {
    ModelRenderers renderers;
    for (const Part part :
         {Part::Jersey_Standard_ButtonUp, Part::Undershirt_Standard, Part::Pants_Standard_Full, Part::Belt_Standard,
          Part::Shoes_Standard, Part::Head_30, Part::Arms_Standard, Part::Headgear_Cap}) {
        for (const MeshData& mesh : parts.at(part)) {
            // The node is named after its renderer type and level, not after the mesh it starts
            // with.
            renderers.Add(
                part, mesh,
                EnumName(PartRules::DeterminePlayerRendererType(part, PartRules::DetermineLodType(mesh.name))),
                {PartRules::DeterminePlayerMaterialType(part)});
        }
    }
    // Takes a copy of the records, so it must come after the loop that fills them.
    Json references = Json::Object({{"type", "PlayerReferences"},
                                    {"playerRenderersList", renderers.records},
                                    {"playerRootObject", "."},
                                    {"playerFullTransform", "Body"},
                                    {"footprintSpawnManager", "."},
                                    {"playerCorrectiveBlends", "."},
                                    {"flareBlockingColliderTemplate", "characters/flare_blocker.json"}});
    for (const RigJoint& joint : rig.Joints()) {
        references["playerJointsList"].Add(Json::Object({{"jointType", joint.name}, {"transform", "#" + joint.name}}));
    }
    Json components = context.ReadJson("figures/player_components.json");
    components.Add(references);
    Json model = renderers.Template(rig, "PlayerModel", components);
    // The type goes on the root here, whereas the umpire's model is nested in an outer object that
    // carries it.
    model["type"] = "Template";
    context.WriteResource("characters/player_model.json", model.Dump());
}

/// The model with its index; characters/umpire.json adds the rest.
void WriteUmpireModel(Context& context, const Rig& rig, const std::map<Part, Levels>& parts) {
    ModelRenderers renderers;
    for (const Part part : {Part::Jersey_Umpire_Home, Part::Jersey_Umpire_Field}) {
        for (const MeshData& mesh : parts.at(part)) {
            // Both bodies, plate and field, live in the same model. The renderer type isn't used
            // as the name here; the mesh's own name keeps the two apart.
            Json& record = renderers.Add(part, mesh, mesh.name, {Slot::Skin, Slot::Umpire});
            // The two merged lists run in parallel: the head goes with Skin and the jersey with
            // Umpire.
            record["mergedPlayerMeshTypes"] = Json::Array({EnumName(Part::Head_Umpire), EnumName(part)});
            record["mergedPlayerMaterialTypes"] = Json::Array({EnumName(Slot::Skin), EnumName(Slot::Umpire)});
        }
    }
    const Json model = renderers.Template(
        rig, "Model",
        Json::Array({Json::Object({{"type", "Animator"}, {"_graph", "animation/UmpireController.json"}})}));
    const Json umpire = Json::Object({{"type", "Umpire"}, {"umpirePlayerRenderers", renderers.records}});
    context.WriteResource("characters/umpire_model.json", Json::Object({{"type", "Template"},
                                                                        {"name", "Umpire"},
                                                                        {"components", Json::Array({umpire})},
                                                                        {"children", Json::Array({model})}})
                                                              .Dump());
}

// Runs in parallel for different entries. The bundle's name comes from the id, so ids must be
// unique, or two calls would write to the same bundle.
void WriteHead(Context& context, const Rig& rig, const Json& entry) {
    const int id = entry["id"].AsInt();
    // Skin and iris have no default and must hold colours that parse. The other features may be
    // left out, which gives a scale of 1 and no eye black.
    const Face face{Color::Parse(entry["skin"].AsString()).value(),
                    Color::Parse(entry["iris"].AsString()).value(),
                    entry.Get("jaw", 1.0f),
                    entry.Get("nose", 1.0f),
                    entry.Get("lips", 1.0f),
                    entry.Get("eyes", 1.0f),
                    entry.Get("eyeBlack", false)};
    // A generic id becomes its distance from the lowest one, so minimum + 7 gives "7" and the part
    // Head_7. Other ids all share "Custom". The same suffix names the skin tone below.
    const std::string suffix =
        PartRules::IsGenericHeadId(id) ? std::to_string(id - PartRules::genericHeadIdMinimum) : "Custom";
    const Part part = PartRules::DeterminePlayerMeshType("Head_" + suffix);
    const Levels levels = SculptLevels(rig, part, [&](const Sculptor& sculptor) { return Head(sculptor, face); });
    const std::string bundle = fmt::format("heads/head{}", id);
    context.WriteToBundle(bundle, "head.glb", engine::EncodeGlb(levels));
    // Painted from the same face that shaped the mesh, so the two agree.
    context.WriteToBundle(bundle, "skin.png", PaintSkin(face).EncodePng());

    Json variant = DescribeVariant(part, levels, "head.glb");
    const Json hat = Json::Object({{"position", JsonOf(rig.Joints()[rig.IndexOf("joint_Hat")].offset)}});
    variant["playerJointDataList"].Add(Json::Object({{"jointType", "joint_Hat"}, {"transformData", hat}}));
    Json skin = Json::Object({{"playerTextureGroupType", "SkinTone"}, {"playerMaterialType", "Skin"}});
    // The main texture belongs to this head's bundle, while the other two are resources that the
    // generator writes once for all heads.
    for (const auto& [property, path] : {std::pair{"_MainTex", "skin.png"},
                                         {"_BumpMap", "characters/flat_normal.png"},
                                         {"_Packed", "characters/skin_masks.png"}}) {
        // The texture and its swap must carry the same type and property, as these are what link
        // them.
        skin["playerTextures"].Add(TextureEntry("SkinTone", "SkinTone_" + suffix, property, path));
        variant["playerTextureSwaps"].Add(
            Json::Object({{"playerTextureType", "SkinTone_" + suffix}, {"materialPropertyType", property}}));
    }
    const Json references = Json::Object({{"type", "PlayerHeadReferences"},
                                          {"playerMeshList", Json::Array({variant})},
                                          {"playerTextureGroupList", Json::Array({skin})}});
    context.WriteToBundle(
        bundle, "head_model.json",
        Json::Object({{"type", "Template"}, {"name", "Head"}, {"components", Json::Array({references})}}).Dump());
    context.WriteToBundle(bundle, fmt::format("{}.json", id),
                          Json::Object({{"type", "VexaPlayerHeads"},
                                        {"playerID", id},
                                        {"head", "head_model.json"},
                                        {"playerHeadReferences", "head_model.json"}})
                              .Dump());
}

}  // namespace

// Sculpts the shared parts once and keeps them in `parts`, from which the parts file, the
// catalogue and both models are made. That way the mesh names they refer to agree. The individual
// heads come last, each in its own bundle.
BAKE_GENERATOR(figures) {
    const Rig rig = Rig::Load(context);
    std::vector<Part> types = PartRules::ValidValues<Part>();
    // The types removed here are the generic ones; heads from the list are sculpted by WriteHead
    // instead.
    PartRules::RemoveGenericPlayerMeshTypes(types);
    // The head that a model wears until its own has come.
    types.push_back(Part::Head_30);
    std::map<Part, Levels> parts;
    // The bat goes into the file as it is, without levels, and isn't in `parts`, so the
    // catalogue's mesh list doesn't name it.
    Levels meshes = {Bat()};
    for (const Part part : types) {
        parts[part] = SculptLevels(rig, part, [&](const Sculptor& sculptor) { return Sculpt(sculptor, part); });
        // Copies the meshes, because the catalogue and the models still read them from the map.
        meshes.insert(meshes.end(), parts[part].begin(), parts[part].end());
    }
    context.WriteResource(std::string(kPartsFile), engine::EncodeGlb(meshes));
    context.WriteResource("characters/skin.png", PaintSkin({}).EncodePng());
    context.WriteResource("characters/skin_masks.png", PaintSkinMasks().EncodePng());
    // A normal map stores -1 to 1 as 0 to 1, so (0.5, 0.5, 1) is the direction (0, 0, 1), straight
    // out of the surface. It stands in wherever an entry needs a normal map without relief.
    context.WriteResource("characters/flat_normal.png", Image(4, 4, {0.5f, 0.5f, 1.0f, 1.0f}).EncodePng());
    WriteCatalogue(context, parts);
    WritePlayerModel(context, rig, parts);
    WriteUmpireModel(context, rig, parts);

    const Json heads = context.ReadJson("figures/heads.json");
    ParallelFor(heads.Size(), [&](size_t index) { WriteHead(context, rig, heads.At(index)); });
    std::string headList;
    // Built in a plain loop apart from the parallel one, so the list keeps the order of the heads
    // file.
    for (const Json& head : heads.Items()) {
        headList += fmt::format("{}\n", head["id"].AsInt());
    }
    context.WriteResource("characters/head_list.txt", headList);
}

}  // namespace bake
