#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/touch/mobile_input_listener.h"

namespace game {

/// A drag that begins with a longer step, in pixels squared, is a jump of the pointer and starts no stroke.
inline constexpr float kMaximumFirstStrokeStepSquared = 30000.0f;

/// Steers a pitch by a downward stroke, whose corners are played back on an axis while the ball flies.
class FakeInputSlide : public MobileInputListener {
public:
    enum class State { WaitingForInput, InMotion, PostRelease };

    InputUtils::eInput InputXToFake = InputUtils::eInput::UI_Select;
    InputUtils::eInput InputYToFake = InputUtils::eInput::UI_Select;
    InputUtils::eInput InputToFakeOnRelease = InputUtils::eInput::UI_Select;
    /// Only the sideways slide is written.
    bool XAxisOnly = true;
    /// Three points within this many degrees count as a line.
    float AlignementThreshold = 1.0f;
    InputUtils::eInput InputToUseForSpeed = InputUtils::eInput::DPad_Vertical;
    /// A point nearer than this to the one before is dropped.
    float RemoveThreshold = 30.0f;

    static void CleanPoints(std::vector<engine::Vec2>& points, float removeThreshold, float alignementThreshold,
                            int maximumLineSection);
    static bool ArePointsAligned(std::span<const engine::Vec2> aPointList, float alignementThreshold);

    void ResetInput();
    void OnDrag(engine::Vec2 delta);
    void OnUserBallControllerReadInput();
    /// How long the playback takes at the chosen pitch speed.
    float GetShootTime() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { ResetInput(); }

private:
    ENGINE_DESCRIBED(FakeInputSlide);

    void SendAxisInput() const;
    void UpdateInputTimeLapseFromPoint(std::size_t initialPointIndex, engine::Vec2 offset);
    float SegmentHeight(std::size_t index) const { return std::abs(_points[index + 1].y - _points[index].y); }
    std::size_t CountSegmentsWithin(float height) const;

    State _state = State::WaitingForInput;
    /// When the playback began.
    std::optional<float> _timeOfLastRelease;
    float _finalVectorLenght = 0.0f;
    std::vector<engine::Vec2> _points;
    std::size_t _pointIndex = 0;
    engine::Vec2 _nextSlideVector{0.0f};
    /// The match's and the input's handlers, for as long as it lives.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
