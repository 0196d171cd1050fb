#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace game {

class UIScreenViewPrefabData;
class UIUniformTextures;

/// Registers the root's templates and makes the objects that the interface starts with.
class UIVariables : public engine::Component {
public:
    const std::shared_ptr<UIScreenViewPrefabData>& PrefabData() const { return _prefabData; }

    /// Null when the root names none.
    template <class T = UIUniformTextures>
    static std::shared_ptr<T> UniformTextures() {
        return std::dynamic_pointer_cast<T>(PublishedUniformTextures());
    }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(UIVariables);

    static std::shared_ptr<engine::Asset>& PublishedUniformTextures();
    void CreateStartingObjects();

    std::vector<engine::Ref<engine::Node>> _prefabs;
    std::shared_ptr<UIScreenViewPrefabData> _prefabData;
    std::shared_ptr<engine::Asset> _uniformTextures;
    engine::Ref<engine::Node> _persistentLayer;
};

}  // namespace game
