/*
 * Fires a fixed fan of batted balls in one club's park and judges whether the park's wall and
 * poles treat them as they should. The constructor loads the park, sets up wall and poles, and
 * solves and stores all shots; Problems then checks the stored paths and Plot draws them from
 * above, neither changing them. On the ground x runs along the first-base line and z along the
 * third-base line, so bearing 0 is the one line, 90 the other, and fair ground lies between.
 */
#include "probe/harness/launch_fan.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/core/data/enum.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/field/foul_detector.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/data/roster_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"

namespace probe {

using game::eFoulTrigger;
using game::VozazeziTrajectory;

namespace {

constexpr float kMetresASecondPerMph = 0.44704f;
// The time step for checking as well as drawing. With it the limit below allows 3.5 m in 0.05 s,
// which is 70 m/s or about 157 mph, while the fastest shot of the fan starts at 125 mph.
constexpr float kSampleSeconds = 0.05f;
/// No path may jump further than this between two samples: faster than any ball.
constexpr float kLongestStep = 3.5f;
constexpr float kLongestPathSeconds = 40.0f;
/// As the match's fielders and no-doubter cameras have them.
constexpr float kBareHandedCatchMaxBallVelocity = 3.0f;
constexpr float kVeryNearFoulPoleDistance = 2.0f;

// Height is y, so the distance from home over the ground comes from x and z alone.
float GroundDistance(engine::Vec3 position) {
    return std::hypot(position.x, position.z);
}

// The angle from the first-base line towards the third-base line: {1, 1} gives 45 degrees.
float BearingOf(engine::Vec2 ground) {
    return std::atan2(ground.y, ground.x) * engine::kRadToDeg;
}

const char* KindName(LaunchFan::Kind kind) {
    using enum LaunchFan::Kind;
    switch (kind) {
        case Grounder:
            return "grounder";
        case Liner:
            return "low liner";
        case Drive:
            return "high drive";
        case BounceOver:
            return "bounce over the wall";
        case LineDrive:
            return "ball along a line";
        case PoleFly:
            return "fly at a pole";
    }
    return "";
}

/// The outcome that the match gives a ball that nobody catches.
enum class Outcome { InPlay, Foul, HomeRun, Double };

// The order matters: a foul ball stays foul even when it leaves the park, and only for a ball that
// leaves does an earlier bounce decide between double and home run.
Outcome OutcomeOf(const LaunchFan::Shot& shot) {
    if (shot.foul != eFoulTrigger::None) {
        return Outcome::Foul;
    }
    if (!shot.path->TerminateOutside()) {
        return Outcome::InPlay;
    }
    return shot.path->BounceInside() ? Outcome::Double : Outcome::HomeRun;
}

engine::Color ColourOf(const LaunchFan::Shot& shot) {
    switch (OutcomeOf(shot)) {
        case Outcome::Foul:
            return {0.55f, 0.55f, 0.6f, 1.0f};
        case Outcome::HomeRun:
            return {0.9f, 0.15f, 0.15f, 1.0f};
        case Outcome::Double:
            return {0.65f, 0.2f, 0.85f, 1.0f};
        case Outcome::InPlay:
            break;
    }
    // Only balls in play are told apart by kind: brown for grounders, orange for the rest.
    return shot.kind == LaunchFan::Kind::Grounder ? engine::Color{0.55f, 0.33f, 0.12f, 1.0f}
                                                  : engine::Color{1.0f, 0.6f, 0.05f, 1.0f};
}

/// Home plate at the bottom, centre field up, 1 pixel for so many metres.
class TopDown {
public:
    // The image's side stands for 150 metres, so 600 pixels give 4 pixels to the metre.
    explicit TopDown(int size) : _image(size, size, {0.16f, 0.36f, 0.2f, 1.0f}), _scale(size / 150.0f) {}

    // Turns the ground by 45 degrees, so that the middle between the foul lines points up, and
    // leaves 8 pixels under home plate. At 600 pixels, {100, 0} has 70.7 m across and 70.7 m out
    // and lands near {583, 309}, on the right.
    engine::Vec2 Pixel(engine::Vec2 ground) const {
        const float across = (ground.x - ground.y) * std::numbers::sqrt2_v<float> / 2.0f;
        const float out = (ground.x + ground.y) * std::numbers::sqrt2_v<float> / 2.0f;
        const float size = static_cast<float>(_image.width);
        return {size / 2.0f + across * _scale, size - 8.0f - out * _scale};
    }

