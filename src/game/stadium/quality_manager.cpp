/*
 * Chooses a quality tier from the device's processors and memory, writes it to the global render
 * settings, and then trades screen resolution for frame rate. Start-up runs through OnCreate and
 * InitializeQuality; after that each update measures frame times, averages them over intervals and
 * may move the resolution one step. The chosen tier lives in Chosen and the resolution state in
 * Shared, which the start-up, gameplay and per-frame methods all work on. Shadow distance is set
 * apart from the tier, by the view and by close-up shots.
 */
#include "game/stadium/quality_manager.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include "engine/assets/assets.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_manager.h"
#include "game/ui/screens/options/boot_settings_manager.h"
#include "utils/math/math_utils.h"

namespace game {
namespace {

// In megabytes. A device with exactly this much still counts as high.
constexpr int kHighSpecMemoryMinimumRequirement = 3072;
constexpr int kMostProcessorsOfANormalDevice = 4;
// Lies between 16:10, which is 1.6 and not widescreen, and 16:9, which is about 1.78 and is.
constexpr float kNarrowestWidescreen = 1.6842105f;
constexpr float shadowDistanceBattingView = 55.0f;
constexpr float shadowDistanceFieldingView = 120.0f;
constexpr float shadowDistanceBattingViewLowQuality = 16.0f;
constexpr float shadowDistanceFieldingViewLowQuality = 90.0f;
/// Where the four shadow maps of a console tier hand over, as shares of the shadow distance.
constexpr std::array<float, 3> shadowCascadesSplitsBattingView = {0.08f, 0.15f, 0.25f};
// With the fielding distance of 120 the maps hand over at 14.4, 28.8 and 52.8; the batting shares
// of 55 give 4.4, 8.25 and 13.75.
constexpr std::array<float, 3> shadowCascadesSplitsFieldingView = {0.12f, 0.24f, 0.44f};
/// How far beyond the lens's near plane a close-up's shadows reach.
constexpr float kCloseUpShadowDepth = 10.0f;
constexpr float kUsualNearClip = 0.3f;
constexpr float kSlowFps = 40.0f;
// The gap between the slow and the fast limit keeps the resolution still: a rate of 45 after a
// step neither undoes it nor adds another.
constexpr float kFastFps = 50.0f;
constexpr int kTargetFrameRate = 60;

// Each side is cut to a whole pixel before it is brought to a multiple of eight. A height of 1080
// at 0.8 gives 864, which is 108 eights.
engine::Vec2 ScaledResolution(engine::Vec2 size, float factor) {
    constexpr int kPixelMultiple = 8;
    const auto scaled = [factor](float pixels) {
        return utils::MathUtils::ClosestNumberDivisibleBy(static_cast<int>(pixels * factor), kPixelMultiple);
    };
    return {scaled(size.x), scaled(size.y)};
}

}  // namespace

ENGINE_TYPE(QualityLevel) {
    ENGINE_FIELD(samples);
    ENGINE_FIELD(shadowResolution);
    ENGINE_FIELD(shadowCascades);
    ENGINE_FIELD(lodBias);
}

ENGINE_TYPE(QualityLevels, engine::Asset) {
    // Holds one entry for each settings type in the order of the enum, since ApplyQualityLevel
    // looks them up by number.
    ENGINE_FIELD(levels);
}

ENGINE_TYPE(QualityManager, engine::Component) {}

// This and the next check guard the automatic steps only; SetScreenResolutionQuality itself does
// not ask them.
bool QualityManager::ShouldReduceScreenResolutionQuality() {
    return Shared().dynamicallyScaleScreenResolution && IsMobilePlatform() &&
           Shared().screenResolutionQuality != eScreenResolutionQuality::Low;
}

bool QualityManager::ShouldIncreaseScreenResolutionQuality() {
    return Shared().dynamicallyScaleScreenResolution && IsMobilePlatform() &&
           Shared().screenResolutionQuality != eScreenResolutionQuality::High;
}

std::string QualityManager::ToDisplayName(eQualitySettingsType type) {
    switch (type) {
        case eQualitySettingsType::MobileLow:
            return "Mobile Low";
        case eQualitySettingsType::MobileHigh:
        case eQualitySettingsType::ConsoleC:
            return "Mobile High";
        case eQualitySettingsType::ConsoleB:
            return "Console B";
        case eQualitySettingsType::ConsoleBSlim:
            return "Console B Slim";
        case eQualitySettingsType::ConsoleBPro:
            return "Console B Pro";
        default:
            return "[Unknown]";
    }
}

void QualityManager::Init() {
    Chosen().isManaged = true;
}

void QualityManager::DoDestroy() {
    Chosen().isManaged = false;
}

void QualityManager::OnCreate() {
    ManagerSingleton::OnCreate();
    // Has to come before the table below, because it records the default resolution that the steps
    // are worked out from.
    InitializeQuality();
    if (IsMobilePlatform()) {
        SharedState& shared = Shared();
        shared.dynamicallyScaleScreenResolution = true;
        // A default of 1920 by 1080 gives 1536 by 864 for Medium and 1280 by 720 for Low. Other
        // platforms get no entries here, and a step without an entry is ignored by
        // SetScreenResolutionQuality.
        shared.screenResolutions = {
            {eScreenResolutionQuality::High, shared.screenResolutionDefault},
            {eScreenResolutionQuality::Medium, ScaledResolution(shared.screenResolutionDefault, 0.8f)},
            {eScreenResolutionQuality::Low, ScaledResolution(shared.screenResolutionDefault, 0.666667f)},
        };
    }
}

void QualityManager::InitializeQuality() {
    engine::Screen& screen = engine::Global<engine::Screen>();
    Choice& chosen = Chosen();
    if (screen.Aspect() < kNarrowestWidescreen) {
        chosen.isWidescreen = false;
    }
    Shared().screenResolutionDefault = screen.Size();
    // Must be set before SetPhoneASpecificQuality, which turns it into a tier.
    chosen.currentQualityLevel = GetCurrentQuality();
    // SetQualitySettingsType applies a level only when the type changes. If the tier chosen below
    // is the one already held, this call is the one that applies it.
    ApplyQualityLevel();
    screen.targetFrameRate = kTargetFrameRate;
    chosen.currentPlatform = BuildPlatform::PhoneA;
    SetPhoneASpecificQuality();
}

QualityManager::eQuality QualityManager::GetCurrentQuality() {
    return VoteQuality(engine::ProcessorCount(), engine::MemoryMegabytes());
}

// Either shortage is enough for Normal: 4 processors with 8192 megabytes are Normal, 8 with 3072
// are High, and an unreadable count of 0 with 4096 is High.
QualityManager::eQuality QualityManager::VoteQuality(int processors, int memoryMegabytes) {
    // A count that cannot be read does not hold the device back; the graphics card never does.
    const bool hasFewProcessors = processors >= 1 && processors <= kMostProcessorsOfANormalDevice;
    return hasFewProcessors || memoryMegabytes < kHighSpecMemoryMinimumRequirement ? eQuality::Normal : eQuality::High;
}

void QualityManager::SetPhoneASpecificQuality() {
    SetQualitySettingsType(currentQualityLevel() == eQuality::High ? eQualitySettingsType::MobileHigh
                                                                   : eQualitySettingsType::MobileLow);
    engine::Global<engine::Screen>().keepAwake = true;
    PhoneAJitInit();
}

void QualityManager::PhoneAJitInit() {
    // Compiled code needs no warming up, which leaves only this.
    for (engine::Node* camera : engine::FindAllWithTag("VideoCamera")) {
        camera->SetActive(false);
    }
}

void QualityManager::Setup(bool showFPS) {
    // Monitoring is only ever switched on here; a later call with false does not stop it.
    Shared().monitorFrameRate = Shared().monitorFrameRate || IsMobilePlatform() || showFPS;
    if (showFPS) {
        // Only one console captures frame timings by default; here they start off.
        ToggleFrameTimings(false);
    }
}

void QualityManager::ToggleFrameTimings(bool enabled) {
    // Stored before the event goes out, so a handler that reads the flag finds the new value.
    Shared().frameTimingsEnabled = enabled;
    Shared().OnFrameTimingsToggled.Raise(enabled);
}

QualityManager::eQualitySettingsType QualityManager::SetQualitySettingsType(eQualitySettingsType type) {
    // The exchange stores the new type before ApplyQualityLevel reads it, and yields the old one,
    // so choosing the same type again costs nothing.
    if (std::exchange(Chosen().currentQualitySettingsType, type) != type) {
        ApplyQualityLevel();
    }
    return type;
}

QualityManager::eQualitySettingsType QualityManager::IncrementQualitySettingsType() {
    // Wraps round: the type just before Count is followed by the first.
    const int next = (engine::ToInt(currentQualitySettingsType()) + 1) % engine::ToInt(eQualitySettingsType::Count);
    return SetQualitySettingsType(static_cast<eQualitySettingsType>(next));
}

QualityManager::eQualitySettingsType QualityManager::DecrementQualitySettingsType() {
    // Stops at the first type instead of wrapping; there the type does not change and nothing is
    // applied again.
    const int previous = std::max(0, engine::ToInt(currentQualitySettingsType()) - 1);
    return SetQualitySettingsType(static_cast<eQualitySettingsType>(previous));
}

// Copies the level of the current type into the render settings. A type without an entry in the
// asset throws from at().
void QualityManager::ApplyQualityLevel() {
    const QualityLevel level = engine::LoadAsset<QualityLevels>("stadium/quality_levels.json")
                                   ->levels.at(engine::ToInt(currentQualitySettingsType()));
    engine::RenderQuality& quality = engine::Global<engine::RenderQuality>();
    quality.samples = level.samples;
    // The order decides who wins: the level's shadow and detail values are written after this call
    // and override anything it sets for them, while the sample count is written before it and can
    // be overridden.
    BootSettingsManager::LoadAndSetComputerSettings();
    quality.shadowResolution = level.shadowResolution;
    quality.shadowCascades = level.shadowCascades;
    quality.lodBias = level.lodBias;
}

// On the low mobile tier a vertex follows two bones during play rather than four;
// OnExitingGameplay puts the four back. Dynamic resolution is likewise on only for mobile
// platforms here, and off again on leaving.
void QualityManager::OnEnteringGameplay() {
    if (IsMobileLowQuality()) {
        engine::Global<engine::RenderQuality>().skinWeights = 2;
    }
    Shared().dynamicallyScaleScreenResolution = IsMobilePlatform();
}

void QualityManager::OnExitingGameplay() {
    if (IsMobileLowQuality()) {
        engine::Global<engine::RenderQuality>().skinWeights = 4;
    }
    Shared().dynamicallyScaleScreenResolution = false;
    // With scaling off nothing would raise the resolution again by itself, so a game that ended on
    // Medium or Low is put back to High here.
    if (Shared().screenResolutionQuality != eScreenResolutionQuality::High) {
        SetScreenResolutionQuality(eScreenResolutionQuality::High);
    }
}

void QualityManager::UpdateShadowSettings(bool fieldingModeEnabled) {
    // Mobile tiers use the shorter distances, 90 and 16 against 120 and 55, and leave the cascade
    // splits as they are.
    if (IsMobileQuality()) {
        SetShadowDistance(fieldingModeEnabled ? shadowDistanceFieldingViewLowQuality
                                              : shadowDistanceBattingViewLowQuality);
        return;
    }
    SetShadowDistance(fieldingModeEnabled ? shadowDistanceFieldingView : shadowDistanceBattingView);
    // The batting view looks at a few metres round the plate, the fielding views across the whole park.
    engine::Global<engine::RenderQuality>().fourCascadeSplits =
        fieldingModeEnabled ? shadowCascadesSplitsFieldingView : shadowCascadesSplitsBattingView;
}

void QualityManager::OnVirtualCameraActivatedEvent(engine::VirtualCamera& camera) {
    const std::string& tag = camera.GetNode().Tag();
    if (!IsMobileQuality() || (tag != "WideFOVCloseUp" && tag != "NarrowFOVCloseUp")) {
        return;
    }
    // A shot has no lens of its own: it steers the match's one camera.
    const engine::Camera* lens = CameraManager::IsValid()
                                     ? CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main).Get()
                                     : nullptr;
    // With the usual near plane of 0.3 this comes to 10.3, less than the 16 of the mobile batting
    // view. It holds until the next UpdateShadowSettings or tagged close-up sets another distance.
    SetShadowDistance((lens != nullptr ? lens->nearClip : kUsualNearClip) + kCloseUpShadowDepth);
}

