/*
 * Keeps the records of one play and turns them into positioned rows of text for a scrolling
 * window. Add appends a record, Render walks the list from the scroll index and asks each record
 * for its lines, and those lines are built from the text tables and the record's extras. Render
 * also notes whether it reached the end of the list, and ScrollDown relies on that note, so the
 * window has to be rendered again before a further scroll is judged correctly.
 */
#include "game/match/play_replay.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

namespace {

using Action = PlayReplay::PlayerActionType;

// Indexed by PositionType, so the order must match that enum. None is -1 and finds no text.
constexpr std::string_view kPositionTexts[] = {
    "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "Runner on 1st", "Runner on 2nd", "Runner on 3rd", "Batter"};
// Indexed by PlayerActionType from Idle to EarnedRun. The actions from Selected on have no entry,
// because Lines words each of them in a case of its own.
constexpr std::string_view kActionTexts[] = {"idle",
                                             "pitches",
                                             "prepares to catch",
                                             "throws the ball",
                                             "runs to position",
                                             "tags incoming runner",
                                             "cuts off",
                                             "runs a task",
                                             "executes a srcipted event",
                                             "batting",
                                             "swings",
                                             "bunts",
                                             "avoids pitch",
                                             "hit by pitch",
                                             "leads off",
                                             "runs",
                                             "tags up",
                                             "slides",
                                             "waits for catch",
                                             "tries to steal",
                                             "is up to bat",
                                             "Play result:",
                                             "at bat result",
                                             "out",
                                             "gets a",
                                             "makes an error",
                                             "misses the catch",
                                             "makes a",
                                             "covers",
                                             "scores",
                                             "gets an RBI",
                                             "gets an"};
// This table and the three below are indexed by a record's result, whose meaning depends on its
// action: 1 is 2nd base for a steal, a tag for an out and a walk for an offensive event.
constexpr std::string_view kBaseTexts[] = {"1st", "2nd", "3rd", "home"};
constexpr std::string_view kOutTexts[] = {"Forced out", "Tagged out", "Fly out", "Struck out", "Infield fly out"};
constexpr std::string_view kOffenseTexts[] = {
    "", "Walk", "Single", "Double", "Triple", "Home Run", "Ground rule double", "", "Grand Slam!"};
constexpr std::string_view kEarnedTexts[] = {"unearned run against", "earned run against"};

// An index outside the table gives empty text instead of reading past it, which covers the default
// result of -1 and actions without an entry.
std::string_view TextAt(std::span<const std::string_view> texts, int index) {
    return index >= 0 && index < std::ssize(texts) ? texts[index] : std::string_view();
}

// Writes one extra as text, or nothing when the key is absent. Only vectors use `decimals`: with
// 1, the vector (12.34, 0, -3) becomes "(12.3, 0.0, -3.0)", while a plain float gets up to seven
// significant digits.
std::string ExtraText(const PlayReplay::Extras& extras, std::string_view key, int decimals = 1) {
    const auto found = extras.find(key);
    if (found == extras.end()) {
        return {};
    }
    const PlayReplay::Extra& extra = found->second;
    if (const auto* vector = std::get_if<engine::Vec3>(&extra)) {
        return fmt::format("({0:.{3}f}, {1:.{3}f}, {2:.{3}f})", vector->x, vector->y, vector->z, decimals);
    }
    if (const auto* number = std::get_if<float>(&extra)) {
        return fmt::format("{:.7g}", *number);
    }
    if (const auto* base = std::get_if<eBaseType>(&extra)) {
        return std::string(engine::EnumName(*base));
    }
    // A string is the only alternative left at this point. A new type added to Extra needs its own
    // branch above, or std::get throws here.
    return std::get<std::string>(extra);
}

}  // namespace

// Builds the subject first, then the subject with its action, and lets each case add what it needs
// from the result or the extras. A steal by the runner on 1st with result 1 reads "Runner on 1st",
// his name, then "tries to steal 2nd". Actions without a case give the subject and action alone.
std::vector<std::string> PlayReplay::PlayerRecord::Lines() const {
    const std::string_view place = TextAt(kPositionTexts, static_cast<int>(position));
    // A lineup slot without a defensive position, such as the designated hitter's, is named without one.
    const std::string who =
        place.empty() ? fmt::format("{} {}", FirstName, LastName) : fmt::format("{} {} {}", place, FirstName, LastName);
    const std::string deed = fmt::format("{} {}", who, TextAt(kActionTexts, static_cast<int>(actionType)));
    const auto extra = [this](std::string_view key, int decimals = 1) { return ExtraText(extraInfo, key, decimals); };
    switch (actionType) {
        case Action::Run:
            return {who + " runs to " + extra(RunDestinationKey)};
        case Action::Steal:
            return {fmt::format("{} {}", deed, TextAt(kBaseTexts, result))};
        case Action::Out:
            return {fmt::format("{}: {}", deed, TextAt(kOutTexts, result))};
        case Action::OffensiveEvent:
            return {fmt::format("{} {}", deed, TextAt(kOffenseTexts, result))};
        case Action::EarnedRun:
            return {fmt::format("{} {}", deed, TextAt(kEarnedTexts, result))};
        case Action::HitResult: {
            std::vector<std::string> lines = {who + " made hit with velocity:"};
            for (const auto& [label, key] :
                 {std::pair{"", BallVelocityKey}, std::pair{"Offset Vel: ", BallOffsetVelKey},
                  std::pair{"Hit Start Pos: ", BallStartPosKey}}) {
                // Each of the three vectors is optional, and an absent one leaves no line behind,
                // so a hit takes between one and four lines.
                if (extraInfo.contains(key)) {
                    lines.push_back(label + extra(key, 4));
                }
            }
            return lines;
        }
        case Action::Selected:
            return {fmt::format("Selected {} {} at {}", FirstName, LastName, place)};
        case Action::PlayingAnimation: {
            std::vector<std::string> lines{who + " playing animation:"};
            if (std::string name = extra(AnimationNameKey); !name.empty()) {
                lines.push_back(std::move(name));
            }
            return lines;
        }
        case Action::ThrowingInfo: {
            // The vector itself is needed for the magnitude, since ExtraText returns only text. A
            // velocity of (3, 4, 0) gives 5; a missing one, or one stored as another type, gives
            // 0.
            const auto found = extraInfo.find(ThrowVelocityKey);
            const auto* velocity = found != extraInfo.end() ? std::get_if<engine::Vec3>(&found->second) : nullptr;
            return {who + " throwing to location:", extra(ThrowLocationKey),
                    "with launch velocity:" + extra(ThrowVelocityKey),
                    fmt::format("magnitude: {:.7g}", velocity ? engine::Length(*velocity) : 0.0f)};
        }
        case Action::RunDownCover:
            return {who + " executing RunDownCover of base: " + extra(RunDownCoverKey)};
        case Action::Cover:
            return {who + " is covering: " + extra(CoverLocationKey), "with distance: " + extra(CoverDistanceKey)};
        case Action::ExecuteCutoff:
            return {who + " executing cutoff to base: " + extra(CutoffBaseKey),
                    "with distance: " + extra(CutoffBaseDistanceKey)};
        case Action::Injury:
            return {who, "was injured: " + extra(InjuryKey)};
        case Action::Sub:
            return {who, "was subbed by: " + extra(SubKey)};
        default:
            return {deed};
    }
}

bool PlayReplay::PlayerRecord::IsHighlighted() const {
    // The range covers RunnerScores, RunBattedIn and EarnedRun, which must stay adjacent in the
    // enum. Unearned runs are recorded under EarnedRun too, so they are highlighted as well.
    return actionType == Action::Error || (actionType >= Action::RunnerScores && actionType <= Action::EarnedRun);
}

void PlayReplay::Add(PlayerRecord record) {
    if (record.actionType == Action::ExecuteCutoff) {
        // Searches backwards for the latest cut-off, even if other records came after it. Only the
        // extras are compared, not the time or the player: the same base at a new distance is
        // kept, and so is a return to an earlier base after a different one.
        const auto last = std::ranges::find(_playerRecords.rbegin(), _playerRecords.rend(), Action::ExecuteCutoff,
                                            &PlayerRecord::actionType);
        if (last != _playerRecords.rend() && last->extraInfo == record.extraInfo) {
            return;
        }
    }
    _playerRecords.push_back(std::move(record));
}

std::vector<PlayReplay::Row> PlayReplay::Render(float yMin, float displayHeight, float lineHeight) {
    // Assumed until a line fails to fit; stop() then withdraws it, which is what lets ScrollDown
    // move on.
    _isDisplayingEnd = true;
    std::vector<Row> rows = {{"", _index > 0 ? "                  <<" : "", false, yMin}};
    float y = yMin + (_index > 0 ? lineHeight : kRecordHeight);
    // With a height of 200, a line height of 20 and yMin 0, the limit is 179. Unscrolled rows
    // start at 21 and the seventh at 141, ending at 161; an eighth would end at 181 and is held
    // back.
    const float limit = displayHeight - kRecordHeight;
    const auto stop = [&] {
        _isDisplayingEnd = false;
        rows.push_back({"", "                  >>", false, y});
        return rows;
    };
    // A time is written only when it is later than the last one written, beside the first line of its record.
    std::optional<float> shownTime;
    // The index stays within the list because records are only ever added and ScrollDown stops at
    // the last one.
    for (const PlayerRecord& record : std::span(_playerRecords).subspan(_index)) {
        std::string time;
        if (!shownTime || *shownTime < record.time) {
            // Tested before y moves, so a record that would open with a new time leaves the marker
            // directly under the last row, at 161 in the example above, not at 181.
            if (y + lineHeight >= limit) {
                return stop();
            }
            shownTime = record.time;
            time = fmt::format("{:.7g}", record.time);
        }
        for (std::string& line : record.Lines()) {
            // A line that does not fit is passed over before the marker, which so stands a line lower.
            y += lineHeight;
            if (y >= limit) {
                return stop();
            }
            // The exchange empties the time after the first line, so the record's further lines
            // carry none. y has already advanced, hence the subtraction to get the top of this
            // line.
            rows.push_back({std::exchange(time, ""), std::move(line), record.IsHighlighted(), y - lineHeight});
        }
    }
    return rows;
}

void PlayReplay::ScrollUp() {
    _index = std::max(_index - 1, 0);
}

// Moves by whole records, however many lines each takes. Before the first Render the flag is still
// true, so nothing moves.
void PlayReplay::ScrollDown() {
    if (!_isDisplayingEnd && _index + 1 < std::ssize(_playerRecords)) {
        ++_index;
    }
}

}  // namespace game
