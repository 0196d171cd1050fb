/*
 * Turns a finger stroke into axis input for a pitch. OnDrag collects points, and OnUpdate notices
 * the release, reduces the stroke to its corners and sends the release input. From then on each
 * read of the ball controller's input writes the current slide and moves along the corners as time
 * passes. The state decides which of these steps acts, and ResetInput returns to the start after a
 * catch, a play reset or a disable.
 */
#include "game/ui/touch/fake_input_slide.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/screen.h"
#include "game/match/ball_game_model.h"
#include "game/ui/framework/controllers/ui_manager.h"

namespace game {
namespace {

/// The share of the screen that gives an axis its full value.
constexpr float kMaximumMagnitudeScreenRatio = 0.05f;
/// Slow, normal and fast.
constexpr std::array kShootTimePerSpeed = {0.75f, 0.4f, 0.2f};

}  // namespace

ENGINE_TYPE(FakeInputSlide, MobileInputListener) {
    ENGINE_FIELD(InputXToFake);
    ENGINE_FIELD(InputYToFake);
    ENGINE_FIELD(InputToFakeOnRelease);
    ENGINE_FIELD(XAxisOnly);
    ENGINE_FIELD(AlignementThreshold);
    ENGINE_FIELD(InputToUseForSpeed);
    ENGINE_FIELD(RemoveThreshold);
    type.Method("OnDrag", &FakeInputSlide::OnDrag);
}

void FakeInputSlide::OnStart() {
    if (const auto match = BallGameModel::Instance()) {
        _subscriptions.Add(match->OnBallCaught, this, [this](Fielder*) { ResetInput(); });
        _subscriptions.Add(match->OnPitchCaught, this, &FakeInputSlide::ResetInput);
        _subscriptions.Add(match->OnPlayReset, this, [this](bool, bool) { ResetInput(); });
        _subscriptions.Add(match->OnRestoreInProgressGame, this, &FakeInputSlide::ResetInput);
    }
    _subscriptions.Add(InputManagerAbstractionLayer::Instance()->OnUserBallControllerReadInput, this,
                       &FakeInputSlide::OnUserBallControllerReadInput);
}

void FakeInputSlide::ResetInput() {
    // Points and state are reset together: OnUpdate reads the first and last point in InMotion
    // without testing for an empty list.
    _points.clear();
    _state = State::WaitingForInput;
}

void FakeInputSlide::OnDrag(engine::Vec2 delta) {
    // The first drag after a release just ends the playback; the new stroke starts with the drag
    // after it.
    if (_state == State::PostRelease) {
        // The length limit applies to the first step alone, where 30000 squared pixels is about
        // 173 pixels. Once in motion, a step of any length is taken.
        ResetInput();
    } else if (_state == State::InMotion || engine::SqrLength(delta) < kMaximumFirstStrokeStepSquared) {
        _points.push_back(UIManager::Instance()->GetUIKitCoordinateFromInput(nullptr));
        _state = State::InMotion;
    }
}

void FakeInputSlide::OnUpdate() {
    if (_state != State::InMotion || InputManagerAbstractionLayer::Instance()->anyKey()) {
        return;
    }
    // A stroke that ends with a greater y than it began is dropped, and nothing is sent.
    if (_points.back().y > _points.front().y) {
        ResetInput();
        return;
    }
    // The limit is out of reach, so only the two thresholds remove points. The first point always
    // survives.
    CleanPoints(_points, RemoveThreshold, AlignementThreshold, std::numeric_limits<int>::max());
    _finalVectorLenght = 0.0f;
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        _finalVectorLenght += SegmentHeight(i);
    }
    // With a zero offset the first slide is the start point itself; later slides are differences
    // between points.
    UpdateInputTimeLapseFromPoint(0, engine::Vec2(0.0f));
    SendAxisInput();
    // Left empty so that the playback clock starts at the first controller read, not at the
    // release.
    _timeOfLastRelease.reset();
    // Set before the event is raised, so that a handler calling ResetInput is not overruled
    // afterwards.
    _state = State::PostRelease;
    InputSent.Raise();
    WriteTouchInput(InputToFakeOnRelease, 1.0f);
}

