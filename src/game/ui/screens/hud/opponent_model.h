#pragma once

#include "game/ui/models/model.h"

namespace game {

class OpponentModelData : public ModelData {
public:
    Property<bool>& Paused() { return _paused; }

private:
    Property<bool> _paused;
};

/// Whether the online opponent has the pause menu open.
class OpponentModel : public Model {
public:
    OpponentModelData& Data() { return _data; }

    bool Paused() { return _data.Paused().Value(); }

    void SetPaused(bool paused) { _data.Paused().SetValue(paused); }

private:
    OpponentModelData _data;
};

}  // namespace game
