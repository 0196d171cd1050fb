#pragma once

#include <functional>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/bundle_files.h"

namespace game {

/// Knows which bundles have been replaced by a download, and runs the update that fetches them.
class ContentModel : public engine::Trackable, public BundleFiles {
public:
    /// Calls neither callback unless the update is due.
    void ExecuteContentUpdate(std::function<void()> onStart, std::function<void()> onComplete);
    bool ResultReceived() const { return _resultReceived; }

    /// The server's list, or the device's when the server's could not be had.
    BundleListing Dictionary;

private:
    engine::Routine Update(std::function<void()> onComplete);

    bool _resultReceived = false;
};

}  // namespace game
