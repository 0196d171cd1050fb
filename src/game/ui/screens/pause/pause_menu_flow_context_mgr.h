/*
 * Declares the manager of the pause screens and the uids by which they are requested.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/data/enum.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/context/gf_context_types.h"

namespace framework {
class GFAsyncTaskMgr;
}  // namespace framework

namespace game {

/// The flow of the screens that pause a match.
class PauseMenuFlowContextMgr : public framework::GFContextMgr {
public:
    // Numbering starts at 1 because the pause code reads a uid of 0 as no context. The four
    // selection entries and the four injury entries must each stay together and in matching order:
    // CreateContext subtracts the first of a group to find the kind, so an entry put in between
    // would shift those after it.
    ENGINE_NESTED_ENUM(ContextUid, ePauseMenuContext = 1, ePitcherSelectContext, eBatterSelectContext,
                       eSubFielderSelectContext, eSubRunnerSelectContext, eInjuryPitcherNotificationContext,
                       eInjuryBatterNotificationContext, eInjuryFielderNotificationContext,
                       eInjuryRunnerNotificationContext, eFullSubstitutionsFromPauseMenuContext,
                       eFullSubstitutionsFromQuickSubsContext, eControlsInGameContext, eSettingsInGameContext,
                       eCurrentGameStatsContext);

    explicit PauseMenuFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr);

    std::string GetContextDescription() const override { return {}; }

protected:
    std::unique_ptr<framework::GFContext> CreateContext(framework::GFId uid) override;
};

using ePauseFlowContext = PauseMenuFlowContextMgr::ContextUid;

}  // namespace game
