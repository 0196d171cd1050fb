#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "framework/core/singleton.h"
#include "game/characters/uniforms/uniform_text_texture.h"
#include "game/data/teams/uniform.h"
#include "game/match/play_position.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class LetterPrintPanel;
class PlayerData;
class UniformInfo;

/// Photographs each player's name and numbers into the slice of a texture array that belongs to his play position.
/// A lettering is drawn once; when he changes position, the slice is copied.
class UniformTextRenderer : public framework::ManagerSingleton<UniformTextRenderer> {
public:
    using eTextureQuality = UniformTextTexture::eTextureQuality;

    /// Raised in its first frame.
    engine::Event<UniformTextRenderer*> Initialized;
    /// The lettering has been thrown away; a figure shown outside a match letters itself again.
    engine::Event<> OnRenderTextureReloaded;

    /// Whose lettering, in which uniform and quality. The hash is taken once, from the three as they are made; the
    /// comparisons look at the three alone.
    struct Key {
        Key() = default;
        Key(int playerId, eUniform uniform, eTextureQuality textureQuality);

        int PlayerId = 0;
        eUniform Uniform = eUniform::None;
        eTextureQuality TextureQuality = eTextureQuality::Low;
        int hash = 0;

        bool operator==(const Key& other) const;
        std::strong_ordering operator<=>(const Key& other) const;
        int GetHashCode() const { return hash; }
        std::string ToString() const;
    };

    UniformTextTexture AcquireUniformTextTexture(const PlayerData& playerData, const UniformInfo& uniformInfo,
                                                 ePlayPosition playPosition, eTextureQuality quality);
    /// Nothing when his lettering is not held.
    std::optional<UniformTextTexture> UpdatePlayPosition(const PlayerData& playerData, const UniformInfo& uniformInfo,
                                                         ePlayPosition playPosition, ePlayPosition playPositionUpdated,
                                                         eTextureQuality quality);
    /// -1 for a position without a slice of high quality.
    int DetermineTextureArrayIndex(ePlayPosition playPosition, eTextureQuality quality) const;
    /// Whether figures in this role have lettering of their own in the arrays; the coaches have none.
    bool HasSlice(ePlayPosition playPosition, eTextureQuality quality) const;
    /// Whose lettering a slice holds.
    std::optional<Key> GetKeyForTextureArray(eTextureQuality quality, int slice) const;
    const std::shared_ptr<engine::TextureArray>& GetTextureArray(eTextureQuality quality) const;
    const std::shared_ptr<engine::TextureArray>& GetTextureArrayDefault() const { return renderTextureArrayDefault; }
    void UpdateLetterPrintPanels(const PlayerData& playerData, const UniformInfo& uniformInfo);
    /// Forgets all letterings, so that each is drawn anew.
    void ReloadRenderTexture();

    void OnUpdate() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(UniformTextRenderer);

    void GenerateUniformTextTexture(const PlayerData& playerData, const UniformInfo& uniformInfo,
                                    eTextureQuality quality, int slice);
    /// Takes the slice from whoever held it, and brings along what the key held before.
    UniformTextTexture Claim(const Key& key, int slice);

    engine::Ref<engine::Camera> renderTextureCamera;
    engine::Ref<LetterPrintPanel> letterPrintPanelAlbedo;
    /// Pixels on a side of the lettering pictures of the positions drawn in high quality.
    int renderTextureResolutionHighQuality = 0;
    /// The same for the others.
    int renderTextureResolutionLowQuality = 0;
    /// The same for the others on the B console, which keeps the high slices as they are.
    int renderTextureResolutionLowQualityConsoleB = 0;
    std::shared_ptr<engine::TextureArray> renderTextureArrayDefault;
    std::vector<ePlayPosition> highQualityUniformTextPositions;

    std::shared_ptr<engine::TextureArray> renderTextureArrayHighQuality;
    std::shared_ptr<engine::TextureArray> renderTextureArrayLowQuality;
    std::map<Key, int> _slices;
    bool initialized = false;
};

}  // namespace game
