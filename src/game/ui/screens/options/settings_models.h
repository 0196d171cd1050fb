#pragma once

#include "engine/core/global.h"
#include "game/data/roster/roster_enums.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team_extension.h"

#include "game/ui/models/stepper_model.h"
#include "game/ui/records/element_id.h"

namespace game {

/// Innings.
class GameLengthModel : public StepperModel<int> {
public:
    GameLengthModel() : StepperModel({1, 2, 3, 4, 5, 6, 7, 8, 9}) {}
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class MercyRuleModel : public StepperModel<bool> {
public:
    MercyRuleModel() : StepperModel({true, false}) {}
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class TimeOfDayModel : public StepperModel<eDayOrNight> {
public:
    TimeOfDayModel() : StepperModel({eDayOrNight::Day, eDayOrNight::Night}) {}
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

/// The club whose park is played in. It knows the clubs once its choices have been asked for.
class StadiumModel : public StepperModel<eTeam> {
public:
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

/// Whether music plays during a derby.
class MusicModel : public StepperModel<bool> {
public:
    MusicModel() : StepperModel({true, false}) {}
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class RosterSizeModelData : public StepperModelData<eRosterSize> {
public:
    RosterSizeModelData();
    int Size();
};

class RosterSizeModel : public StepperModel<eRosterSize, RosterSizeModelData> {
public:
    std::vector<CommonButtonData> GetCommonDataArray() override;
};

class InjuriesModel;
class NumberOfRoundsModel;
class RoundTimeModel;
class SeasonTypeModel;
class TradesModel;

/// The options of the next match, derby or season. A choice lasts until a screen changes it.
class SettingsModels {
public:
    GameLengthModel& GameLength() { return _gameLength; }
    MercyRuleModel& MercyRule() { return _mercyRule; }
    TimeOfDayModel& TimeOfDay() { return _timeOfDay; }
    StadiumModel& Stadium() { return _stadiumModel; }
    MusicModel& Music() { return _musicModel; }
    RosterSizeModel& RosterSize() { return _rosterSize; }

    // These are made on first use, as some start from a season's setting.
    template <class T = InjuriesModel>
    T& Injuries() {
        return engine::Global<T>();
    }
    template <class T = TradesModel>
    T& Trades() {
        return engine::Global<T>();
    }
    template <class T = SeasonTypeModel>
    T& SeasonType() {
        return engine::Global<T>();
    }
    template <class T = NumberOfRoundsModel>
    T& NumberOfRounds() {
        return engine::Global<T>();
    }
    template <class T = RoundTimeModel>
    T& RoundTime() {
        return engine::Global<T>();
    }

    /// The model behind a row of an options popup, or null.
    Model* GetModel(eElementID id);

    /// Whether the derby's settings start from their defaults, and not from what was chosen before.
    bool launchSettingsWithDefault = true;

private:
    RosterSizeModel _rosterSize;
    GameLengthModel _gameLength;
    MercyRuleModel _mercyRule;
    TimeOfDayModel _timeOfDay;
    StadiumModel _stadiumModel;
    MusicModel _musicModel;
};

}  // namespace game
