#include "game/characters/merging/skinned_mesh_combiner.h"

#include <algorithm>
#include <map>

#include "engine/core/text/strings.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/parts/part_rules.h"

namespace game {

namespace {

using Skinned = engine::SkinnedMeshRenderer;
using SkinnedSpan = std::span<Skinned* const>;
using ShapeWeights = std::map<ePlayerBlendShapeType, float>;

/// Of two renderers with a shape of one kind, the first or the last decides.
ShapeWeights CollectShapeWeights(SkinnedSpan renderers, bool lastDecides) {
    ShapeWeights weights;
    for (const Skinned* renderer : renderers) {
        const engine::Mesh& mesh = *renderer->SharedMesh();
        for (int index = 0; index < mesh.BlendShapeCount(); ++index) {
            const auto type = PartRules::DeterminePlayerBlendShapeType(mesh.BlendShapeName(index));
            if (lastDecides || !weights.contains(type)) {
                weights[type] = renderer->BlendShapeWeight(index);
            }
        }
    }
    return weights;
}

void ApplyShapeWeights(Skinned& target, const ShapeWeights& weights) {
    for (const auto& [type, weight] : weights) {
        target.SetBlendShapeWeight(engine::EnumName(type), weight);
    }
}

void CombineMaterials(SkinnedSpan renderers) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const Skinned* renderer : renderers) {
        materials.push_back(renderer->SharedMaterial());
    }
    renderers.front()->SetSharedMaterials(std::move(materials));
}

void CombineShadowSettings(SkinnedSpan renderers) {
    Skinned& target = *renderers.front();
    for (const Skinned* source : renderers) {
        target.SetCastShadows(std::max(target.CastShadows(), source->CastShadows()));
        target.SetReceiveShadows(target.ReceiveShadows() || source->ReceiveShadows());
    }
}

void DisableSourceRenderers(SkinnedSpan sources) {
    for (Skinned* source : sources) {
        source->SetSharedMesh(nullptr);
        source->SetEnabled(false);
        source->GetNode().SetActive(false);
    }
}

std::vector<Skinned*> FirstOfEachSlot(const PlayerRenderers& parts) {
    std::vector<Skinned*> kept;
    for (const auto& part : parts) {
        if (*std::ranges::find(parts, part->playerMaterialType, &PlayerRenderer::playerMaterialType) == part) {
            kept.push_back(part->GetSkinnedRenderer());
        }
    }
    return kept;
}

void ReuseMergedMesh(MergedMeshCache& cache, const PlayerMeshMerged& entry, const PlayerJoints& joints,
                     SkinnedSpan renderers) {
    Skinned& target = *renderers.front();
    const SkinnedSpan sources = renderers.subspan(1);
    // The target's own shapes may lie at other indices in the merged mesh.
    ShapeWeights weights = CollectShapeWeights(sources, false);
    weights.merge(CollectShapeWeights(renderers.first(1), false));
    CombineShadowSettings(renderers);
    for (const Skinned* source : sources) {
        if (PlayerMeshMerged* folded = cache.GetPlayerMeshMerged(entry.lodType, source->SharedMesh())) {
            --folded->useCount;
        }
    }
    target.SetLocalBounds(entry.localBounds);
    target.SetBones(GetJointTransformsArray(joints, entry.jointTypes));
    target.SetSharedMesh(entry.combinedMesh);
    ApplyShapeWeights(target, weights);
    DisableSourceRenderers(sources);
}

/// A mesh with one player's own head is of no use once it is part of a larger one.
void DropSupersededMeshes(MergedMeshCache& cache, const PlayerRenderers& parts, eLODType lodType) {
    if (GraphicsQuality::mergeSkinnedMeshesMode() != GraphicsQuality::eMergeSkinnedMeshesMode::MergeToSingleMesh) {
        return;
    }
    for (const auto& part : parts) {
        // Only a part that is itself a merge can show a cached mesh.
        if (part->mergedPlayerMeshTypes.empty()) {
            continue;
        }
        const PlayerMeshMerged* entry = cache.GetPlayerMeshMerged(lodType, part->GetMesh());
        if (entry != nullptr && !entry->premadeMesh && entry->characterId > PartRules::genericHeadIdMaximum) {
            cache.RemovePlayerMeshMerged(*entry);
        }
    }
}

