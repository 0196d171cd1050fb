#pragma once

// The entries of the catalogue of parts.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/characters/parts/part_enums.h"
#include "game/data/players/player_enums.h"

namespace engine {
class Material;
class Mesh;
class Node;
class Texture;
}  // namespace engine

namespace game {

/// A node's local placement, as an asset stores it.
struct TransformData {
    ENGINE_DESCRIBED(TransformData);

    static TransformData Of(const engine::Node& node);
    void ApplyTo(engine::Node& node) const;

    /// The position, from the parent.
    engine::Vec3 position{0.0f};
    /// Euler angles.
    engine::Vec3 rotation{0.0f};
    /// A factor on each axis.
    engine::Vec3 scale{1.0f};
};

struct PlayerJointData {
    ENGINE_DESCRIBED(PlayerJointData);

    /// The joint that this placement is for.
    eJointType jointType = eJointType::joint_Unknown;
    TransformData transformData;
};

struct PlayerTexture {
    ENGINE_DESCRIBED(PlayerTexture);

    std::string ToString() const;
    bool operator==(const PlayerTexture&) const = default;

    /// The material slot that the texture belongs to.
    ePlayerTextureGroupType playerTextureGroupType = ePlayerTextureGroupType::Unknown;
    /// Which texture of the slot this is.
    ePlayerTextureType playerTextureType = ePlayerTextureType::Unknown;
    /// The material's property that it goes into: a colour map, a normal map...
    eMaterialPropertyType materialPropertyType = eMaterialPropertyType::Unknown;
    std::shared_ptr<engine::Texture> texture;
};

/// The textures that one material slot of a model wears.
struct PlayerTextureGroup {
    ENGINE_DESCRIBED(PlayerTextureGroup);

    const PlayerTexture* GetPlayerTextureForMaterialPropertyType(eMaterialPropertyType property) const;
    void AddOrReplacePlayerTexture(eMaterialPropertyType property, const PlayerTexture& texture);
    void AddPlayerTexture(const PlayerTexture& texture) { playerTextures.push_back(texture); }
    /// Removes the first texture of the property, if there is one.
    void RemovePlayerTexture(eMaterialPropertyType property);
    /// Removes the first one that is this texture, if there is one.
    void RemovePlayerTexture(const PlayerTexture& texture);
    bool HasPlayerTexture(ePlayerTextureType type, eMaterialPropertyType property) const;

    /// The material slot.
    ePlayerTextureGroupType playerTextureGroupType = ePlayerTextureGroupType::Unknown;
    /// The material that wears these textures.
    ePlayerMaterialType playerMaterialType = ePlayerMaterialType::Unknown;
    std::vector<PlayerTexture> playerTextures;
};

/// A texture that goes into the material while a variant is worn.
struct PlayerTextureSwap {
    ENGINE_DESCRIBED(PlayerTextureSwap);

    /// The texture put in.
    ePlayerTextureType playerTextureType = ePlayerTextureType::Unknown;
    /// The material's property that it goes into.
    eMaterialPropertyType materialPropertyType = eMaterialPropertyType::Unknown;
};

/// One level of detail of a variant.
struct PlayerMeshLOD {
    ENGINE_DESCRIBED(PlayerMeshLOD);

    std::string ToString() const;

    /// The level of detail.
    eLODType LODType = eLODType::Unknown;
    std::shared_ptr<engine::Mesh> mesh;
    /// In the order of the mesh's bind poses; empty for a plain mesh.
    std::vector<eJointType> boneJointTypes;
    /// The joint at the root of the mesh's skin.
    eJointType rootBoneJointType = eJointType::joint_Unknown;
};

/// A variant of a part.
struct PlayerMesh {
    ENGINE_DESCRIBED(PlayerMesh);

    const PlayerMeshLOD* GetPlayerMeshLOD(eLODType lod) const;
    std::shared_ptr<engine::Mesh> GetMeshForLodType(eLODType lod) const;
    const PlayerJointData* GetPlayerJointData(eJointType jointType) const;
    /// Captures the placements of those nodes that are joints. Throws when a joint comes twice, keeping the old ones.
    void SetPlayerJointData(std::span<engine::Node* const> nodes);
    std::string ToString() const;

    /// The model that the meshes were authored on, if there is one.
    engine::Ref<engine::Node> modelTemplate;
    /// The part of the figure that the variant dresses.
    ePlayerRendererGroupType playerRendererGroupType = ePlayerRendererGroupType::Unknown;
    /// The material that it wears.
    ePlayerMaterialType playerMaterialType = ePlayerMaterialType::Unknown;
    /// Which variant this is.
    ePlayerMeshType playerMeshType = ePlayerMeshType::Unknown;
    std::vector<PlayerMeshLOD> playerMeshLODs;
    std::vector<PlayerTextureSwap> playerTextureSwaps;
    /// Placements that the model's joints take when the variant is put on.
    std::vector<PlayerJointData> playerJointDataList;
};

struct PlayerMaterialLOD {
    ENGINE_DESCRIBED(PlayerMaterialLOD);

    /// The level of detail.
    eLODType LODType = eLODType::Unknown;
    std::shared_ptr<engine::Material> material;
};

struct PlayerMaterial {
    ENGINE_DESCRIBED(PlayerMaterial);

    std::shared_ptr<engine::Material> GetMaterialForLodType(eLODType lod) const;

    /// Which material this is.
    ePlayerMaterialType playerMaterialType = ePlayerMaterialType::Unknown;
    std::vector<PlayerMaterialLOD> playerMaterialLODs;
};

struct PlayerHairColor {
    ENGINE_DESCRIBED(PlayerHairColor);

    /// The hair colour that this shade is for.
    eHairColor hairColorType = eHairColor::Blonde;
    /// The colour that the hair is drawn in.
    engine::Color color;
};

struct PlayerBatColor {
    ENGINE_DESCRIBED(PlayerBatColor);

    /// The bat's finish that this colour is for.
    eBatColor batColorType = eBatColor::LightWood;
    /// The colour that the bat is drawn in.
    engine::Color color;
};

struct PlayerMittColor {
    ENGINE_DESCRIBED(PlayerMittColor);

    /// The glove's leather that this colour is for.
    eMittColor mittColorType = eMittColor::LightBrown;
    /// The colour that the glove is drawn in.
    engine::Color color;
};

struct BatTexture {
    ENGINE_DESCRIBED(BatTexture);

    /// Whether this is a tape or a logo.
    eBatTextureGroupType batTextureGroupType = eBatTextureGroupType::Tape;
    /// Which tape or logo.
    eBatTextureType batTextureType = eBatTextureType::Tape_RubberSpiral;
    /// The material's property that it goes into.
    eMaterialPropertyType materialPropertyType = eMaterialPropertyType::Unknown;
    std::shared_ptr<engine::Texture> texture;
};

}  // namespace game
