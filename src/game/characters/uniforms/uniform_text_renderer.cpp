/*
 * Draws players' names and numbers with a camera of its own and keeps the pictures in two texture
 * arrays, one for each quality. Init creates the arrays and has to come before any request.
 * AcquireUniformTextTexture draws a lettering that is not yet held, and UpdatePlayPosition only
 * moves one that is. Both finish in Claim, which keeps _slices true to the arrays: a key has one
 * slice, and a slice has at most one key.
 */
#include "game/characters/uniforms/uniform_text_renderer.h"

#include "engine/scene/scene.h"

#include <algorithm>
#include <tuple>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/texture.h"
#include "framework/core/log.h"
#include "framework/io/jenkins96.h"
#include "game/boot/records/graphics_quality.h"
#include "game/characters/lettering/letter_print.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/player_data.h"
#include "utils/misc/utilities.h"

namespace game {

ENGINE_TYPE(UniformTextRenderer, engine::Component) {
    ENGINE_FIELD(renderTextureCamera);
    ENGINE_FIELD(letterPrintPanelAlbedo);
    ENGINE_FIELD(renderTextureResolutionHighQuality);
    ENGINE_FIELD(renderTextureResolutionLowQuality);
    ENGINE_FIELD(renderTextureResolutionLowQualityConsoleB);
    ENGINE_FIELD(renderTextureArrayDefault);
    ENGINE_FIELD(highQualityUniformTextPositions);
}

namespace {

/// The batter, nine fielders and three runners.
constexpr int kLowQualitySlices = 13;
// Divides the side, not the area: 1024 pixels become 256, a sixteenth of the memory.
constexpr int kMobileLowShrink = 4;

}  // namespace

void UniformTextRenderer::OnDestroy() {
    ManagerSingleton::OnDestroy();
    // A screen with figures may be replaced within one frame by another of its kind: the lettering that stays serves.
    for (UniformTextRenderer* other : engine::FindComponents<UniformTextRenderer>(true)) {
        // Validity is tested again for each renderer found, so the first survivor takes the
        // instance slot and the rest are passed over. It is initialised here to have arrays of its
        // own.
        if (!IsValid() && other != this) {
            InstanceSlot() = other;
            other->Init();
        }
    }
}

void UniformTextRenderer::Init() {
    // Switched off so that it draws only when GenerateUniformTextTexture calls Render.
    renderTextureCamera->SetEnabled(false);
    int high = renderTextureResolutionHighQuality;
    int low = renderTextureResolutionLowQuality;
    // Without a quality manager nothing is known of the device, and the authored sizes stand.
    if (GraphicsQuality::IsManaged()) {
        if (GraphicsQuality::Chosen().currentPlatform == BuildPlatform::ConsoleB) {
            low = renderTextureResolutionLowQualityConsoleB;
        } else if (GraphicsQuality::IsMobileLowQuality()) {
            high /= kMobileLowShrink;
            low /= kMobileLowShrink;
        }
    }
    // A slice is drawn whole and sampled at one size on the shirt, so smaller levels would only cost a rebuild at
    // every copy.
    constexpr bool kMipmaps = false;
    // One slice for each listed position, in the order of the list; DetermineTextureArrayIndex
    // counts on that same order.
    renderTextureArrayHighQuality = std::make_shared<engine::TextureArray>(
        high, high, static_cast<int>(highQualityUniformTextPositions.size()), kMipmaps);
    renderTextureArrayLowQuality = std::make_shared<engine::TextureArray>(low, low, kLowQualitySlices, kMipmaps);
}

void UniformTextRenderer::OnUpdate() {
    // The exchange sets the flag before the event goes out and returns its old value, so this
    // happens in the first update only. Listeners added between Init and that update are still
    // told.
    if (!std::exchange(initialized, true)) {
        Initialized.Raise(this);
    }
}

UniformTextRenderer::Key::Key(int playerId, eUniform uniform, eTextureQuality textureQuality)
    : PlayerId(playerId), Uniform(uniform), TextureQuality(textureQuality) {
    // The parts are joined without separators: player 12 in a uniform named "AB1" with quality 0
    // gives "12AB10". Changing a member afterwards leaves the hash as it was.
    const std::string text = fmt::format("{}{}{}", playerId, engine::EnumName(uniform), engine::ToInt(textureQuality));
    hash = framework::Jenkins96::ComputeHash(utils::Utilities::GetBytes(engine::ToUtf16(text)));
}

bool UniformTextRenderer::Key::operator==(const Key& other) const {
    return PlayerId == other.PlayerId && Uniform == other.Uniform && TextureQuality == other.TextureQuality;
}

std::strong_ordering UniformTextRenderer::Key::operator<=>(const Key& other) const {
    // Orders by player, then uniform, then quality, the same three that equality compares; the map
    // of slices depends on the two agreeing.
    return std::tie(PlayerId, Uniform, TextureQuality) <=>
           std::tie(other.PlayerId, other.Uniform, other.TextureQuality);
}

std::string UniformTextRenderer::Key::ToString() const {
    return fmt::format("PlayerId: {0}, Uniform: {1}, TextureQuality: {2}", PlayerId, Uniform, TextureQuality);
}

const std::shared_ptr<engine::TextureArray>& UniformTextRenderer::GetTextureArray(eTextureQuality quality) const {
    return quality == eTextureQuality::High ? renderTextureArrayHighQuality : renderTextureArrayLowQuality;
}

int UniformTextRenderer::DetermineTextureArrayIndex(ePlayPosition playPosition, eTextureQuality quality) const {
    if (quality == eTextureQuality::High) {
        const auto found = std::ranges::find(highQualityUniformTextPositions, playPosition);
        return found != highQualityUniformTextPositions.end()
                   ? static_cast<int>(found - highQualityUniformTextPositions.begin())
                   : -1;
    }
    // In low quality the batter is moved to slice 0. Positions numbered below him keep their
    // number, and those above move down by one to close the gap he leaves: if Batter were 10, then
    // 9 would stay 9 and 11 would become 10.
    if (playPosition == ePlayPosition::Batter) {
        return 0;
    }
    return engine::ToInt(playPosition) - (playPosition > ePlayPosition::Batter ? 1 : 0);
}

bool UniformTextRenderer::HasSlice(ePlayPosition playPosition, eTextureQuality quality) const {
    const int slice = DetermineTextureArrayIndex(playPosition, quality);
    const std::shared_ptr<engine::TextureArray>& array = GetTextureArray(quality);
    // Guards both ends: -1 comes from a position missing in the high quality list, and a number
    // past the last slice from a role without lettering. The array is empty before Init. The
    // methods that hand out textures do not repeat this test, so it belongs before them.
    return slice >= 0 && array && slice < array->Slices();
}

std::optional<UniformTextRenderer::Key> UniformTextRenderer::GetKeyForTextureArray(eTextureQuality quality,
                                                                                   int slice) const {
    // The map is sorted by lettering, not by slice, so the holder is found by walking through it.
    // There are never more entries than slices in the two arrays.
    for (const auto& [key, held] : _slices) {
        if (key.TextureQuality == quality && held == slice) {
            return key;
        }
    }
    return std::nullopt;
}

UniformTextTexture UniformTextRenderer::AcquireUniformTextTexture(const PlayerData& playerData,
                                                                  const UniformInfo& uniformInfo,
                                                                  ePlayPosition playPosition, eTextureQuality quality) {
    const Key key{playerData.Id(), uniformInfo.Id, quality};
    const int slice = DetermineTextureArrayIndex(playPosition, quality);
    // A held lettering is not drawn again, even if it lies in another position's slice; Claim
    // copies it over. A new one is drawn straight into the slice wanted, over whatever was there.
    if (!_slices.contains(key)) {
        GenerateUniformTextTexture(playerData, uniformInfo, quality, slice);
    }
    return Claim(key, slice);
}

std::optional<UniformTextTexture> UniformTextRenderer::UpdatePlayPosition(const PlayerData& playerData,
                                                                          const UniformInfo& uniformInfo,
                                                                          ePlayPosition playPosition,
                                                                          ePlayPosition playPositionUpdated,
                                                                          eTextureQuality quality) {
    const Key key{playerData.Id(), uniformInfo.Id, quality};
    // Without a held picture there is nothing to copy, and this method never draws; the caller has
    // to acquire one.
    if (!_slices.contains(key)) {
        return std::nullopt;
    }
    return Claim(key, DetermineTextureArrayIndex(playPositionUpdated, quality));
}

UniformTextTexture UniformTextRenderer::Claim(const Key& key, int slice) {
    const std::shared_ptr<engine::TextureArray>& array = GetTextureArray(key.TextureQuality);
    // If A holds slice 2 and claims slice 5 from B, the picture is copied from 2 to 5, B's entry
    // is erased and A is recorded at 5. Slice 2 then has no owner, and B is drawn anew when next
    // acquired. The copy must come first, while the map still knows the old slice.
    if (const auto held = _slices.find(key); held != _slices.end() && held->second != slice) {
        engine::Global<engine::Graphics>().CopySlice(*array, held->second, *array, slice);
    }
    if (const std::optional<Key> previous = GetKeyForTextureArray(key.TextureQuality, slice)) {
        // When the key already holds this very slice, it is its own entry that is erased, and the
        // next line puts it back.
        _slices.erase(*previous);
    }
    _slices[key] = slice;
    return {key.TextureQuality, array, slice};
}

void UniformTextRenderer::UpdateLetterPrintPanels(const PlayerData& playerData, const UniformInfo& uniformInfo) {
    letterPrintPanelAlbedo->SetupPanel(playerData, uniformInfo);
}

void UniformTextRenderer::GenerateUniformTextTexture(const PlayerData& playerData, const UniformInfo& uniformInfo,
                                                     eTextureQuality quality, int slice) {
    UpdateLetterPrintPanels(playerData, uniformInfo);
    engine::Graphics& graphics = engine::Global<engine::Graphics>();
    // With graphics closed nothing is drawn, yet the panels are set up and the caller still claims
    // the slice.
    if (!graphics.IsOpen()) {
        return;
    }
    engine::TextureArray& array = *GetTextureArray(quality);
    // Made as large as a slice, so that the picture fits it exactly when copied.
    renderTextureCamera->targetTexture = graphics.TemporaryTexture(array.Width(), array.Height());
    renderTextureCamera->Render();
    // The exchange takes the temporary texture away from the camera, which would otherwise keep it
    // as its target, and still holds it until the copy is made.
    graphics.CopyToSlice(*std::exchange(renderTextureCamera->targetTexture, nullptr), array, slice);
}

void UniformTextRenderer::ReloadRenderTexture() {
    framework::Log::Info("UniformTextRenderer ReloadRenderTexture called");
    // Only the character viewer letters itself again; without it the cache would be emptied for nothing.
    if (OnRenderTextureReloaded.IsEmpty()) {
        framework::Log::Warning(
            "ReloadRenderTexture called but unable to locate a CharacterViewerPlayer in the scene.");
        return;
    }
    // Emptied before the event, so that a listener acquiring its lettering at once finds no entry
    // and has it drawn. The arrays themselves are kept and drawn over.
    _slices.clear();
    OnRenderTextureReloaded.Raise();
}

}  // namespace game
