/*
 * Holds the loading icon's visibility as an observable value, so that a view can subscribe through
 * `Data()` while other code just sets it.
 */
#pragma once

#include "game/ui/models/model.h"

namespace game {

class LoadingIconModelData : public ModelData {
public:
    Property<bool>& Visible() { return _visible; }

private:
    // Starts as false, so the icon is hidden until someone shows it.
    Property<bool> _visible;
};

/// Whether the overlay's loading icon is showing.
class LoadingIconModel : public Model {
public:
    LoadingIconModelData& Data() { return _data; }
    bool Visible() { return _data.Visible().Value(); }
    void SetVisible(bool visible) { _data.Visible().SetValue(visible); }

private:
    LoadingIconModelData _data;
};

class AlertsModels {
public:
    LoadingIconModel& LoadingIcon() { return _loadingIcon; }

private:
    LoadingIconModel _loadingIcon;
};

}  // namespace game