void QualityManager::SetShadowDistance(float distance) {
    engine::Global<engine::RenderQuality>().shadowDistance = distance;
}

void QualityManager::SetScreenResolutionQuality(eScreenResolutionQuality step) {
    SharedState& shared = Shared();
    const auto size = shared.screenResolutions.find(step);
    // A step that is not in the table leaves both the recorded step and the screen untouched.
    if (size == shared.screenResolutions.end()) {
        return;
    }
    shared.screenResolutionQuality = step;
    // The window may have been resized since start-up; the step is a share of whatever it is now.
    engine::Screen& screen = engine::Global<engine::Screen>();
    // Worked out for each axis: Medium is 1536 by 864 of a default 1920 by 1080, or 0.8, so a
    // window that is now 1280 by 720 asks for 1024 by 576.
    const engine::Vec2 pixels = size->second / shared.screenResolutionDefault * screen.Size();
    screen.RequestResolution(engine::RoundToInt(pixels.x), engine::RoundToInt(pixels.y));
}

// Goes down one step at a time, and Low stays Low.
void QualityManager::ReduceScreenResolutionQuality() {
    SetScreenResolutionQuality(Shared().screenResolutionQuality == eScreenResolutionQuality::High
                                   ? eScreenResolutionQuality::Medium
                                   : eScreenResolutionQuality::Low);
}

