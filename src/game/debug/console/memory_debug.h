#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace game::debug {

/// A change between two snapshots, and whether it is more than its threshold.
template <class T>
struct TrackedData {
    T data{};
    T thresholdDelta{};
    int count = 0;
    std::string typeName;
    bool changed = false;
};

/// One snapshot of the monitor's figures.
struct DebugDataPacket {
    float frameTime = 0.0f;
    int usedTexMemSize = 0;
    int usedTexCount = 0;
    TrackedData<float> frameTimeTracked;
    int objCount = 0;
    int meshCount = 0;
    int texCount = 0;
    int audioCount = 0;
    int animCount = 0;
    int matCount = 0;
    std::int64_t memUsage = 0;
    TrackedData<std::int64_t> memUsageTracked;
    std::int64_t heapUsage = 0;
    std::int64_t monoHeapUsage = 0;
    std::int64_t monoMemUsage = 0;
    float objUsage = 0.0f;
    float meshUsage = 0.0f;
    float texUsage = 0.0f;
    float audioUsage = 0.0f;
    float animUsage = 0.0f;
    float matUsage = 0.0f;

    /// The counts, the heaps and the usages back to 0; the frame time and the changes stay.
    void Clear();
};

/// The developers' memory monitor: frame time, heap sizes and the loaded objects of six kinds as coloured text on a
/// panel, a clean-up of unused assets at an interval, test blocks that put the process under memory pressure, and
/// the profiler switch. This platform has one heap: the allocator's figures stand for the managed and the scripting
/// heaps, and the sizes of single objects are not known, so the asset lines count objects without their sizes.
class MemoryDebug : public engine::Component {
    ENGINE_DESCRIBED(MemoryDebug);

public:
    static constexpr int BYTES_TO_MB = 1048576;
    static constexpr int kBlockSlots = 5;

    static MemoryDebug* Instance;
    static int memStep;
    static float throttleStep;
    static float clearStep;
    static float frameDeltaThreshold;
    static float memUsageDeltaThreshold;
    static bool memoryAnalysis;
    static bool periodicManagement;

    void ShowDeepMetrics();
    void ShowDeepMetricsOutput(bool show);
    void SetMemDisplayStatus(bool isActive) { ShowDeepMetricsOutput(isActive); }
    void SetPeriodicManagement(bool isActive) { periodicManagement = isActive; }
    void ForceSnapShot() { Snapshot(); }
    void CreateTouchStoneSnapShot() { touchStoneCollector = dataCollector; }
    void ClearMem();
    void MemoryMan(bool add);
    void AddMemStep(int amount);
    void StartProfilerCapture();
    void StopProfilerCapture();
    static float ToMB(std::uint32_t bytes) { return static_cast<float>(bytes) / BYTES_TO_MB; }
    static float ToMB(std::int64_t bytes) { return static_cast<float>(bytes) / BYTES_TO_MB; }
    static float ToMB(float bytes) { return bytes / BYTES_TO_MB; }
    static void SLOG(const std::string& /*s*/) {}

    /// The text that the last snapshot built, and what the panel shows.
    const std::string& LabelData() const { return labelData; }
    const std::string& PanelText() const { return panelText; }
    bool PanelShown() const { return panelShown; }
    const DebugDataPacket& Current() const { return dataCollector; }
    /// Megabytes held by each test slot; 0 where it is free.
    std::array<std::size_t, kBlockSlots> BlockMegabytes() const;
    /// Slots holding a block, an empty block of a zero step included.
    int BlocksHeld() const;

    /// One frame at this real time, in seconds since start-up.
    void Step(float now);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Snapshot();
    void Collect();
    void Analyse();
    void BuildText(bool append);
    void OnGui();

    std::string labelData;
    std::string panelText;
    bool panelShown = false;
    bool throttle = false;
    bool clear = false;
    float throttleTime = 0.0f;
    float clearTime = 0.0f;
    float now = 0.0f;
    DebugDataPacket dataCollector;
    DebugDataPacket previousDataCollector;
    DebugDataPacket touchStoneCollector;
    // A slot is free only when it holds no block: a zero step still takes one.
    std::array<std::optional<std::vector<std::int32_t>>, kBlockSlots> memBlocks;
    /// The debug pass, while the panel is shown.
    engine::Subscriptions _gui;
};

}  // namespace game::debug