    void Line(engine::Vec2 from, engine::Vec2 to, engine::Color colour, int thickness = 1) {
        const engine::Vec2 a = Pixel(from);
        const engine::Vec2 b = Pixel(to);
        // About one step for each pixel of length, so the line has no gaps. At least one, or two
        // equal ends would divide by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(engine::Distance(a, b))));
        for (int step = 0; step <= steps; ++step) {
            const engine::Vec2 point = a + (b - a) * (static_cast<float>(step) / static_cast<float>(steps));
            for (int dx = 0; dx < thickness; ++dx) {
                for (int dy = 0; dy < thickness; ++dy) {
                    // The thickness grows to the right and down from the point; it is not centred
                    // on it.
                    Dot(static_cast<int>(point.x) + dx, static_cast<int>(point.y) + dy, colour);
                }
            }
        }
    }

    void Disc(engine::Vec2 ground, float radius, engine::Color colour) {
        const engine::Vec2 centre = Pixel(ground);
        for (int dx = -static_cast<int>(radius); dx <= static_cast<int>(radius); ++dx) {
            for (int dy = -static_cast<int>(radius); dy <= static_cast<int>(radius); ++dy) {
                // With a radius of 3.5 the offsets run from -3 to 3: (3, 1) gives 10 and is within
                // 12.25, (3, 2) gives 13 and is not.
                if (static_cast<float>(dx * dx + dy * dy) <= radius * radius) {
                    Dot(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy, colour);
                }
            }
        }
    }

    engine::Image& Image() { return _image; }

private:
    void Dot(int x, int y, engine::Color colour) {
        // Callers may draw past the edge and rely on this check: a foul line of 140 m reaches 99 m
        // to the side, while the image ends 75 m from its middle.
        if (x >= 0 && y >= 0 && x < _image.width && y < _image.height) {
            _image.SetPixel(x, y, colour);
        }
    }

