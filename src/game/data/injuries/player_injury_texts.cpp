/*
 * Turns an injury record into localized texts for the screens. InjuryWords first looks up the
 * words for the type, body part and side in the current tunables and leaves empty whatever does
 * not apply. The methods then pick a text key by which words are empty, and pass just the values
 * that go with that key, in its order. The duration texts work from the days left instead and
 * widen them into a range once they exceed a small number.
 */
#include <algorithm>

#include "engine/core/text/text_format.h"
#include "engine/ui/text/text_table.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/injuries/player_injury.h"

namespace game {
namespace {

// Compared with the full length of the injury, while the next constant is compared with the days
// left.
constexpr float kLongestOneDayAbsence = 2.0f;
constexpr int kLongestExactDuration = 2;

/// The words that an injury's texts are made of. What does not apply is empty.
struct InjuryWords {
    // Needs the current tunables to have their injury constants loaded, since the pointer is
    // followed unchecked.
    InjuryWords(const PlayerInjury& injury, bool general) {
        const InjuryConstants& constants = *InjuryTunables::Current().InjuryConstants;
        const eInjury kind = injury.InjuryType();
        const eBodyPart bodyPart = general ? constants.BodyPartGeneral(kind) : constants.BodyPart(kind);
        if (InjuryTypeExt::IsValid(constants.InjuryType(kind))) {
            type = InjuryTypeExt::ToLocalizedString(constants.InjuryType(kind));
        }
        if (BodyPartExt::IsValid(bodyPart)) {
            part = BodyPartExt::ToLocalizedString(bodyPart);
            // Nested under the part, so a side is set only together with a valid part. The sided
            // texts rely on this and pass the part without testing it. The kind must also have a
            // sided body part, whatever side the record carries.
            if (BodySideExt::IsValid(injury.BodySide()) && constants.IsBodyPartSided(kind)) {
                side = BodySideExt::ToLocalizedString(injury.BodySide());
            }
        }
    }

    // Returns a reference to a member, so the words must outlive its use. If neither applies, the
    // result is the empty type.
    const std::string& PartOrType() const { return part.empty() ? type : part; }

    std::string type;
    std::string part;
    std::string side;
};

template <class... Values>
std::string InjuryText(std::string_view key, const Values&... values) {
    return engine::FormatText(engine::Localize(key), values...);
}

std::string DescribeByPart(const InjuryWords& words, const std::string& position, const std::string& name) {
    return words.side.empty() ? InjuryText("InjuryDescriptionGeneralPart", position, name, words.PartOrType())
                              : InjuryText("InjuryDescriptionGeneralSidedPart", position, name, words.side, words.part);
}

int MarginOfDays(int days) {
    struct Margin {
        int fromDays;
        int days;
    };
    // The rows must run from the largest threshold down, because the first match wins: 60 days
    // gives 12, 30 gives 8, 20 gives 4, and 10 matches no row and gets the least margin of 2. With
    // the 15-day row first, 60 days would get only 4.
    constexpr std::array kMargins = {Margin{50, 12}, Margin{30, 8}, Margin{15, 4}};
    constexpr int kLeastMargin = 2;
    const auto margin = std::ranges::find_if(kMargins, [days](const Margin& row) { return days >= row.fromDays; });
    return margin == kMargins.end() ? kLeastMargin : margin->days;
}

}  // namespace

std::string PlayerInjury::GetGeneralDescription(const std::string& playerName, eZarvoTeamPosition position) const {
    return DescribeByPart(InjuryWords(*this, true), ZarvoTeamPositionExt::GetPositionShortName(position), playerName);
}

std::string PlayerInjury::GetShortGeneralDescription() const {
    const InjuryWords words(*this, true);
    return words.side.empty() ? InjuryText("InjuryShortDescriptionGeneralPart", words.PartOrType())
                              : InjuryText("InjuryShortDescriptionGeneralSidedPart", words.side, words.part);
}

std::string PlayerInjury::GetDetailedDescription(const std::string& playerName, eZarvoTeamPosition position) const {
    const InjuryWords words(*this, false);
    const std::string label = ZarvoTeamPositionExt::GetPositionShortName(position);
    // Tested before the type, so an injury with neither word also ends here, with an empty type in
    // the text.
    if (words.part.empty()) {
        return InjuryText("InjuryDescription", label, playerName, words.type);
    }
    if (words.type.empty()) {
        return DescribeByPart(words, label, playerName);
    }
    return words.side.empty()
               ? InjuryText("InjuryDescriptionPartType", label, playerName, words.part, words.type)
               : InjuryText("InjuryDescriptionPartSidedType", label, playerName, words.side, words.part, words.type);
}

std::string PlayerInjury::GetGeneralName() const {
    const InjuryWords words(*this, false);
    return words.side.empty() ? InjuryText("InjuryNameGeneral", words.PartOrType())
                              : InjuryText("InjuryNameGeneralSidedPart", words.side, words.part);
}

std::string PlayerInjury::GetDetailedName() const {
    const InjuryWords words(*this, false);
    if (!words.side.empty()) {
        // Without a type, the side and the part fill the two places of the text that otherwise
        // takes a part and a type.
        return words.type.empty() ? InjuryText("InjuryNamePartType", words.side, words.part)
                                  : InjuryText("InjuryNamePartSidedType", words.side, words.part, words.type);
    }
    if (words.part.empty() || words.type.empty()) {
        return InjuryText("InjuryName", words.PartOrType());
    }
    return InjuryText("InjuryNamePartType", words.part, words.type);
}

// Speaks of the whole absence, not of what is left of it. A length of 2.0 days still takes the
// one-day text; 5.7 days is cut down to 5 in the longer one.
std::string PlayerInjury::GetReturningDescription() const {
    const InjuryWords words(*this, true);
    const bool isShort = _days <= kLongestOneDayAbsence;
    const int days = static_cast<int>(_days);
    if (words.part.empty() || words.type.empty()) {
        return isShort ? InjuryText("InjuryReturningDetailOneDay", words.PartOrType())
                       : InjuryText("InjuryReturningDetailMultiDay", days, words.PartOrType());
    }
    return isShort ? InjuryText("InjuryReturningDetailOneDayPart", words.part, words.type)
                   : InjuryText("InjuryReturningDetailMultiDayPart", days, words.part, words.type);
}

// With 30 days left the estimate is 22 to 38. The low end is not held at zero: 1 day left gives -1
// to 3.
void PlayerInjury::GetEstDurationDays(engine::DateTime curTime, int& minDays, int& maxDays) const {
    const int days = DaysUntilReturn(curTime);
    minDays = days - MarginOfDays(days);
    maxDays = days + MarginOfDays(days);
}

// Appends a suffix to the key, so a new key needs its bare, "One" and "Range" texts. One day or
// less, overdue returns included, reads as 1; two days are given exactly; three become the range 1
// to 5 and twenty become 16 to 24. As ranges start at three days with a margin of 2, their low end
// never falls below 1.
std::string PlayerInjury::DurationText(const std::string& key, engine::DateTime curTime) const {
    const int days = DaysUntilReturn(curTime);
    if (days <= 1) {
        return InjuryText(key + "One", 1);
    }
    if (days <= kLongestExactDuration) {
        return InjuryText(key, days);
    }
    return InjuryText(key + "Range", days - MarginOfDays(days), days + MarginOfDays(days));
}

std::string PlayerInjury::GetDurationString(engine::DateTime curTime) const {
    return DurationText("InjuryDuration", curTime);
}

std::string PlayerInjury::GetShortDurationString(engine::DateTime curTime) const {
    return DurationText("InjuryShortDuration", curTime);
}

}  // namespace game
