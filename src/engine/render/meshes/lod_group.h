#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Renderer;

struct LodLevel {
    ENGINE_DESCRIBED(LodLevel);

    /// The level is drawn while the group fills at least this share of the screen's height.
    float screenHeight = 0.0f;
    /// Destroyed ones are skipped.
    std::vector<Ref<Renderer>> renderers;
};

/// Lets each camera draw only one of several sets of renderers, chosen by how large the group looks.
class LodGroup : public Component {
public:
    ENGINE_DESCRIBED(LodGroup);

    static constexpr int kNoLevel = -1;

    /// From the most detailed to the least. Below the last level's height nothing is drawn.
    const std::vector<LodLevel>& Levels() const { return _levels; }
    void SetLevels(std::vector<LodLevel> levels) { _levels = std::move(levels); }
    int LevelCount() const { return static_cast<int>(_levels.size()); }
    /// Holds the group at one level; kNoLevel lets it choose again.
    void ForceLevel(int level) { _forcedLevel = level; }
    int ForcedLevel() const { return _forcedLevel; }

    /// Takes the group's centre and size from the meshes of its renderers.
    void RecalculateBounds();
    /// The level that this camera draws, or kNoLevel.
    int LevelFor(const Camera& camera) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<LodLevel> _levels;
    /// In the node's space.
    Vec3 _center{0.0f, 0.9f, 0.0f};
    float _size = 1.8f;
    int _forcedLevel = kNoLevel;
    std::uint64_t _ticket = 0;
};

}  // namespace engine
