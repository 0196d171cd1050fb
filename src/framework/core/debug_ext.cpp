#include "framework/core/debug_ext.h"

#include "engine/core/clocks.h"
#include "engine/core/global.h"

namespace framework::DebugExt {
namespace {

struct DebugLines {
    std::vector<DebugLine> lines;
    int prunedFrame = 0;
};

std::vector<DebugLine>& LiveLines() {
    auto& store = engine::Global<DebugLines>();
    if (store.prunedFrame != engine::Time::Frame()) {
        store.prunedFrame = engine::Time::Frame();
        std::erase_if(store.lines, [&](const DebugLine& line) {
            return line.frame != store.prunedFrame && line.endTime <= engine::Time::Now();
        });
    }
    return store.lines;
}

}  // namespace

void DrawLine(engine::Vec3 from, engine::Vec3 to, engine::Color color, float duration) {
    LiveLines().push_back({from, to, color, engine::Time::Now() + duration, engine::Time::Frame()});
}

void DrawPoint(engine::Vec3 point, float size, engine::Color color, float duration) {
    for (const engine::Vec3& axis : {engine::kRight, engine::kUp, engine::kForward}) {
        DrawLine(point + axis * (size / 2.0f), point - axis * (size / 2.0f), color, duration);
    }
}

const std::vector<DebugLine>& CurrentLines() {
    return LiveLines();
}

}  // namespace framework::DebugExt