PlayerMeshMerged DescribeMergedMesh(const Skinned& target, const CombineOptions& options,
                                    std::vector<ePlayerMeshType> meshTypes) {
    PlayerMeshMerged entry{.characterId = options.characterId,
                           .lodType = options.lodType,
                           .playerMeshTypes = std::move(meshTypes),
                           .localBounds = target.LocalBounds(),
                           .combinedMesh = target.SharedMesh()};
    for (const engine::Node* bone : target.Bones()) {
        entry.jointTypes.push_back(PartRules::DetermineJointType(bone->Name()));
    }
    return entry;
}

/// For each bone of the renderer, its place in `bones`, which gains those that it lacks, as `bindPoses` does.
std::vector<std::uint16_t> PlaceBones(const Skinned& renderer, std::vector<engine::Ref<engine::Node>>& bones,
                                      std::vector<engine::Mat4>& bindPoses) {
    const std::vector<engine::Mat4>& ownPoses = renderer.SharedMesh()->BindPoses();
    std::vector<std::uint16_t> places;
    for (engine::Node* bone : renderer.Bones()) {
        const auto place =
            static_cast<size_t>(std::ranges::find(bones, bone, &engine::Ref<engine::Node>::Get) - bones.begin());
        if (place == bones.size()) {
            bones.emplace_back(bone);
            bindPoses.push_back(ownPoses.at(places.size()));
        }
        places.push_back(static_cast<std::uint16_t>(place));
    }
    return places;
}

engine::MeshData Rebind(const engine::Mesh& mesh, const std::vector<std::uint16_t>& places) {
    engine::MeshData data = mesh.Data();
    for (engine::BoneWeights& weights : data.boneWeights) {
        for (std::uint16_t& bone : weights.bones) {
            bone = places.at(bone);
        }
    }
    data.bindPoses.clear();
    data.boneNames.clear();
    return data;
}

/// What a merged mesh is put together from: each part's mesh with the place of each of its bones among the merged
/// mesh's. The parts are read again whenever the merged mesh is made again.
struct MergedParts {
    struct Part {
        std::shared_ptr<const engine::Mesh> mesh;
        std::vector<std::uint16_t> places;
    };

    std::vector<Part> parts;
    std::vector<engine::Mat4> bindPoses;
    eLODType lodType = eLODType::LOD0;
    bool mergeSubMeshes = false;
};

/// Gives the merged vertex lists their whole length at once: grown part by part, they were copied at each growth and
/// once more when shrunk to fit.
void ReserveVertexLists(engine::MeshData& combined, const MergedParts& merged) {
    std::size_t vertices = 0;
    bool normals = false;
    bool uvs = false;
    bool uvs2 = false;
    bool colors = false;
    bool boneWeights = false;
    for (const MergedParts::Part& each : merged.parts) {
        const engine::MeshData& part = each.mesh->Data();
        vertices += part.positions.size();
        normals |= !part.normals.empty();
        uvs |= !part.uvs.empty();
        uvs2 |= !part.uvs2.empty();
        colors |= !part.colors.empty();
        boneWeights |= !part.boneWeights.empty();
    }
    // A list that no part has stays empty.
    const auto reserve = [vertices](auto& list, bool isFilled) {
        if (isFilled) {
            list.reserve(vertices);
        }
    };
    reserve(combined.positions, true);
    reserve(combined.normals, normals);
    reserve(combined.uvs, uvs);
    reserve(combined.uvs2, uvs2);
    reserve(combined.colors, colors);
    reserve(combined.boneWeights, boneWeights);
}

