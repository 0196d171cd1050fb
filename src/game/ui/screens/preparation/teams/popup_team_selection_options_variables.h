#pragma once

#include "game/data/teams/team.h"
#include "game/ui/popups/popup_ui_view.h"

namespace game {

/// The options of the next match: innings, mercy rule, day or night, and stadium. Closing it commits them.
class Popup_TeamSelectionOptionsVariables : public PopupUIView {
public:
    /// There is at most one.
    static Popup_TeamSelectionOptionsVariables* CurrentInstance();

    /// The club whose stadium is played in unless another is chosen.
    eTeam DefaultStadiumSelection = eTeam::None;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(Popup_TeamSelectionOptionsVariables);

    template <class TModel>
    void Connect(eElementID id, TModel& model, bool isOffered);
    bool DisableStepperInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void Commit() const;

    /// A season fixes the innings and the stadium.
    bool _isSeasonGame = false;
    bool _isFilled = false;
    /// The touch arrows of the game length, which go with it when a season fixes the innings.
    engine::Ref<engine::Node> gameLengthArrowRight_Mobile;
    engine::Ref<engine::Node> gameLengthArrowLeft_Mobile;
};

}  // namespace game
