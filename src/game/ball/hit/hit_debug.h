#pragma once

#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"

namespace game {

class BallGameModel;
class DerbyHitInfoData;
class HitConstants;
struct PerformHitConstants;
struct PossibleHitInfo;
struct SwingConditions;

/// Explains a swing after the fact.
struct HitDebug {
    /// Where the explanation is written: the developers' hit window, while one keeps it.
    class Notes {
    public:
        virtual ~Notes() = default;
        /// Whether values are being kept.
        virtual bool KeepsValues() const = 0;
        virtual void Set(std::string_view keyword, std::string value) = 0;
    };

    /// `keeper` is the object whose end ends the notes; null with null notes.
    static void SetNotes(Notes* notes, engine::Ref<engine::Trackable> keeper);

    /// The text of an enumeration's value among `texts`; empty past their end.
    template <class Enum>
    static std::string_view Choose(Enum value, std::initializer_list<std::string_view> texts) {
        const int index = engine::ToInt(value);
        return index >= 0 && index < std::ssize(texts) ? texts.begin()[index] : std::string_view();
    }

    /// Where on the bat the ball was met.
    static std::string_view ContactPointText(HitComponentQuality location);
    static void SetHitDebugPopupParameter(std::string_view keyword, std::string_view value);
    static void SetHitDebugPopupParameter(std::string_view keyword, float value);
    static void SetHitDebugPopupParameter(std::string_view keyword, engine::Vec3 value);

    /// Draws two numbers from the match's random source, whether or not anybody is looking.
    static void DebugHit(const BallGameModel& match, const HitConstants& hitConstants, const DerbyHitInfoData& hit,
                         const SwingConditions& swing, const PossibleHitInfo& contact,
                         const PerformHitConstants& performHitConstants);
};

}  // namespace game
