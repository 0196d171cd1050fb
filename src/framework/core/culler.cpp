/*
 * Sorts boxes into octrees, one for each grid cell in use, and tests these against camera frustums
 * to set the culled flag of the managed elements. AddElement finds the cells from the corners of
 * the box, makes the volumes that are lacking and hands the element down to the fitting level.
 * Execute gathers a visible set for each camera and then writes the flags. The box is read only on
 * adding, so an element that moves keeps its old place until it is removed and added again.
 */
#include "framework/core/culler.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/camera.h"
#include "framework/core/errors.h"

namespace framework {
namespace {

using engine::Vec3;

constexpr int kOctantCount = 8;

// Bits 0, 1 and 2 flip x, y and z, so 0 to 7 give all eight sign combinations; 5 turns (1, 2, 3)
// into (-1, 2, -3).
Vec3 NegateComponentsSign(Vec3 v, int bitField) {
    return {(bitField & 1) != 0 ? -v.x : v.x, (bitField & 2) != 0 ? -v.y : v.y, (bitField & 4) != 0 ? -v.z : v.z};
}

}  // namespace

// Builds the whole tree at once: a maxIteration of 3 makes 1 + 8 + 64 volumes. With a size of 8
// the octants are 4 wide and centred 2 away along each axis.
CullingVolume::CullingVolume(Vec3 center, Vec3 size, int maxIteration) : _bounds{center, size / 2.0f} {
    for (int i = 0; maxIteration > 1 && i < kOctantCount; ++i) {
        _subVolumes.emplace_back(center + NegateComponentsSign(_bounds.extents / 2.0f, i), size / 2.0f,
                                 maxIteration - 1);
    }
}

bool CullingVolume::AddElement(ICullable& element, const engine::Bounds& bounds) {
    if (!Intersects(bounds)) {
        return false;
    }
    // Half the extents are those of an octant, so a box stays here when its diagonal is at least
    // as long as an octant's, or when this is a leaf.
    bool added = _subVolumes.empty() || engine::SqrLength(bounds.extents) >= engine::SqrLength(_bounds.extents / 2.0f);
    if (added) {
        _objects.push_back(&element);
    } else {
        for (CullingVolume& octant : _subVolumes) {
            // The |= does not short-circuit, so a box on a border enters each octant it touches,
            // yet raises the count here only once.
            added |= octant.AddElement(element, bounds);
        }
    }
    _objectCount += added ? 1 : 0;
    return added;
}

bool CullingVolume::RemoveElement(ICullable& element) {
    bool removed = std::erase(_objects, &element) > 0;
    for (CullingVolume& octant : _subVolumes) {
        removed |= octant.RemoveElement(element);
    }
    _objectCount -= removed ? 1 : 0;
    return removed;
}

void CullingVolume::CollectVisible(const engine::Frustum& frustum,
                                   std::unordered_set<const ICullable*>& visible) const {
    // The count covers the whole subtree, so an empty or unseen branch is left without visiting
    // its octants.
    if (_objectCount < 1 || !frustum.Intersects(_bounds)) {
        return;
    }
    visible.insert(_objects.begin(), _objects.end());
    for (const CullingVolume& octant : _subVolumes) {
        octant.CollectVisible(frustum, visible);
    }
}

Culler::CellKey Culler::CellOf(Vec3 position) const {
    const auto index = [this](float coordinate) {
        // With an extent of 10, 25 gives ceil(25 / 20) = 2 and -5 gives -1. The max puts 0 into
        // cell 1, as there is no cell 0.
        const int distance = std::max(1, engine::CeilToInt(std::abs(coordinate) / (2.0f * _maxVolumeExtent)));
        return coordinate < 0.0f ? -distance : distance;
    };
    return {index(position.x), index(position.y), index(position.z)};
}

CullingVolume& Culler::VolumeOf(const CellKey& key) {
    const Vec3 cell(key[0], key[1], key[2]);
    // The inverse of CellOf: with an extent of 10, index 2 gives (4 - 1) * 10 = 30, the middle of
    // 20 to 40, and -1 gives -10.
    const Vec3 center = (cell * 2.0f - glm::sign(cell)) * _maxVolumeExtent;
    return _cullingVolumes.try_emplace(key, center, Vec3(2.0f * _maxVolumeExtent), _maxIteration).first->second;
}

void Culler::AddElement(ICullable& cullable, const engine::Bounds& bounds) {
    if (std::ranges::count(_managedObjects, &cullable) > 0) {
        throw InvalidArgumentError("The culler already manages this element.", "cullable");
    }
    _managedObjects.push_back(&cullable);
    // A set, because several corners often share a cell and the element must enter each volume
    // once.
    std::set<CellKey> cells;
    for (int corner = 0; corner < kOctantCount; ++corner) {
        cells.insert(CellOf(bounds.center + NegateComponentsSign(bounds.extents, corner)));
    }
    for (const CellKey& cell : cells) {
        VolumeOf(cell).AddElement(cullable, bounds);
    }
}

void Culler::RemoveElement(ICullable& cullable) {
    std::erase(_managedObjects, &cullable);
    // The cells of an element are not recorded, so every volume is asked; emptied volumes stay in
    // the map for reuse.
    for (auto& [key, volume] : _cullingVolumes) {
        volume.RemoveElement(cullable);
    }
}

void Culler::Begin() {
    for (ICullable* element : _managedObjects) {
        element->SetCulled(false);
    }
}

// Without cameras the flags keep their earlier values.
void Culler::Execute(std::span<const engine::Ref<engine::Camera>> cameras) {
    for (const engine::Ref<engine::Camera>& camera : cameras) {
        const engine::Frustum frustum = camera->ViewFrustum();
        std::unordered_set<const ICullable*> visible;
        for (const auto& [key, volume] : _cullingVolumes) {
            volume.CollectVisible(frustum, visible);
        }
        for (ICullable* element : _managedObjects) {
            element->SetCulled(!visible.contains(element));
        }
    }
}

void Culler::Dispose() {
    _managedObjects.clear();
    _cullingVolumes.clear();
}

}  // namespace framework
