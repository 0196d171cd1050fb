#pragma once

#include "game/save/options.h"
#include "game/ui/models/model.h"
#include "game/ui/screens/options/boot_settings_manager.h"

namespace game {

// The display options. Each reads its source afresh, and a new value takes effect at once.

class MaxFpsTypeModel : public Model {
public:
    eMaxFpsType Type() const { return BootSettingsManager::MaxFpsType(); }
    void SetType(eMaxFpsType type);
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class VerticalSyncModel : public Model {
public:
    eVsyncType Type() const { return BootSettingsManager::VsyncType(); }
    void SetType(eVsyncType type);
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class AntiAliasingModel : public Model {
public:
    /// Of the stored sample count, or else of the one that the quality tier has set.
    int Index() const;
    void SetIndex(int index);
    int Sample() const;
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class WindowModeModel : public Model {
public:
    /// What the window is now, as a key can change that too.
    eWindowMode Mode() const;
    void SetMode(eWindowMode mode);
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class ResolutionSelectionModel : public Model {
public:
    /// -1 while the user has chosen none.
    int GetData() const;
    void SetData(int index, eWindowMode windowMode);
    /// When these are the main player's options, gives them the resolutions chosen on an earlier run, and the picture
    /// the one of the window's mode: the options file has no place for them, so the machine keeps them, as it keeps
    /// the window mode.
    static void RestoreChosen(const Options& options);
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

}  // namespace game
