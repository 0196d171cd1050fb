#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/derby/derby_game.h"

namespace game {

class PlaylistMusic;

/// Plays a derby's music as the derby cues it: a freshly shuffled playlist as each turn begins, stopped at the turn's
/// end, shown as a derby game starts and put away as the player leaves. It stands on the derby manager's object and
/// hears that derby only.
class DerbyMusic : public engine::Component {
public:
    void OnCreate() override;

private:
    ENGINE_DESCRIBED(DerbyMusic);

    /// The derby manager's music: the playlist on its object or below it.
    static PlaylistMusic* HRDMusic(const DerbyGame& derby);
    void OnCue(DerbyGame& derby, DerbyMusicCue cue);

    engine::Subscriptions _derbyEvents;
};

}  // namespace game
