/*
 * Holds the three textures of a uniform together with the value that names it and its selection
 * weight. A new object has a null pointer for each texture and a weight of 0 until the setters
 * fill it in.
 */
#pragma once

#include <memory>

#include "game/data/teams/uniform.h"

namespace engine {
// A forward declaration is enough here, because shared_ptr can be declared for an incomplete type.
class Texture;
}  // namespace engine

namespace game {

/// The textures of one uniform, and the weight by which it is chosen.
class UniformAsset {
public:
    using Texture = std::shared_ptr<engine::Texture>;

    eUniform Uniform() const { return _uniform; }
    void SetUniform(eUniform uniform) { _uniform = uniform; }
    const Texture& FullBody() const { return _fullBodyTexture; }
    void SetFullBody(Texture texture) { _fullBodyTexture = std::move(texture); }
    const Texture& PantTexture() const { return _pantTexture; }
    void SetPantTexture(Texture texture) { _pantTexture = std::move(texture); }
    const Texture& StirupTexture() const { return _stirupTexture; }
    void SetStirupTexture(Texture texture) { _stirupTexture = std::move(texture); }
    int UniformWeight() const { return _uniformWeight; }
    // Stored as given, with no range check.
    void SetUniformWeight(int weight) { _uniformWeight = weight; }

private:
    eUniform _uniform = eUniform::None;
    Texture _fullBodyTexture;
    Texture _pantTexture;
    Texture _stirupTexture;
    int _uniformWeight = 0;
};

}  // namespace game
