#pragma once

#include <span>

#include "engine/core/random.h"
#include "game/data/players/player_data.h"

namespace bake {

/// What a player is good at, from 0 to 99. His rating records and last season's statistics both follow from it.
struct Talent {
    float contact = 0.0f;
    float power = 0.0f;
    float patience = 0.0f;
    float speed = 0.0f;
    float glove = 0.0f;
    float arm = 0.0f;

    float velocity = 0.0f;
    float curve = 0.0f;
    float sink = 0.0f;
    float deception = 0.0f;
    float control = 0.0f;
    float stamina = 0.0f;

    float Hitting() const { return 0.55f * contact + 0.45f * power; }
    float Pitching() const { return 0.4f * velocity + 0.2f * (curve + sink + deception); }
};

/// A player while the league is being made.
struct Athlete {
    bool IsPitcher() const { return game::ZarvoTeamPositionExt::IsPitcher(values.naturalPosition); }
    float Worth() const { return IsPitcher() ? talent.Pitching() : talent.Hitting(); }

    game::PlayerData::Values values;
    Talent talent;
    /// The part of a full season that he played last year.
    float playingTime = 0.0f;
    bool isCloser = false;
    /// On a club's 40-man roster, and so photographed in its cap.
    bool hasOwnPortrait = false;
};

/// An index drawn in proportion to the weights.
int PickWeighted(engine::RandomStream& random, std::span<const float> weights);

template <typename Result = int>
Result PickWeighted(engine::RandomStream& random, std::initializer_list<float> weights) {
    return static_cast<Result>(PickWeighted(random, std::span(weights.begin(), weights.size())));
}

/// A rating near `mean`, kept within the scale.
float DrawRating(engine::RandomStream& random, float mean, float spread);

Talent DrawTalent(engine::RandomStream& random, game::eZarvoTeamPosition position, float quality);

}  // namespace bake