void FakeInputSlide::OnUserBallControllerReadInput() {
    if (_state != State::PostRelease) {
        return;
    }
    _timeOfLastRelease = _timeOfLastRelease.value_or(engine::Time::Now());
    SendAxisInput();
    // Progress is measured in stroke height. With segment heights of 100 and 150 and a shoot time
    // of 0.4, a time of 0.2 gives 0.5 * 250 = 125, which lies in the second segment, so point 1 is
    // reached.
    const float progress = (engine::Time::Now() - *_timeOfLastRelease) / GetShootTime();
    if (const std::size_t reached = CountSegmentsWithin(progress * _finalVectorLenght); reached != _pointIndex) {
        // The offset is the point reached before, so if one read passes two corners, the slide
        // spans both.
        UpdateInputTimeLapseFromPoint(reached, _points[_pointIndex]);
    }
}

std::size_t FakeInputSlide::CountSegmentsWithin(float height) const {
    std::size_t count = 0;
    for (float sum = 0.0f; count + 1 < _points.size(); ++count) {
        sum += SegmentHeight(count);
        // For heights 100 and 150, a height of 125 returns 1, and anything above 250 returns 2,
        // the index of the last point.
        if (sum >= height) {
            break;
        }
    }
    return count;
}

void FakeInputSlide::UpdateInputTimeLapseFromPoint(std::size_t initialPointIndex, engine::Vec2 offset) {
    _nextSlideVector = _points[initialPointIndex] - offset;
    _pointIndex = initialPointIndex;
}

void FakeInputSlide::SendAxisInput() const {
    const engine::Vec2 limit = kMaximumMagnitudeScreenRatio * engine::Global<engine::Screen>().Size();
    // On a screen 1000 wide the limit is 50, so a slide of 25 writes 0.5 and one of 80 writes 1.
    WriteTouchInput(InputXToFake, std::clamp(_nextSlideVector.x, -limit.x, limit.x) / limit.x);
    if (!XAxisOnly) {
        WriteTouchInput(InputYToFake, std::clamp(_nextSlideVector.y, -limit.y, limit.y));
    }
}

float FakeInputSlide::GetShootTime() const {
    const float speed = std::clamp(ReadTouchAxis(InputToUseForSpeed), -1.0f, 1.0f);
    // The clamp keeps the index within 0 to 2. The cast cuts off fractions: -1 gives 0.75, 0 and
    // 0.5 both give 0.4, and 1 gives 0.2.
    return kShootTimePerSpeed.at(static_cast<std::size_t>(speed + 1.0f));
}

void FakeInputSlide::CleanPoints(std::vector<engine::Vec2>& points, float removeThreshold, float alignementThreshold,
                                 int maximumLineSection) {
    // After a removal the index stays, so the next point is compared with the same kept point. The
    // look-ahead guarantees that the points the test reads exist.
    const auto dropPointsAfter = [&](std::size_t lookAhead, auto isNextPointNeedless) {
        for (std::size_t i = 0; i + lookAhead < points.size();) {
            if (isNextPointNeedless(i)) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            } else {
                ++i;
            }
        }
    };
    // Close points go first, since tiny steps would give erratic angles in the next pass. With a
    // threshold of 30, points at 0, 10, 20 and 35 on a line leave 0 and 35.
    dropPointsAfter(1, [&](std::size_t i) { return engine::Distance(points[i], points[i + 1]) < removeThreshold; });
    dropPointsAfter(2, [&](std::size_t i) { return ArePointsAligned({&points[i], 3}, alignementThreshold); });
    // A limit below zero keeps no point at all, rather than reaching past the start of the stroke.
    const std::ptrdiff_t kept = std::max(maximumLineSection, 0);
    // The newest points are the ones kept.
    if (std::ssize(points) > kept) {
        points.erase(points.begin(), points.end() - kept);
    }
}

bool FakeInputSlide::ArePointsAligned(std::span<const engine::Vec2> aPointList, float alignementThreshold) {
    for (std::size_t i = 0; i + 2 < aPointList.size(); ++i) {
        // Both directions start at the first of the three points. For (0, 0), (0, -50) and (10,
        // -100) the angle is about 5.7 degrees, so at a threshold of 1 the middle point stays as a
        // corner. Fewer than three points count as aligned.
        if (engine::Angle(aPointList[i + 1] - aPointList[i], aPointList[i + 2] - aPointList[i]) > alignementThreshold) {
            return false;
        }
    }
    return true;
}

}  // namespace game
