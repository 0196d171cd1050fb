#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/singleton.h"

namespace game {

/// Times a profiling run, started at boot when the configuration asks for it: the boot, the stadium's load, the frame
/// rate of the first seconds of play and the batter's swing; then posts the figures to the automation service.
class ProfilerInformation : public framework::ManagerSingleton<ProfilerInformation> {
    ENGINE_DESCRIBED(ProfilerInformation);

public:
    using Report = std::vector<std::pair<std::string, std::string>>;

    /// The call of the automation service that takes the report.
    static constexpr const char* kPostCall = "PostInformation";

    void StartLoadTimer() { startLoadTimer = true; }
    void EndLoadTimer();
    void StartFPSTimer() { startFPSCounter = true; }
    void StartBatTimer() { startBatTimer = true; }
    void EndBatTimer();
    /// Posts the report, whose answer nobody reads.
    void SendData();
    void PostInformationSuccess(const std::string& text) {}
    void PostInformationFailure(const std::string& error) {}

    const Report& ProfilerInfo() const { return profilerInfo; }
    /// The report's value for this key; empty when there is none yet.
    const std::string& Value(const std::string& key) const;
    /// Numbers as the report writes them: up to seven significant digits.
    static std::string Figure(float value);

    void OnStart() override;
    void OnUpdate() override;

private:
    void Set(const std::string& key, std::string value);
    void OnSwingBegan() { StartBatTimer(); }
    void OnSwingEnded() { EndBatTimer(); }

    /// How many samples of the frame rate its average takes.
    int num_Samples = 10;
    /// How long each sample lasts.
    float FPSSampleInterval = 0.5f;
    Report profilerInfo;
    bool startFPSCounter = false;
    int frames = 0;
    float accum = 0.0f;
    float timeLeft = 0.0f;
    int currentSamples = 0;
    float avgFPS = 0.0f;
    bool startBatTimer = false;
    float batTime = 0.0f;
    bool startLoadTimer = false;
    float loadTime = 0.0f;
};

}  // namespace game
