#pragma once

#include <string>

#include "engine/core/data/described.h"
#include "game/debug/records/debuggable_component.h"

namespace game {

/// The developers' page of a season screen that forces injuries on the user's club in simulated games, heals or hurts
/// its players at once, and prints the report of simulated injuries.
class SimGameInjuryUtilities : public debug::DebuggableComponent {
    ENGINE_DESCRIBED(SimGameInjuryUtilities);

public:
    SimGameInjuryUtilities();
    ~SimGameInjuryUtilities() override;
    SimGameInjuryUtilities(const SimGameInjuryUtilities&) = delete;
    SimGameInjuryUtilities& operator=(const SimGameInjuryUtilities&) = delete;

    /// The one built last, or null.
    static SimGameInjuryUtilities* Instance() { return _instance; }
    /// The injuries still to be forced on the user's club; the simulation lowers it as it uses them.
    static int ForceUserTeamInjuryCount();
    static void SetCount(int newCount);

    std::string GetDebugPageName() const override { return "SimGameInjuries"; }

    // The page's buttons.
    void ForceInjury();
    void ClearForceInjury();
    /// Every pitcher of the franchise club's rotation who is fit gets a minor sprain of two weeks.
    void InjureStartingRotation();
    void HealAllUserPlayers();
    void ClearReportStats();
    void DoStatsReport();

    /// What the page shows of the count.
    int ForceUserTeamInjuryCountDisplay = 0;

private:
    static inline SimGameInjuryUtilities* _instance = nullptr;
};

}  // namespace game
