#pragma once

namespace game {

/// The sounds that the ball makes, played by the match's show. Nothing happens without an audio hub.
struct BallSounds {
    static void PlayGroundBounce(float strength);
    static void PlayFenceBounce(float speed);
    static void PlayFoulPole(float height);
    /// Starts the sound of a fly ball, if the path is high enough for it.
    static void StartFlight(float maxHeight);
    static void StopFlight();
    static bool IsFlightPlaying();
    /// Also silences the sounds of play, unless `keepGameplayVolume`.
    static void Pause(bool pause, bool keepGameplayVolume);
};

}  // namespace game