void QualityManager::IncreaseScreenResolutionQuality() {
    SetScreenResolutionQuality(Shared().screenResolutionQuality == eScreenResolutionQuality::Low
                                   ? eScreenResolutionQuality::Medium
                                   : eScreenResolutionQuality::High);
}

// Runs in a cycle of three: High drops straight to Low, then Low rises to Medium and Medium to
// High.
void QualityManager::ToggleScreenResolutionQuality() {
    if (Shared().screenResolutionQuality == eScreenResolutionQuality::High) {
        SetScreenResolutionQuality(eScreenResolutionQuality::Low);
    } else {
        IncreaseScreenResolutionQuality();
    }
}

float QualityManager::AvgFps() const {
    // Each slot is already the mean of one interval, so this is a mean of means, and a single slow
    // frame moves it little.
    return std::accumulate(fpsArray.begin(), fpsArray.end(), 0.0f) / totalIntervalsToAvg;
}

void QualityManager::OnUpdate() {
    // Stands before the early return, so timings are captured even when the frame rate is not
    // monitored.
    if (Shared().frameTimingsEnabled) {
        CaptureFrameTimings();
    }
    if (!Shared().monitorFrameRate) {
        return;
    }
    // Logic always steps alike; what a slow machine shows is several steps to a picture.
    const engine::Graphics& graphics = engine::Global<engine::Graphics>();
    // Steps add up until a picture appears: three steps of a sixtieth before one picture make a
    // frame time of 0.05, or 20 frames a second.
    _timeSinceLastPicture += engine::Time::Delta();
    const bool isNewPicture = std::exchange(_lastPicture, graphics.PictureNumber()) != graphics.PictureNumber();
    // Outside window mode each step counts as a picture. The test for time above zero protects the
    // division in SampleFrameRate when the clock stands still.
    if ((isNewPicture || graphics.Mode() != engine::GraphicsMode::Window) && _timeSinceLastPicture > 0.0f) {
        SampleFrameRate(std::exchange(_timeSinceLastPicture, 0.0f));
    }
}