    engine::Image _image;
    float _scale;
};

}  // namespace

LaunchFan::LaunchFan(game::eTeam club)
    : _code(engine::EnumName(club)),
      _ball(engine::LoadAsset<game::BallConstants>("ball/tuning/ball.json")),
      _batted(engine::LoadAsset<game::BallPhysicsContext>("ball/tuning/batted_ball.json")),
      _thrown(engine::LoadAsset<game::BallPhysicsContext>("ball/tuning/thrown_ball.json")),
      _hits(engine::LoadAsset<game::HitConstants>("ball/tuning/hits.json")) {
    // The bundle is opened before the scene is loaded. Its file name takes the club's code in
    // small letters, the scene and the wall's node take it as it stands.
    _park = engine::Bundle::OpenFile(engine::Bundle::ShippedPath("stadiums/stadium_" + engine::ToLower(_code)));
    game::GameSetup::Current().SetTeam(game::TeamSide::Home, club, game::eRosterType::Original, false, false);
    engine::LoadSceneNow("Stadium_" + _code + "_D");
    // The wall is looked up by name in the scene just loaded. It has to be ready before the first
    // shot, because Solve hands it to each trajectory.
    _fence = engine::FindNode(_code + "_Wall_Collider")->AddComponent<game::FenceSimpleCollisionDetection>();
    _fence->Init();
    // The pole data must stand before the first shot too: Shoot asks the detector for its call at
    // once, and AimAtThePoles takes its targets from it.
    game::FoulDetector::SetupFoulPoleCollisionData();

    for (float bearing = -20.0f; bearing <= 110.0f; bearing += 3.0f) {
        // Within a degree of a line neither call is demanded. The steps of 3 from -20 meet this at
        // 1 and at 91; -2 and 94 have to be foul, 4 and 88 fair.
        const bool fair = bearing > 1.0f && bearing < 89.0f;
        const bool foul = bearing < -1.0f || bearing > 91.0f;
        const Call call = fair ? Call::Fair : (foul ? Call::Foul : Call::Either);
        for (const float mph : {45.0f, 75.0f, 100.0f}) {
            Shoot(Kind::Grounder, mph, -8.0f, bearing, call);
        }
        // Well inside the lines, so that a ball off the wall in the corner does not count.
        const bool inTheGaps = bearing > 6.0f && bearing < 84.0f;
        Shoot(Kind::Liner, 100.0f, 9.0f, bearing, inTheGaps ? Call::Fair : call);
        Shoot(Kind::Drive, 120.0f, 29.0f, bearing, inTheGaps ? Call::Fair : call);
        if (inTheGaps) {
            // Which launch bounces over depends on the park, so 17 speeds by 12 elevations, 204
            // balls, are tried in each direction. Most of the cost of the constructor lies here;
            // the sifting at its end keeps at most one for each bearing.
            for (float mph = 85.0f; mph <= 125.0f; mph += 2.5f) {
                for (float elevation = 14.0f; elevation <= 36.0f; elevation += 2.0f) {
                    Shoot(Kind::BounceOver, mph, elevation, bearing, Call::Fair);
                }
            }
        }
    }
    for (const float line : {0.0f, 90.0f}) {
        for (const float aside : {-2.0f, 2.0f}) {
            // Fair ground lies at greater bearings from the line at 0 and at smaller ones from the
            // line at 90: 2 and 88 are fair, -2 and 92 foul.
            const bool fair = line == 0.0f ? aside > 0.0f : aside < 0.0f;
            for (const float elevation : {-6.0f, 4.0f, 14.0f}) {
                Shoot(Kind::LineDrive, 95.0f, elevation, line + aside, fair ? Call::Fair : Call::Foul);
            }
        }
    }
    AimAtThePoles();
    // Of the balls that might bounce over, the first that did in each direction is kept.
    std::vector<float> bouncedOver;
    // The list of directions is captured by reference, so that copies of the predicate share it.
    // Shots are stored in the order of firing, so the slowest ball that bounced over stays, and
    // among equally fast ones the flattest.
    std::erase_if(_shots, [&bouncedOver](const Shot& shot) {
        if (shot.kind != Kind::BounceOver) {
            return false;
        }
        // Bearings are compared exactly, which works because all balls of one direction were given
        // the same value. The foul call is not looked at here; Problems does that.
        if (!shot.path->TerminateOutside() || !shot.path->BounceInside() ||
            std::ranges::find(bouncedOver, shot.bearing) != bouncedOver.end()) {
            return true;
        }
        bouncedOver.push_back(shot.bearing);
        return false;
    });
}

// The detector's pole data does not belong to this object. Clearing it takes the poles from any
// other fan still alive, whose Problems and Plot read them, so fans should live one after another.
LaunchFan::~LaunchFan() {
    game::FoulDetector::ClearFoulPoleData();
    if (_park) {
        _park->Unload(true);
    }
}

std::shared_ptr<const VozazeziTrajectory> LaunchFan::Solve(float mph, float elevation, float bearing,
                                                           float lift) const {
    const float up = elevation * engine::kDegToRad;
    const float round = bearing * engine::kDegToRad;
    game::TrajectoryLaunch launch;
    launch.position = {0.3f, 0.9f, 0.3f};
    // Elevation lifts the direction off the ground, and bearing turns it from x towards z. At 100
    // mph, elevation 0 and bearing 90, the velocity is about (0, 0, 44.7) in metres a second.
    launch.velocity = engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)) * mph *
                      kMetresASecondPerMph;
    // Of the spin's push only the upward part is kept, scaled by the lift; the zeros take away
    // what would move the ball sideways or along its way.
    launch.offsetVelocity = _batted->GetSpinOffset(launch.velocity, 0.0f, 0.0f, true) * engine::Vec3(0.0f, lift, 0.0f);
    launch.useSlowdownFactor = true;
    launch.wasHit = true;
    return std::make_shared<const VozazeziTrajectory>(
        launch,
        game::TrajectoryTuning{*_ball, *_batted, *_thrown, kBareHandedCatchMaxBallVelocity, kVeryNearFoulPoleDistance,
                               1},
        _fence);
}

void LaunchFan::Shoot(Kind kind, float mph, float elevation, float bearing, Call call) {
    // High drives and flies at a pole keep this fly-ball value. A ball along a line takes the
    // ground-ball value at -6 degrees and the line-drive value at 4 and 14.
    float lift = _hits->BattingFlyBallMagnus.VerticalMultiplier;
    if (kind == Kind::Grounder || (kind == Kind::LineDrive && elevation < 0.0f)) {
        lift = _hits->BattingFastGroundBallMagnus.VerticalMultiplier;
    } else if (kind == Kind::Liner || kind == Kind::BounceOver || kind == Kind::LineDrive) {
        lift = _hits->BattingLineDriveMagnus.VerticalMultiplier;
    }
    Shot shot{kind, mph, elevation, bearing, call, Solve(mph, elevation, bearing, lift)};
    float time = 0.0f;
    // The call is made once and stored with the shot; the checks and the drawing read it from
    // there. The time that the detector asks for is not used.
    shot.foul = game::FoulDetector::GetFoulTrigger(*shot.path, game::kBallRadius, time);
    _shots.push_back(std::move(shot));
}

