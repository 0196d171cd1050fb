#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The spinner. It stays up while any named operation is in progress, and for a least time after the newest began.
class LoadingIcon : public engine::Component {
public:
    /// Names are not counted: a second show of one changes nothing.
    void ShowLoadingIcon(std::string_view uniqueID, std::string_view localizationKey);
    void HideLoadingIcon(std::string_view uniqueID);
    void ForceHideLoadingIcon();
    bool LoadingIconEntryExists(std::string_view uniqueID) const;
    void UpdateTextLabel(std::string_view localizationKey);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(LoadingIcon);

    struct LoadingStatusEntry {
        std::string entryKey;
        std::string localizationKey;
    };

    void SetVisible(bool isVisible);

    engine::Ref<engine::Label> displayLabel;
    std::vector<LoadingStatusEntry> loadingEntryQueue;
    /// How long the icon stays up at least once it is shown.
    float minimalDisplayTime = 0.5f;
    float curDisplayTimeElapsed = 0.0f;
};

}  // namespace game