engine::MeshData Merge(const MergedParts& merged) {
    const std::string suffix = "_" + engine::EnumName(merged.lodType);
    engine::MeshData combined;
    ReserveVertexLists(combined, merged);
    std::vector<std::string> names;
    for (const MergedParts::Part& each : merged.parts) {
        engine::MeshData part = Rebind(*each.mesh, each.places);
        for (engine::BlendShape& shape : part.blendShapes) {
            shape.name = engine::EnumName(PartRules::DeterminePlayerBlendShapeType(shape.name));
        }
        if (merged.mergeSubMeshes) {
            part.submeshes = {part.Triangles()};
        }
        combined.Append(part, merged.mergeSubMeshes ? 0 : static_cast<int>(combined.submeshes.size()));
        names.push_back(engine::Replace(part.name, suffix, ""));
    }
    combined.name = engine::Join(names, "-") + suffix;
    // Each shape moves only some of the parts: the zeros of the others need not be kept.
    combined.TrimBlendShapes();
    combined.ShrinkToFit();
    combined.bindPoses = merged.bindPoses;
    std::ranges::stable_sort(combined.blendShapes, {}, [](const engine::BlendShape& shape) {
        return PartRules::DeterminePlayerBlendShapeType(shape.name);
    });
    return combined;
}

/// What `Merge` makes of the parts, but for the vertex lists: the name, the bind poses, the blend shapes' names in
/// their order and the number of submeshes, read from the parts' outlines, so that no part's lists are made.
engine::MeshData MergeOutline(const MergedParts& merged) {
    const std::string suffix = "_" + engine::EnumName(merged.lodType);
    engine::MeshData outline;
    std::size_t submeshes = 0;
    std::vector<std::string> names;
    for (const MergedParts::Part& each : merged.parts) {
        const engine::MeshData& part = each.mesh->Outline();
        for (const engine::BlendShape& shape : part.blendShapes) {
            std::string name = engine::EnumName(PartRules::DeterminePlayerBlendShapeType(shape.name));
            if (outline.BlendShapeIndex(name) < 0) {
                outline.blendShapes.push_back({std::move(name), {}, {}});
            }
        }
        // Merged submeshes make one of each part, all of them the first.
        submeshes = merged.mergeSubMeshes ? std::max<std::size_t>(submeshes, 1) : submeshes + part.submeshes.size();
        names.push_back(engine::Replace(part.name, suffix, ""));
    }
    outline.name = engine::Join(names, "-") + suffix;
    outline.submeshes.resize(submeshes);
    outline.bindPoses = merged.bindPoses;
    std::ranges::stable_sort(outline.blendShapes, {}, [](const engine::BlendShape& shape) {
        return PartRules::DeterminePlayerBlendShapeType(shape.name);
    });
    return outline;
}

/// The parts' positions follow one another in the merged mesh.
engine::PositionRange MergeRange(const MergedParts& merged) {
    engine::PositionRange range;
    for (const MergedParts::Part& part : merged.parts) {
        range.Include(part.mesh->Range());
    }
    return range;
}

/// Each bone's box in the merged mesh, as the union of its boxes in the parts. The parts are shared, and each keeps
/// its boxes once measured, so a fresh figure's bounds cost no reading of its vertices: measured on the merged mesh,
/// they cost a pass over every vertex and shape of the figure the first time anybody asks, at a catch or a first
/// picture. Merging moves no vertex and no shape's offset, so the union holds every place that a measure of the merged
/// mesh holds; the two differ only in the rounding of the boxes' centres and sizes.
std::vector<std::optional<engine::Bounds>> MergeBoneBounds(const MergedParts& merged) {
    std::vector<std::optional<engine::Bounds>> bounds(merged.bindPoses.size());
    for (const MergedParts::Part& part : merged.parts) {
        const std::vector<std::optional<engine::Bounds>>& own = part.mesh->BoneBounds();
        for (std::size_t bone = 0; bone < own.size(); ++bone) {
            if (own[bone]) {
                std::optional<engine::Bounds>& into = bounds.at(part.places.at(bone));
                into = into.value_or(*own[bone]);
                into->Include(*own[bone]);
            }
        }
    }
    return bounds;
}

}  // namespace

engine::MeshData RebindMesh(const Skinned& renderer, std::vector<engine::Ref<engine::Node>>& bones,
                            std::vector<engine::Mat4>& bindPoses) {
    const std::vector<std::uint16_t> places = PlaceBones(renderer, bones, bindPoses);
    return Rebind(*renderer.SharedMesh(), places);
}

