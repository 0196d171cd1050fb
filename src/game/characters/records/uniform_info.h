#pragma once

#include <memory>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

class LetteringFont;
class TeamUniformAsset;

/// What a uniform looks like; its asset and the match's record of it both are one.
struct UniformLook {
    ENGINE_DESCRIBED(UniformLook);

    static constexpr int kPulloverCut = 2;
    /// The value of `ForceSocks`, and of a player's own choice, that adds stirrups.
    static constexpr int kStirrups = 2;

    std::shared_ptr<engine::Texture> FullBodyTexture;
    std::shared_ptr<engine::Texture> FullBodyBumpMap;
    std::shared_ptr<engine::Texture> FullBodyPacked;
    std::shared_ptr<engine::Texture> PantTexture;
    std::shared_ptr<engine::Texture> PantRoadTexture;
    std::shared_ptr<engine::Texture> PantBumpMap;
    std::shared_ptr<engine::Texture> PantPacked;
    /// The uniform's first colour.
    engine::Color Color0 = engine::kClear;
    /// Its second.
    engine::Color Color1 = engine::kClear;
    /// Its third.
    engine::Color Color2 = engine::kClear;
    /// The jersey's cut: 2 is a pullover.
    int JerseyCut = 0;
    /// Whether a number is printed on the chest, on the left.
    bool NumTopLeft = false;
    /// On the right.
    bool NumTopRight = false;
    /// On the left sleeve.
    bool NumSleeveLeft = false;
    /// On the right sleeve.
    bool NumSleeveRight = false;
    /// On the left leg.
    bool NumLegLeft = false;
    /// On the right leg.
    bool NumLegRight = false;
    /// Whether the gear is glossy rather than matte.
    bool IsGlossy = false;
    /// The helmet's shell.
    engine::Color HelmetBaseColor = engine::kClear;
    /// The helmet's front.
    engine::Color HelmetFrontColor = engine::kClear;
    /// The helmet's bill.
    engine::Color HelmetBillColor = engine::kClear;
    /// Socks shown on every player whatever his own choice: 0 adds none, 2 is stirrups.
    int ForceSocks = 0;
    /// Whether a belt is worn.
    bool Belt = false;
    std::shared_ptr<engine::Texture> FontDiffuseMap;
    std::shared_ptr<LetteringFont> Font;
    /// For the numbers other than the one on the back.
    std::shared_ptr<engine::Texture> AltFontDiffuseMap;
    std::shared_ptr<LetteringFont> AltFont;
    std::shared_ptr<engine::Texture> CapTexture;
    /// Whether the jersey carries no name or number.
    bool NoLettering = false;
    /// For these, 0 keeps the default; a radius of -1 straightens the name.
    float FontNameRadius = 0.0f;
    /// How strongly a long name is squeezed to fit.
    float FontAutoAdjustLongNames = 0.0f;
    /// The size of the name's letters.
    float FontNameSize = 0.0f;
    /// The size of the number's figures.
    float FontNumberSize = 0.0f;
    /// The gap after each letter of the name.
    float FontNameSpacing = 0.0f;
    /// The gap after each figure of the number.
    float FontNumberSpacing = 0.0f;
    /// How far the name on the back is moved from its place.
    engine::Vec2 FontNameOffset{0.0f};
    /// How far the number on the back is moved.
    engine::Vec2 FontNumberOffset{0.0f};
    /// How far the number on the chest is moved, on the left.
    engine::Vec2 FontNumberFrontLeftOffset{0.0f};
    /// On the right.
    engine::Vec2 FontNumberFrontRightOffset{0.0f};
};

/// The uniform that a team wears in a match.
class UniformInfo : public UniformLook {
public:
    UniformInfo() = default;
    explicit UniformInfo(const TeamUniformAsset& uniformAsset) { UpdateFromTeamUniformAsset(uniformAsset); }

    void UpdateFromTeamUniformAsset(const TeamUniformAsset& uniformAsset);
    /// Lets go of the textures, except the road pants.
    void Clear();
    std::string ToString() const;

    eUniform Id{};
};

struct eUniformExtension {
    static constexpr int kUniformLengthStandard = 5;
    static constexpr int kUniformLengthAllStar = 1;

    static int GetLength(bool isAllStar) { return isAllStar ? kUniformLengthAllStar : kUniformLengthStandard; }
    /// None unless the team's bundle is loaded and holds a uniform of the type.
    static eUniform GetUniform(eTeam team, eUniformType uniformType);
};

struct eUniformTypeExtension {
    /// None while the team's bundle is not loaded.
    static eUniformType GetTypeFromUniform(eUniform uniform);
    /// The same; the type given is not looked at.
    static eUniformType GetTypeFromUniform([[maybe_unused]] eUniformType type, eUniform uniform) {
        return GetTypeFromUniform(uniform);
    }
};

}  // namespace game
