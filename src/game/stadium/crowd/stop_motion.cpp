/*
 * Plays a figure's clips frame by frame and swaps them on request. ChangeAnimation stores the
 * wanted clip and an optional transition, CountDownToChange starts the first of them once the
 * delay is up, and Execute brings in the wanted clip when the transition reaches its end.
 */
#include "game/stadium/crowd/stop_motion.h"

#include <utility>

#include "engine/core/random.h"

namespace game {
namespace {

constexpr float kFlipbookFrameSeconds = 1.0f / 30.0f;

}  // namespace

int StopMotionAnimation::GetRandomFrameIndex() const {
    return engine::CosmeticRandom().Range(0, static_cast<int>(_frames.size()) - 1);
}

StopMotion::StopMotion(engine::Vec3 position, engine::Quat rotation, std::shared_ptr<engine::Material> material,
                       StopMotionClip startAnimation, int startFrame)
    : PlayingAnimation(std::move(startAnimation)),
      _material(std::move(material)),
      _pos(position),
      _rot(rotation),
      _currentFrame(startFrame) {}

void StopMotion::CountDownToChange(float deltaTime) {
    _delay -= deltaTime;
    if (_delay > 0.0f) {
        return;
    }
    // Infinity less any frame time is still infinity, so the code from here on does not run again
    // until ChangeAnimation sets a new delay.
    _delay = engine::kInfinity;
    if (StopMotionClip& next = _transition ? _transition : _pendingAnimation) {
        PlayingAnimation = std::exchange(next, nullptr);
    }
    _currentFrame = 0;
}

void StopMotion::Execute(float deltaTime) {
    CountDownToChange(deltaTime);
    // The countdown above runs for culled figures too, so a change that falls due out of view is
    // not held back.
    if (Culled() || PlayingAnimation->Frames().empty()) {
        return;
    }
    _currentFrameTime += deltaTime;
    // At most one frame is advanced per call; the time left over is carried to the next.
    if (_currentFrameTime >= kFlipbookFrameSeconds) {
        _currentFrameTime -= kFlipbookFrameSeconds;
        ++_currentFrame;
    }
    if (_currentFrame >= std::ssize(PlayingAnimation->Frames())) {
        if (_pendingAnimation && _pendingAnimation != PlayingAnimation) {
            PlayingAnimation = std::exchange(_pendingAnimation, nullptr);
        }
        _currentFrame = 0;
    }
}

void StopMotion::ChangeAnimation(const StopMotionClip& animation, const StopMotionClip& transition, float delay) {
    _pendingAnimation = nullptr;
    _transition = nullptr;
    if (animation == PlayingAnimation) {
        return;
    }
    _pendingAnimation = animation;
    _delay = 0.0f;
    if (transition != PlayingAnimation) {
        _transition = transition;
        _delay = delay;
    }
    CountDownToChange(0.0f);
}

void StopMotion::SetCulled(bool culled) {
    if (std::exchange(_culled, culled) == culled) {
        return;
    }
    // A figure coming back into view resumes at a random frame, unless a change is waiting.
    if (!culled && !_pendingAnimation) {
        _currentFrame = PlayingAnimation->GetRandomFrameIndex();
    }
    if (OnCullingValueChange) {
        OnCullingValueChange(*this);
    }
}

}  // namespace game