engine::SkinnedMeshRenderer& CombineSkinnedRenderers(SkinnedSpan renderers, eLODType lodType, bool mergeSubMeshes) {
    auto merged = std::make_shared<MergedParts>();
    merged->lodType = lodType;
    merged->mergeSubMeshes = mergeSubMeshes;
    std::vector<engine::Ref<engine::Node>> bones;
    engine::Bounds bounds = renderers.front()->LocalBounds();
    for (const Skinned* renderer : renderers) {
        merged->parts.push_back({renderer->SharedMesh(), PlaceBones(*renderer, bones, merged->bindPoses)});
        bounds.Include(renderer->LocalBounds());
    }
    std::vector<std::optional<engine::Bounds>> boneBounds = MergeBoneBounds(*merged);

    const ShapeWeights weights = CollectShapeWeights(renderers, true);
    if (!mergeSubMeshes) {
        CombineMaterials(renderers);
    }
    CombineShadowSettings(renderers);
    DisableSourceRenderers(renderers.subspan(1));
    Skinned& target = *renderers.front();
    target.SetLocalBounds(bounds);
    target.SetBones(std::move(bones));
    // Nothing in the rules reads a figure's vertices: they are merged when the figure is first drawn.
    std::shared_ptr<engine::Mesh> mesh =
        engine::Mesh::MadeWhenRead(MergeOutline(*merged), MergeRange(*merged),
                                   [merged = std::shared_ptr<const MergedParts>(merged)] { return Merge(*merged); });
    mesh->SetBoneBounds(std::move(boneBounds));
    target.SetSharedMesh(std::move(mesh));
    ApplyShapeWeights(target, weights);
    return target;
}

engine::SkinnedMeshRenderer& CombineSkinnedRenderers(Skinned& target, SkinnedSpan sources, eLODType lodType,
                                                     bool mergeSubMeshes) {
    std::vector<Skinned*> renderers{&target};
    renderers.insert(renderers.end(), sources.begin(), sources.end());
    return CombineSkinnedRenderers(renderers, lodType, mergeSubMeshes);
}

std::shared_ptr<PlayerRenderer> CombinePlayerRenderers(MergedMeshCache& cache, const PlayerJoints& joints,
                                                       const PlayerRenderers& playerRenderers,
                                                       const CombineOptions& options) {
    std::vector<ePlayerMeshType> meshTypes;
    std::vector<ePlayerMaterialType> slots;
    std::vector<Skinned*> renderers;
    for (const auto& part : playerRenderers) {
        renderers.push_back(part->GetSkinnedRenderer());
        meshTypes.insert(meshTypes.end(), part->mergedPlayerMeshTypes.begin(), part->mergedPlayerMeshTypes.end());
        if (part->mergedPlayerMeshTypes.empty()) {
            meshTypes.push_back(part->playerMeshType);
        }
        for (const ePlayerMaterialType slot : part->MaterialSlots()) {
            if (std::ranges::count(slots, slot) == 0) {
                slots.push_back(slot);
            }
        }
    }

    PlayerMeshMerged* entry = cache.GetPlayerMeshMerged(options.characterId, options.lodType, meshTypes);
    if (entry != nullptr) {
        if (!options.mergeSubMeshes) {
            CombineMaterials(options.consolidateMaterials ? FirstOfEachSlot(playerRenderers) : renderers);
        }
        ReuseMergedMesh(cache, *entry, joints, renderers);
    } else {
        DropSupersededMeshes(cache, playerRenderers, options.lodType);
        CombineSkinnedRenderers(renderers, options.lodType, options.mergeSubMeshes);
        entry = &cache.AddPlayerMeshMerged(DescribeMergedMesh(*renderers.front(), options, meshTypes));
    }
    ++entry->useCount;
    playerRenderers.front()->mergedPlayerMeshTypes = std::move(meshTypes);
    playerRenderers.front()->mergedPlayerMaterialTypes = std::move(slots);
    return playerRenderers.front();
}

}  // namespace game
