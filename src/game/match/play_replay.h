#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

/// What everybody did during one play, in the order it happened.
class PlayReplay {
public:
    enum class PlayerActionType {
        Idle,
        Pitch,
        CatchBall,
        ThrowBall,
        RunningToPosition,
        TagIncomingRunner,
        Cutoff,
        RunTask,
        ScriptedEvent,
        Batting,
        Swing,
        Bunt,
        AvoidPitch,
        HitByPitch,
        LeadOff,
        Run,
        TagUp,
        Slide,
        WaitForCatch,
        Steal,
        BatterUp,
        HitResult,
        AtBatResult,
        Out,
        OffensiveEvent,
        Error,
        CatchFailed,
        CaughtBall,
        GoToCoveredLocation,
        RunnerScores,
        RunBattedIn,
        EarnedRun,
        Selected,
        PlayingAnimation,
        ThrowingInfo,
        RunDownCover,
        Cover,
        ExecuteCutoff,
        Injury,
        Sub
    };

    /// The defensive positions, and then the bases.
    enum class PositionType {
        None = -1,
        Pitcher,
        Catcher,
        FirstBase,
        SecondBase,
        ThirdBase,
        ShortStop,
        LeftField,
        CenterField,
        RightField,
        Runner1st,
        Runner2nd,
        Runner3rd,
        Batter
    };

    using Extra = std::variant<std::string, float, engine::Vec3, eBaseType>;
    using Extras = std::map<std::string_view, Extra>;

    static constexpr std::string_view AnimationNameKey = "AnimationName";
    static constexpr std::string_view BallVelocityKey = "BallVelocity";
    static constexpr std::string_view BallOffsetVelKey = "BallOffsetVel";
    static constexpr std::string_view BallStartPosKey = "BallStartPos";
    static constexpr std::string_view ThrowLocationKey = "ThrowLocation";
    static constexpr std::string_view ThrowVelocityKey = "ThrowVelocity";
    static constexpr std::string_view RunDownCoverKey = "RunDownCover";
    static constexpr std::string_view CoverLocationKey = "CoverLocation";
    static constexpr std::string_view CoverDistanceKey = "CoverDistance";
    static constexpr std::string_view CutoffBaseKey = "CutoffBase";
    static constexpr std::string_view CutoffBaseDistanceKey = "CutoffBaseDistance";
    static constexpr std::string_view RunDestinationKey = "Destination";
    static constexpr std::string_view InjuryKey = "Injury";
    static constexpr std::string_view SubKey = "Sub";

    struct PlayerRecord {
        std::vector<std::string> Lines() const;
        /// Errors and runs stand out.
        bool IsHighlighted() const;

        float time = 0.0f;
        PositionType position = PositionType::None;
        PlayerActionType actionType = PlayerActionType::Idle;
        int result = -1;
        std::string FirstName;
        std::string LastName;
        Extras extraInfo;
    };

    /// One line of the window, with the top of its label. The time stands beside the first line of each moment.
    struct Row {
        std::string time;
        std::string text;
        bool isHighlighted = false;
        float y = 0.0f;
    };

    /// Pixels below the top of the records when nothing is scrolled past, and kept clear above the records' limit.
    static constexpr float kRecordHeight = 21.0f;

    /// A cut-off that repeats the last one is dropped.
    void Add(PlayerRecord record);
    const std::vector<PlayerRecord>& PlayerRecords() const { return _playerRecords; }

    /// The rows from the scroll position on whose labels, `lineHeight` pixels each, end above `displayHeight` less
    /// the clear margin. The first row, at `yMin`, is a marker where more lie above and blank otherwise; where more
    /// lie below, a marker follows the last row.
    std::vector<Row> Render(float yMin, float displayHeight, float lineHeight);
    void ScrollUp();
    void ScrollDown();

private:
    std::vector<PlayerRecord> _playerRecords;
    int _index = 0;
    bool _isDisplayingEnd = true;
};

struct HalfInningReplay {
    int LastPlayIndex() const { return static_cast<int>(plays.size()) - 1; }

    std::deque<PlayReplay> plays;
    int currentPlayIndex = -1;
};

}  // namespace game
