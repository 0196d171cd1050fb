/*
 * Samples heap figures and scene object counts, turns them into coloured text for an
 * immediate-mode panel, and releases unused assets on a second timer. The update hands real time
 * to Step, which runs both timers. A snapshot collects, analyses and builds the text in that
 * order, because each stage reads what the one before left in the current packet. Switches,
 * intervals and thresholds are static and so common to all instances, while the packets, texts and
 * test blocks belong to one instance.
 */
#include "game/debug/console/memory_debug.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <set>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "game/debug/console/console_to_gui.h"

namespace game::debug {
namespace {

// Bytes in one element of a test block. It has to equal the size of the blocks' std::int32_t, or
// the sizes made and reported would no longer be megabytes.
constexpr int kChunkSize = 4;
constexpr engine::Rect kPanel{10.0f, 10.0f, 420.0f, 560.0f};

/// The allocator's count of the bytes in use.
std::int64_t AllocatedBytes() {
    // Large blocks are mapped outside the arena and appear in hblkhd alone, so without that term a
    // big test block would not show.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

/// The allocator's whole heap, in use or free.
std::int64_t HeapBytes() {
    // Takes in the same mapped bytes as AllocatedBytes, so the difference between the two is the
    // free part of the arena.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

// Adds to the caller's count, so one counter can run over several roots. An inactive node ends the
// descent, and its whole subtree goes uncounted.
void CountNodes(const engine::Node& node, int& count) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    ++count;
    for (const engine::Node* child : node.Children()) {
        CountNodes(*child, count);
    }
}

// Opens a colour tag, red for a change over its threshold and blue otherwise. The caller has to
// close it with "[-]".
const char* TrackedColour(bool changed) {
    return changed ? "[FF0000]" : "[0000FF]";
}

}  // namespace

ENGINE_TYPE(MemoryDebug, engine::Component) {}

MemoryDebug* MemoryDebug::Instance = nullptr;
// The units differ: memStep is in megabytes, throttleStep and clearStep in seconds,
// frameDeltaThreshold in milliseconds and memUsageDeltaThreshold in bytes.
int MemoryDebug::memStep = 500;
float MemoryDebug::throttleStep = 10.0f;
float MemoryDebug::clearStep = 300.0f;
float MemoryDebug::frameDeltaThreshold = 10.0f;
float MemoryDebug::memUsageDeltaThreshold = 0.0f;
bool MemoryDebug::memoryAnalysis = false;
bool MemoryDebug::periodicManagement = true;

void DebugDataPacket::Clear() {
    objCount = meshCount = texCount = audioCount = animCount = matCount = 0;
    memUsage = heapUsage = monoHeapUsage = monoMemUsage = 0;
    objUsage = meshUsage = texUsage = audioUsage = animUsage = matUsage = 0.0f;
}

void MemoryDebug::OnCreate() {
    memoryAnalysis = false;
    SetEnabled(false);
    ShowDeepMetricsOutput(false);
}

void MemoryDebug::OnDestroy() {
    ShowDeepMetricsOutput(false);
}

void MemoryDebug::ShowDeepMetrics() {
    memoryAnalysis = true;
    ShowDeepMetricsOutput(true);
}

// Acts only on a change of state, so repeated calls with true cannot subscribe OnGui twice. Hiding
// the panel leaves memoryAnalysis as it is, so snapshots can go on unseen.
void MemoryDebug::ShowDeepMetricsOutput(bool show) {
    if (show == panelShown) {
        return;
    }
    panelShown = show;
    if (show) {
        _gui.Add(engine::Global<engine::ImmediateGui>().OnPass(), this, &MemoryDebug::OnGui);
    } else {
        _gui.Clear();
    }
}

void MemoryDebug::OnGui() {
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    gui.Box(kPanel, "Memory");
    // The text sits 8 units in from the sides and the bottom and 30 from the top, below the title:
    // 404 x 522 at (18, 40).
    ConsoleToGUI::FancyLabel({kPanel.x + 8.0f, kPanel.y + 30.0f, kPanel.width - 16.0f, kPanel.height - 38.0f},
                             panelText, engine::GuiAlignment::Left);
}

void MemoryDebug::OnUpdate() {
    Step(engine::Time::Real());
}

// Each timer's flag marks the frame in which its interval ran out. With throttleTime 0 and a step
// of 10, a frame at 10.02 takes a snapshot, the next at 10.04 drops the flag and restarts the
// interval there, and the next snapshot comes once the time passes 20.04.
void MemoryDebug::Step(float realNow) {
    now = realNow;
    if (memoryAnalysis) {
        if (throttle) {
            throttle = false;
            throttleTime = now;
        } else {
            throttle = now - throttleTime > throttleStep;
            if (throttle) {
                Snapshot();
            }
        }
    }
    if (periodicManagement) {
        if (clear) {
            clear = false;
            clearTime = now;
        } else {
            clear = now - clearTime > clearStep;
            if (clear) {
                ClearMem();
            }
        }
    }
}

void MemoryDebug::Snapshot() {
    Collect();
    Analyse();
    BuildText(false);
    // Only the snapshot of the periodic timer reaches the panel.
    if (throttle) {
        panelText = labelData;
    }
}

void MemoryDebug::Collect() {
    // The old packet must be saved before Clear, or Analyse would have nothing to compare with.
    previousDataCollector = dataCollector;
    dataCollector.Clear();
    DebugDataPacket& packet = dataCollector;
    packet.frameTime = engine::Time::Delta() * 1000.0f;
    packet.memUsage = AllocatedBytes();
    packet.heapUsage = HeapBytes();
    packet.monoHeapUsage = HeapBytes();
    packet.monoMemUsage = HeapBytes();
    std::set<const void*> meshes;
    std::set<const void*> materials;
    for (const engine::Node* root : engine::RootNodes()) {
        CountNodes(*root, packet.objCount);
        for (const engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>()) {
            // A mesh that several renderers draw is loaded once.
            if (const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(renderer);
                meshRenderer != nullptr && meshRenderer->SharedMesh()) {
                meshes.insert(meshRenderer->SharedMesh().get());
            }
            for (const auto& material : renderer->SharedMaterials()) {
                materials.insert(material.get());
            }
        }
        packet.audioCount += static_cast<int>(root->GetComponentsInChildren<engine::SoundBankHolder>().size());
        packet.animCount += static_cast<int>(root->GetComponentsInChildren<engine::Animator>().size());
    }
    packet.meshCount = static_cast<int>(meshes.size());
    packet.matCount = static_cast<int>(materials.size());
}

// Only growth counts as a change, since a fall gives a negative difference. The first snapshot is
// compared with a packet of zeros: a 16 ms frame gives 16, and 16 - 10 = 6 is over 0.1, so it is
// marked. A later rise from 16 to 25 ms gives 9 - 10 = -1 and is not.
void MemoryDebug::Analyse() {
    DebugDataPacket& current = dataCollector;
    current.frameTimeTracked.data = current.frameTime - previousDataCollector.frameTime;
    current.frameTimeTracked.changed = (current.frameTimeTracked.data - frameDeltaThreshold) > 0.1f;
    current.memUsageTracked.data = current.memUsage - previousDataCollector.memUsage;
    current.memUsageTracked.changed =
        (static_cast<float>(current.memUsageTracked.data) - memUsageDeltaThreshold) > 0.1f;
}

// Rebuilds labelData from the current packet. With append, the earlier text stays in front, after
// a separator.
void MemoryDebug::BuildText(bool append) {
    const DebugDataPacket& p = dataCollector;
    const float total = ToMB(p.meshUsage + p.texUsage + p.audioUsage + p.animUsage + p.matUsage);
    std::string text = append ? labelData + "\n==========\n\n" + fmt::format("Debug data ({:.2f})\n", total)
                              : fmt::format("[00FF00]Debug data ({:.2f})\n", total);
    text += "----------\n\n [*] Basic\n\n";
    text += fmt::format("  - FrameTime: {:.2f} [{}{:.3f}[-]]\n\n", p.frameTime,
                        TrackedColour(p.frameTimeTracked.changed), p.frameTimeTracked.data);
    // The cast picks an overload: a plain int converts equally well to each of the three ToMB
    // parameters, and the call would be ambiguous.
    text += fmt::format("  - usedTexMemSize: {:.2f} MB\n\n", ToMB(static_cast<std::int64_t>(p.usedTexMemSize)));
    text += fmt::format("  - usedTexCount: {}\n\n", p.usedTexCount);
    text += " [*] Memory\n\n";
    text += fmt::format("  - Alloc: {:.2f} MB [{}{:.3f}[-]]\n\n", ToMB(p.memUsage),
                        TrackedColour(p.memUsageTracked.changed), ToMB(p.memUsageTracked.data));
    text += fmt::format("  - Heap: {:.2f} MB\n\n", ToMB(p.heapUsage));
    text += fmt::format("  - Alloc(malloc): {:.2f} MB\n\n", ToMB(p.monoMemUsage));
    text += fmt::format("  - Heap(malloc): {:.2f} MB\n\n", ToMB(p.monoHeapUsage));
    text += " [*] Assets\n\n";
    const std::pair<const char*, std::pair<int, float>> kinds[] = {
        {"  - Objects(", {p.objCount, p.objUsage}}, {"  - Mesh(", {p.meshCount, p.meshUsage}},
        {"  - Tex (", {p.texCount, p.texUsage}},    {"  - Audio(", {p.audioCount, p.audioUsage}},
        {"  - Anim(", {p.animCount, p.animUsage}},  {"  - Mat (", {p.matCount, p.matUsage}},
    };
    for (const auto& [label, figures] : kinds) {
        text += fmt::format("{}{}): {:.2f} MB\n\n", label, figures.first, ToMB(figures.second));
    }
    text += fmt::format("\n [*] TotalAssets: {:.2f}", total);
    labelData = std::move(text);
}

// Assets go first, so that malloc_trim can hand the memory they free back to the system.
// Restarting the timer here means that a clean-up by hand also puts off the next periodic one by a
// full clearStep.
void MemoryDebug::ClearMem() {
    engine::ReleaseUnusedAssets();
    malloc_trim(0);
    clear = false;
    clearTime = now;
}

// Adds one test block of memStep megabytes in the first free slot, or, with false, drops all
// blocks and cleans up. With all five slots taken, adding does nothing.
void MemoryDebug::MemoryMan(bool add) {
    if (!add) {
        for (std::optional<std::vector<std::int32_t>>& block : memBlocks) {
            block.reset();
        }
        ClearMem();
        return;
    }
    // Counted in 64 bits: a step of 2,048 MB or more would overflow 32.
    const std::size_t chunks = static_cast<std::size_t>(memStep) * BYTES_TO_MB / kChunkSize;
    SLOG(fmt::format("adding memBlock of: {} MB, {} chunkSize, {} chunks", memStep, kChunkSize, chunks));
    const auto free = std::ranges::find_if(memBlocks, [](const auto& block) { return !block.has_value(); });
    if (free != memBlocks.end()) {
        // At the default step this is 500 * 1048576 / 4 = 131,072,000 elements. Filling them with
        // 0 writes to the memory, so the pages are really in use and not merely reserved.
        free->emplace(chunks, 0);
    }
}

std::array<std::size_t, MemoryDebug::kBlockSlots> MemoryDebug::BlockMegabytes() const {
    std::array<std::size_t, kBlockSlots> sizes{};
    std::ranges::transform(memBlocks, sizes.begin(),
                           [](const auto& block) { return block ? block->size() * kChunkSize / BYTES_TO_MB : 0; });
    return sizes;
}

int MemoryDebug::BlocksHeld() const {
    return static_cast<int>(std::ranges::count_if(memBlocks, [](const auto& block) { return block.has_value(); }));
}

// Stops at 0, which keeps the conversion to an unsigned size in MemoryMan valid: 500 with an
// amount of -600 gives 0, not -100.
void MemoryDebug::AddMemStep(int amount) {
    memStep = std::max(0, memStep + amount);
}

void MemoryDebug::StartProfilerCapture() {
    SLOG("Starting Profile capture on: ");
}

void MemoryDebug::StopProfilerCapture() {
    SLOG("Halting Profile capture on: ");
}

}  // namespace game::debug
