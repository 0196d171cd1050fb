#pragma once

#include <optional>
#include <string>

#include "engine/core/data/enum.h"
#include "engine/core/time/date_time.h"
#include "game/ui/lists/ui_renderer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// What the roster file list is open for; the context decides.
ENGINE_ENUM(eRosterListMode, None, LoadDelete, Save, Select, InitialRosterCheck);

/// The kinds of entry of the roster file list, in the order in which they are listed.
ENGINE_ENUM(eRosterGroupType, DefaultRoster, DownloadedRoster, CreateNewRoster, UserRosters, Count);

/// One entry of the roster file list: a saved roster file, the shipped or the downloaded roster, or a new file.
class RosterData {
public:
    /// A roster file that the user has saved.
    RosterData(std::string name, std::string fileName, bool current, engine::DateTime saveDate, eRosterGroupType type)
        : _rosterName(std::move(name)),
          _rosterFileName(std::move(fileName)),
          _currentRoster(current),
          _saveDate(saveDate),
          _type(type) {}
    /// The shipped or the downloaded roster.
    RosterData(std::string name, std::string fileName, bool current, eRosterGroupType type)
        : _rosterName(std::move(name)), _rosterFileName(std::move(fileName)), _currentRoster(current), _type(type) {}
    /// A new file to save into.
    RosterData(std::string name, std::string fileName, eRosterGroupType type)
        : RosterData(std::move(name), std::move(fileName), false, type) {}
    /// A saved file that is not the roster in use.
    RosterData(std::string name, std::string fileName, engine::DateTime saveDate, eRosterGroupType type)
        : RosterData(std::move(name), std::move(fileName), false, saveDate, type) {}
    /// A saved file known only by its names.
    RosterData(std::string name, std::string fileName)
        : _rosterName(std::move(name)), _rosterFileName(std::move(fileName)) {}

    const std::string& RosterName() const { return _rosterName; }
    const std::string& RosterFileName() const { return _rosterFileName; }
    bool CurrentRoster() const { return _currentRoster; }
    const std::optional<engine::DateTime>& SaveDate() const { return _saveDate; }
    eRosterGroupType Type() const { return _type; }

private:
    std::string _rosterName;
    std::string _rosterFileName;
    bool _currentRoster = false;
    std::optional<engine::DateTime> _saveDate;
    eRosterGroupType _type = eRosterGroupType::UserRosters;
};

/// A row of the roster file list: the name, marked when it is the roster in use, and the downloaded roster's date.
class RosterDataRenderer : public UIRenderer<RosterData> {
public:
    const std::optional<RosterData>& Data() const { return _data; }
    engine::Label* RosterName() const { return _rosterName; }
    engine::Sprite* Background() const { return _background; }

    void SetData(const RosterData& data) override;
    /// What the row's click is bound to.
    void OnPressed();

    /// The name as the row writes it.
    static std::string NameText(const RosterData& data);
    /// Empty except for the downloaded roster, which shows the day of its download when one is known.
    static std::string TimeText(const RosterData& data, const std::string& downloadDate);

private:
    ENGINE_DESCRIBED(RosterDataRenderer);

    std::optional<RosterData> _data;
    engine::Ref<engine::Label> _rosterName;
    engine::Ref<engine::Label> _time;
    engine::Ref<engine::Sprite> _background;
    /// The icon of the entry's kind.
    engine::Ref<engine::Sprite> _mark;
};

}  // namespace game
