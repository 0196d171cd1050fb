#pragma once

#include <cstddef>

#include "engine/core/lifetime/live_count.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace support {

/// What is alive now: every object that can be tracked, and the nodes of every scene. A mode that has ended and left
/// something of itself behind shows in either.
struct LiveObjects {
    std::size_t trackables = 0;
    int nodes = 0;

    static int CountNodes(const engine::Node& node) {
        int count = 1;
        for (int child = 0; child < node.ChildCount(); ++child) {
            count += CountNodes(node.Child(child));
        }
        return count;
    }

    static LiveObjects Now() {
        LiveObjects live{.trackables = engine::LiveTrackableCount()};
        for (const engine::Node* root : engine::RootNodes()) {
            live.nodes += CountNodes(*root);
        }
        return live;
    }
};

}  // namespace support

using support::LiveObjects;
