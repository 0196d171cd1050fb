#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// The points at which the two devices of an online match wait for each other. The peer knows them by value.
ENGINE_ENUM(BarrierId, Setup = 1000, SetGameViewID, UnsetGameViewID, SetCameraViewID, UnsetCameraViewID,
            InitializationTaskIn, InitializationTaskOut, DestroyTask, CreateInstances, DestroyInstances, ObjectsCreated,
            CharacterSetup, ActivateNewRunner, OnBatterSubstitution, OnFielderSubstitution, ResetPlay, ResetReady,
            OnPlayReset, Unsetup, HandleObjectsDestruction, InitializeMenu, InitializeMenuInput, ShowMenu, HideMenu,
            SetAudioViewID, RestoreGameInProgress, RestoreGameInProgressReady, OnGameInProgressRestored,
            UnsetAudioViewID, SetStateSyncID, UnsetStateSyncID, SetInputSyncID, UnsetInputSyncID,
            ModifyLineupReadyToAdvance, TeamSelectSyncRoster, ChoosePitcherSyncRoster, OnHomerunTimelinePlaying,
            OnRunnerOnFirstSubstitution, OnRunnerOnSecondSubstitution, OnRunnerOnThirdSubstitution,
            OnFielderPitcherSubstitution, OnFielderCatcherSubstitution, OnFielderFirstBaseSubstitution,
            OnFielderSecondBaseSubstitution, OnFielderThirdBaseSubstitution, OnFielderShortstopSubstitution,
            OnFielderLeftFieldSubstitution, OnFielderCenterFieldSubstitution, OnFielderRightFieldSubstitution,
            ObjectsSetup);

}  // namespace game