/// Drives straight at each pole, and a little inside and outside it.
void LaunchFan::AimAtThePoles() {
    using game::eBaseLine;
    for (const eBaseLine line : {eBaseLine::FirstBase, eBaseLine::ThirdBase}) {
        for (const game::FoulPoleData& pole : game::FoulDetector::GetFoulPoleDataListForBaseLine(line)) {
            const float bearing = BearingOf(pole.position);
            // The sign that turns an offset towards fair ground. An offset of 3 is fair at first
            // base, as 3 * 1 is positive; at third base -3 is, as -3 * -1 is positive.
            const float fairSide = line == eBaseLine::FirstBase ? 1.0f : -1.0f;
            for (const float aside : {-3.0f, 0.0f, 3.0f}) {
                // A ball straight at the pole has to be fair, since a foul pole counts as fair
                // ground.
                const Call call = aside == 0.0f ? Call::Fair : (aside * fairSide > 0.0f ? Call::Fair : Call::Foul);
                Shoot(Kind::PoleFly, 120.0f, 27.0f, bearing + aside, call);
            }
        }
    }
}

// Goes through the stored shots and then the fan as a whole. One shot can bring several lines; an
// empty result means that nothing was found.
std::vector<std::string> LaunchFan::Problems() const {
    std::vector<std::string> problems;
    const auto report = [&](const Shot& shot, std::string_view what) {
        problems.push_back(fmt::format("{}: a {} of {} mph at {} degrees, {} degrees round, {}", _code,
                                       KindName(shot.kind), shot.mph, shot.elevation, shot.bearing, what));
    };
    int bouncesOver = 0;
    int offTheWall = 0;
    for (const Shot& shot : _shots) {
        const VozazeziTrajectory& path = *shot.path;
        // Written as a negated comparison so that an end time that is not a number is reported
        // too. Such a path is not sampled, as the loop below might not end.
        if (!(path.EndTime() < kLongestPathSeconds)) {
            report(shot, "never ends");
            continue;
        }
        // Only the part inside the park is checked, though the last sample may look up to 0.05 s
        // beyond it.
        const float until = std::min(path.EndTime(), path.OutsideTime());
        for (float time = 0.0f; time < until; time += kSampleSeconds) {
            const engine::Vec3 here = path.GetPosition(time);
            const engine::Vec3 next = path.GetPosition(time + kSampleSeconds);
            // The squared length is not finite as soon as one coordinate is not. Below the ground
            // a centimetre is allowed for rounding.
            if (!std::isfinite(engine::SqrLength(here)) || here.y < -0.01f ||
                engine::Distance(here, next) > kLongestStep) {
                report(shot, fmt::format("breaks off {:.2f} s in, at ({:.1f}, {:.1f}, {:.1f})", time, here.x, here.y,
                                         here.z));
                // Leaves the sampling only, so a path is reported at its first break and the
                // checks below still run.
                break;
            }
        }
        if (shot.call == Call::Fair && shot.foul != eFoulTrigger::None) {
            report(shot, fmt::format("is called foul ({})", engine::EnumName(shot.foul)));
        } else if (shot.call == Call::Foul && shot.foul == eFoulTrigger::None) {
            report(shot, "is called fair");
        }
        const Outcome outcome = OutcomeOf(shot);
        switch (shot.kind) {
            case Kind::Grounder:
                if (path.TerminateOutside()) {
                    report(shot, "leaves the park");
                }
                break;
            case Kind::Liner: {
                // Into the seats in foul ground is as it should be.
                if (shot.call != Call::Fair) {
                    break;
                }
                const game::FenceEvent* wall = path.FirstFenceEvent();
                // Counted before the judgement, so a liner that hits the wall and then fails still
                // shows that the wall was reached.
                offTheWall += wall != nullptr && wall->Collide ? 1 : 0;
                if (path.TerminateOutside()) {
                    report(shot, "leaves the park");
                } else if (wall != nullptr &&
                           GroundDistance(path.GetEndPosition()) >= GroundDistance(wall->BallPosition)) {
                    report(shot, "does not come back off the wall");
                }
                break;
            }
            case Kind::Drive:
                if (shot.call == Call::Fair && outcome != Outcome::HomeRun) {
                    report(shot, "is no home run");
                }
                break;
            case Kind::BounceOver:
                ++bouncesOver;
                // The constructor kept only balls that left after a bounce, so this can fail only
                // through a foul call.
                if (outcome != Outcome::Double) {
                    report(shot, "is no double");
                }
                break;
            case Kind::PoleFly:
                if (shot.call == Call::Fair && outcome != Outcome::HomeRun) {
                    report(shot, "is no home run");
                }
                break;
            case Kind::LineDrive:
                break;
        }
    }
    // Without such a ball the checks on single shots would pass with nothing tested, so its
    // absence in the whole fan is a problem of its own.
    if (offTheWall == 0) {
        problems.push_back(_code + ": no low liner reaches the wall");
    }
    if (bouncesOver == 0) {
        problems.push_back(_code + ": no ball bounces over the wall");
    }
    for (const game::eBaseLine line : {game::eBaseLine::FirstBase, game::eBaseLine::ThirdBase}) {
        // With no poles listed, AimAtThePoles fired nothing at this line and no shot would tell of
        // it.
        if (game::FoulDetector::GetFoulPoleDataListForBaseLine(line).empty()) {
            problems.push_back(fmt::format("{}: there is no pole on the {} line", _code, engine::EnumName(line)));
        }
    }
    return problems;
}

