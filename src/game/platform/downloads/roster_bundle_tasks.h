#pragma once

#include <set>

#include "framework/io/bundle_path.h"
#include "game/platform/downloads/roster_info.h"
#include "game/platform/downloads/task_chain.h"

namespace game {

/// Loads a roster's bundle afresh, after any bundles that were added before it started.
class RosterBundleLoadTask : public TaskChain {
public:
    explicit RosterBundleLoadTask(framework::BundlePath desiredBundle, std::function<void()> resultCallback = {})
        : _desiredRosterBundle(std::move(desiredBundle)), _resultCallback(std::move(resultCallback)) {}

    /// Each bundle is loaded once, however often it is added.
    void AddBundle(const framework::BundlePath& path);

protected:
    void DoStart() override;
    Status DoExecute(float deltaTime) override;

private:
    framework::BundlePath _desiredRosterBundle;
    std::function<void()> _resultCallback;
    std::set<std::string> loadedRosterBundles;
    bool _isReleasing = false;
};

/// Puts a roster that an earlier run has downloaded into the database.
class BootLoadDownloadedRosterTask : public TaskChain {
public:
    explicit BootLoadDownloadedRosterTask(bool isDerbyRoster = false) : _isDerbyRoster(isDerbyRoster) {}

protected:
    void DoStart() override;

private:
    void OnSearched(bool exists, int deviceID);
    void Install() const;

    bool _isDerbyRoster;
    RosterInfo _rosterInfo;
};

/// Makes the players of a downloaded derby roster, whose bundle is loaded, the derby's pool.
void InstallDownloadedDerbyPool(const RosterInfo& rosterInfo);

}  // namespace game
