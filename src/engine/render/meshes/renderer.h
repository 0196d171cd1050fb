#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/render/batch.h"
#include "engine/render/materials/material_properties.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Material;

ENGINE_ENUM(ShadowCasting, Off, On, ShadowsOnly);

/// The base of every component that cameras draw. It has one material slot for each submesh. A slot holds a shared
/// material until its own is asked for, which replaces it with a copy that no other renderer sees.
class Renderer : public Component {
public:
    ENGINE_DESCRIBED(Renderer);

    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    /// What the slot draws with, without copying it. Null for a slot that does not exist.
    std::shared_ptr<Material> SharedMaterial(int slot = 0) const;
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> OwnMaterial(int slot = 0);
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    /// Puts a copy of the material in the slot.
    void SetOwnMaterial(const std::shared_ptr<Material>& material, int slot = 0);

    /// Values that hold over those of every slot's material.
    const MaterialProperties& PropertyBlock() const { return _propertyBlock; }
    void SetPropertyBlock(MaterialProperties block) { _propertyBlock = std::move(block); }

    ShadowCasting CastShadows() const { return _castShadows; }
    void SetCastShadows(ShadowCasting casting) { _castShadows = casting; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    /// Among see-through things, lower orders are drawn first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// A shift in the world that only pictures see: a mesh and its shadow are drawn moved by it, while the node, the
    /// bones and everything that reads them stay where they are.
    const Vec3& DrawOffset() const { return _drawOffset; }
    void SetDrawOffset(const Vec3& offset) { _drawOffset = offset; }

    virtual Bounds WorldBounds() const = 0;
    /// Whether a camera showed it in the last picture. Always false when nothing is drawn, so play must not hang on it.
    bool IsVisible() const;
    /// False when no renderer at all is visible, as in a match that is not drawn, so that a search for one that is
    /// may stop before it starts.
    static bool AnyIsVisible();

    /// A renderer without a mesh gives its triangles here.
    virtual void AddBatches(const Camera&, BatchList&) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneCollector;

    /// Slots that hold a copy of their own; slots past the bits of `_ownSlots` are rare, and listed apart.
    static constexpr int kOwnSlotBits = 64;

    /// A camera has shown it in this picture.
    void NoteShown(std::int64_t pictureNumber);

    bool IsOwn(int slot) const;
    void MarkOwn(int slot, bool own);
    void ForgetSlotsFrom(int count);

    std::vector<std::shared_ptr<Material>> _materials;
    std::uint64_t _ownSlots = 0;
    std::vector<bool> _furtherOwnSlots;
    MaterialProperties _propertyBlock;
    ShadowCasting _castShadows = ShadowCasting::On;
    bool _receiveShadows = true;
    int _sortingOrder = 0;
    Vec3 _drawOffset{0.0f};
    std::uint64_t _ticket = 0;
    std::int64_t _shownInPicture = -1;
};

}  // namespace engine
