/*
 * Carries the derby's music cues to a playlist: creation subscribes the handler, which looks the
 * playlist up afresh for each cue and then starts, stops, shows or hides it.
 */
#include "game/audio/derby_music.h"

#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "game/audio/sound_components.h"

namespace game {

ENGINE_TYPE(DerbyMusic, engine::Component) {}

void DerbyMusic::OnCreate() {
    _derbyEvents.Add(DerbyGame::Events().DerbyMusic, this, &DerbyMusic::OnCue);
}

PlaylistMusic* DerbyMusic::HRDMusic(const DerbyGame& derby) {
    return derby.GetNode().GetComponentInChildren<PlaylistMusic>(true);
}

void DerbyMusic::OnCue(DerbyGame& derby, DerbyMusicCue cue) {
    // The event is reached without naming a derby, so a cue from one on another node is dropped
    // here, as is a cue for a derby without a playlist.
    PlaylistMusic* music = &derby.GetNode() == &GetNode() ? HRDMusic(derby) : nullptr;
    if (music == nullptr) {
        return;
    }
    switch (cue) {
        case DerbyMusicCue::Play:
            music->ShuffleAndCreatePlaylist();
            music->Play();
            break;
        case DerbyMusicCue::Stop:
            music->Stop();
            break;
        case DerbyMusicCue::Show:
            music->GetNode().SetActive(true);
            break;
        case DerbyMusicCue::Hide:
            music->GetNode().SetActive(false);
            break;
    }
}

}  // namespace game