engine::Image LaunchFan::Plot(int size) const {
    TopDown plot(size);
    const engine::Color chalk{0.95f, 0.95f, 0.95f, 1.0f};
    plot.Line({0.0f, 0.0f}, {140.0f, 0.0f}, chalk);
    plot.Line({0.0f, 0.0f}, {0.0f, 140.0f}, chalk);
    for (const utils::LineSegment& edge : _fence->BorderEdges()) {
        plot.Line(edge.Vertices2D[0], edge.Vertices2D[1], {0.05f, 0.1f, 0.08f, 1.0f}, 3);
    }
    // The paths lie on top of each other, so each ends in a mark of its colour: where it stopped in the park, or
    // where it left it. Foul balls first and what leaves the park last, so that each kind can be seen.
    std::vector<const Shot*> order;
    for (const Shot& shot : _shots) {
        order.push_back(&shot);
    }
    // Later shots are painted over earlier ones. The sort is stable, so within a group the order
    // of firing stays.
    std::ranges::stable_sort(order, {}, [](const Shot* shot) {
        const Outcome outcome = OutcomeOf(*shot);
        return outcome == Outcome::Foul ? 0 : (outcome == Outcome::InPlay ? 1 : 2);
    });
    for (const Shot* drawn : order) {
        const VozazeziTrajectory& path = *drawn->path;
        // Balls that leave are drawn for half a second more, so that the path is seen crossing the
        // wall.
        const float until = std::min(path.EndTime(), path.OutsideTime() + 0.5f);
        const engine::Color colour = ColourOf(*drawn);
        // Half the shot's colour and half the plot's green: 0.08, 0.18 and 0.1 are half of 0.16,
        // 0.36 and 0.2. A new background in TopDown needs new numbers here.
        const engine::Color faint{colour.r * 0.5f + 0.08f, colour.g * 0.5f + 0.18f, colour.b * 0.5f + 0.1f, 1.0f};
        engine::Vec3 last = path.GetPosition(0.0f);
        for (float time = kSampleSeconds; time <= until; time += kSampleSeconds) {
            const engine::Vec3 here = path.GetPosition(time);
            plot.Line({last.x, last.z}, {here.x, here.z}, faint);
            last = here;
        }
    }
    // The marks have a pass of their own after all paths, or a later path would run across them.
    for (const Shot* drawn : order) {
        const VozazeziTrajectory& path = *drawn->path;
        const engine::Vec3 mark =
            path.TerminateOutside() ? path.GetPosition(path.OutsideTime()) : path.GetEndPosition();
        plot.Disc({mark.x, mark.z}, 3.5f, ColourOf(*drawn));
        if (OutcomeOf(*drawn) == Outcome::Double) {
            // A double gets a second, smaller mark where it first touched the ground.
            const engine::Vec3 bounce = path.GetPosition(path.FirstBounceTime());
            plot.Disc({bounce.x, bounce.z}, 2.0f, ColourOf(*drawn));
        }
    }
    for (const game::eBaseLine line : {game::eBaseLine::FirstBase, game::eBaseLine::ThirdBase}) {
        for (const game::FoulPoleData& pole : game::FoulDetector::GetFoulPoleDataListForBaseLine(line)) {
            plot.Disc(pole.position, 4.0f, {1.0f, 0.85f, 0.1f, 1.0f});
        }
    }
    // Image() returns a reference, so without the move the picture would be copied; the plot is
    // given up here anyway.
    return std::move(plot.Image());
}

}  // namespace probe
