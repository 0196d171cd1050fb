/*
 * Gives the interface one place from which to reach its shared models. The manager holds no state
 * itself: an accessor looks up the global instance of its type, so every caller gets the same
 * object. Three accessors go through `RegistryInstance` instead, which keeps their models apart
 * from the ones in the settings.
 */
#pragma once

#include "engine/core/global.h"

namespace game {

// Declarations are enough here, because an accessor's body is compiled only when it is called. The
// caller must have included the model's header by then, or the call does not compile.
class AlertsModels;
class AntiAliasingModel;
class AttributesAndStatsPanelModel;
class AudioVolumeModel;
class BallHeightIndicatorModel;
class ContentModel;
class CpuDifficultyModel;
class DeviceModel;
class FavoriteTeamModel;
class FielderControlSchemeModel;
class FielderControlTypeModel;
class FreeAgentsModel;
class HRDBracketChooseBatterPopupModel;
class InGameAdModel;
class InjuriesModel;
class InputModel;
class LineupModel;
class MaxFpsTypeModel;
class MenuModel;
class OnboardingModel;
class OpponentModel;
class PopupModel;
class ResolutionSelectionModel;
class RosterModel;
class SeasonTypeModel;
class SettingsModels;
class TeamModel;
class TeamPositionModel;
class TitleBarModel;
class TradesModel;
class UniformModel;
class VerticalSyncModel;
class WindowModeModel;

/// A model of the registry whose type the settings hold a second, separate instance of.
template <class T>
struct RegistryInstance {
    // The wrapper is a type of its own, so `Global<RegistryInstance<T>>` and `Global<T>` are two
    // different objects.
    T model;
};

/// Every model of the interface, each made on first use and kept for the run. The accessors are templates so that a
/// caller includes only the header of the model that it uses.
class ModelMgr {
public:
    static ModelMgr& Instance() { return engine::Global<ModelMgr>(); }

    // The default argument lets callers write plain `Menu()`. Naming another type would return
    // that type's global, so the argument is best left out.
    template <class T = MenuModel>
    T& Menu() {
        return engine::Global<T>();
    }

    // The first call matters: the model's constructor subscribes to the derby's events, and until
    // then no popup reacts to them.
    template <class T = PopupModel>
    T& Popup() {
        return engine::Global<T>();
    }

    template <class T = TitleBarModel>
    T& TitleBar() {
        return engine::Global<T>();
    }

    template <class T = AttributesAndStatsPanelModel>
    T& AttributesAndStatsPanel() {
        return engine::Global<T>();
    }

    template <class T = InputModel>
    T& Input() {
        return engine::Global<T>();
    }

    template <class T = OnboardingModel>
    T& Onboarding() {
        return engine::Global<T>();
    }

    template <class T = OpponentModel>
    T& Opponent() {
        return engine::Global<T>();
    }

    template <class T = TeamModel>
    T& Team() {
        return engine::Global<T>();
    }

    template <class T = RosterModel>
    T& Roster() {
        return engine::Global<T>();
    }

    template <class T = LineupModel>
    T& Lineup() {
        return engine::Global<T>();
    }

    template <class T = FreeAgentsModel>
    T& FreeAgents() {
        return engine::Global<T>();
    }

    template <class T = TeamPositionModel>
    T& TeamPosition() {
        return engine::Global<T>();
    }

    template <class T = ContentModel>
    T& Content() {
        return engine::Global<T>();
    }

    // Sharing one instance is what lets all boards of a stadium use a single load and a single
    // material cache.
    template <class T = InGameAdModel>
    T& InGameAd() {
        return engine::Global<T>();
    }

    // The first call subscribes the model to the pads and the global data, so it hears nothing
    // that was raised earlier. Inside this class the plain name `Device` means this accessor, not
    // the device type.
    template <class T = DeviceModel>
    T& Device() {
        return engine::Global<T>();
    }

    template <class T = UniformModel>
    T& Uniform() {
        return engine::Global<T>();
    }

    template <class T = AntiAliasingModel>
    T& AntiAliasing() {
        return engine::Global<T>();
    }

    template <class T = AudioVolumeModel>
    T& AudioVolume() {
        return engine::Global<T>();
    }

    template <class T = BallHeightIndicatorModel>
    T& BallHeightIndicator() {
        return engine::Global<T>();
    }

    template <class T = CpuDifficultyModel>
    T& CpuDifficulty() {
        return engine::Global<T>();
    }

    // Not the same object as `Global<TradesModel>()`; code that mixes the two reads and writes
    // different state.
    template <class T = TradesModel>
    T& Trades() {
        return engine::Global<RegistryInstance<T>>().model;
    }

    // Wrapped for the same reason as `Trades`.
    template <class T = InjuriesModel>
    T& Injuries() {
        return engine::Global<RegistryInstance<T>>().model;
    }

    template <class T = FavoriteTeamModel>
    T& FavoriteTeam() {
        return engine::Global<T>();
    }

    template <class T = FielderControlSchemeModel>
    T& FielderControlScheme() {
        return engine::Global<T>();
    }

    template <class T = FielderControlTypeModel>
    T& FielderControlType() {
        return engine::Global<T>();
    }

    template <class T = MaxFpsTypeModel>
    T& MaxFpsType() {
        return engine::Global<T>();
    }

    template <class T = ResolutionSelectionModel>
    T& ResolutionSelection() {
        return engine::Global<T>();
    }

    // The third wrapped model; a season type set here is not set in a separate instance held
    // elsewhere.
    template <class T = SeasonTypeModel>
    T& SeasonType() {
        return engine::Global<RegistryInstance<T>>().model;
    }

    template <class T = VerticalSyncModel>
    T& VerticalSync() {
        return engine::Global<T>();
    }

    template <class T = WindowModeModel>
    T& WindowMode() {
        return engine::Global<T>();
    }

    template <class T = SettingsModels>
    T& Settings() {
        return engine::Global<T>();
    }

    // A group, not a model: the loading icon is shown with
    // `Alerts().LoadingIcon().SetVisible(true)`, and the header to include is
    // `loading_icon_model.h`.
    template <class T = AlertsModels>
    T& Alerts() {
        return engine::Global<T>();
    }

    template <class T = HRDBracketChooseBatterPopupModel>
    T& HRDBracketChooseBatter() {
        return engine::Global<T>();
    }
};

}  // namespace game