void QualityManager::SampleFrameRate(float frameTime) {
    frameRateIntervalTimeRemaining -= frameTime;
    // The scale cancels a slowed clock: at half speed a real sixtieth arrives as 1/120, and 0.5
    // divided by that is 60 again.
    frameRateAccum += engine::Time::Scale() / frameTime;
    ++frameRateFrames;
    if (frameRateIntervalTimeRemaining <= 0.0f) {
        // The array is a ring: each finished interval overwrites the oldest, so AvgFps covers the
        // latest intervals only.
        fpsArray[fpsArrayIndex] = frameRateAccum / static_cast<float>(frameRateFrames);
        frameRateAccum = 0.0f;
        frameRateFrames = 0;
        frameRateIntervalTimeRemaining = frameRateUpdateInterval;
        fpsArrayIndex = (fpsArrayIndex + 1) % totalIntervalsToAvg;
    }
    // Comes after the slot is filled, so a decision made on this frame already counts the interval
    // that just ended.
    if (Shared().dynamicallyScaleScreenResolution) {
        DecideResolution(frameTime);
    }
}

void QualityManager::DecideResolution(float frameTime) {
    screenResolutionAdjustmentTimeRemaining -= frameTime;
    if (screenResolutionAdjustmentTimeRemaining > 0.0f) {
        return;
    }
    // The wait starts anew even if no step follows, so the rate is judged once per interval and a
    // new resolution has time to show in the average.
    screenResolutionAdjustmentTimeRemaining = screenResolutionAdjustmentInterval;
    // At High, an average of 38 steps down to Medium; 45 then holds it there, and 55 brings High
    // back. Exactly 40 or 50 changes nothing.
    if (AvgFps() < kSlowFps && ShouldReduceScreenResolutionQuality()) {
        ReduceScreenResolutionQuality();
    } else if (AvgFps() > kFastFps && ShouldIncreaseScreenResolutionQuality()) {
        IncreaseScreenResolutionQuality();
    }
}

void QualityManager::CaptureFrameTimings() {
    // No frame timer of the graphics card is at hand: the processor's time for the game's work and the wall time of
    // a frame stand for the two, averaged over the frames since the last report.
    constexpr int kFramesPerReport = 30;
    const double processor = static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
    const double wall = engine::Time::PreciseReal() * 1000.0;
    const int frame = engine::Time::Frame();
    if (frame % kFramesPerReport == 0) {
        // The first pass only sets the mark, as there is nothing to measure from. Requiring a
        // later frame also keeps the divisor above zero.
        if (_timingFrame >= 0 && frame > _timingFrame) {
            // The true distance is used rather than 30, because the mark survives while capturing
            // is off: one left at frame 30 and next met at frame 300 averages over 270 frames.
            // Over 30 frames, 600 milliseconds of wall time report as 20 a frame.
            const double frames = frame - _timingFrame;
            Shared().OnFrameTimings.Raise((processor - _timingProcessorMs) / frames, (wall - _timingWallMs) / frames);
        }
        _timingFrame = frame;
        _timingProcessorMs = processor;
        _timingWallMs = wall;
    }
}

}  // namespace game
