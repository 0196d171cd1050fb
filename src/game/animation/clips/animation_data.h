#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "game/animation/clips/throw_catch_tag_data.h"

namespace game {

class AnimatorBridge;
class Fielder;

ENGINE_ENUM(eDefensiveAnimationControllers, Unknown, PlayerController_Defense_LH, PlayerController_Defense_RH);
ENGINE_ENUM(eSignatureAnimationControllers, Unknown, PlayerController_Signature_Pitching,
            PlayerController_Signature_Batting);

/// How long a state takes to turn a standing fielder into a running one.
struct BlendToRunData {
    ENGINE_DESCRIBED(BlendToRunData);

public:
    std::string ToString() const;

    std::string Id;
    /// How long the blend into the run takes.
    float blendTime = 0.0f;
};

/// The clips of one animator controller, in the order in which the animator tries them, so that gameplay can tell
/// beforehand which will play. The baker measures it from the clips themselves.
class AnimationData : public engine::Asset {
    ENGINE_DESCRIBED(AnimationData);

public:
    ENGINE_NESTED_ENUM(eThrowConditionsNameIndex, isThrow, throwDistance, throwAngle, iRunningSpeed, isPitcher,
                       isStopping);

    static constexpr std::array<std::string_view, 6> kThrowConditions = {
        "isThrow", "throwDistance", "throwAngle", "iRunningSpeed", "isPitcher", "isStopping"};
    static constexpr std::array<std::string_view, 15> kCatchConditions = {
        "isCatch",     "catchSide",    "catchType",           "catchHeight",       "iRunningSpeed",
        "iComebacker", "iWallHeight",  "iWallDistance",       "iWallCatchSide",    "isWallCatch",
        "isBarehand",  "isForceCatch", "isFlyballGlideCatch", "flyballCatchAngle", "flyBall"};

    /// The first clip of the group whose conditions hold; null when there is none.
    static const ThrowCatchTagData* GetAnimationData(std::span<const ThrowCatchTagData> dataList,
                                                     const ConditionsList& values, eAnimationGroups groupFilter);
    static const ThrowCatchTagData* GetAnimationData(std::span<const ThrowCatchTagData* const> dataList,
                                                     const ConditionsList& values, eAnimationGroups groupFilter);
    const ThrowCatchTagData* GetAnimationData(std::string_view id) const;
    /// The same answer as `GetAnimationData` over `DataList()`, remembered by request: while a play is planned the
    /// throws and catches are asked the same few requests again and again. A request that holds a measured angle is
    /// walked each time, as no two of those are alike.
    const ThrowCatchTagData* FirstClipFor(const ConditionsList& values, eAnimationGroups groupFilter) const;
    /// The same answer as `FirstClipFor` for the catch request of these kinds, made by no comebacker and with no
    /// glide, remembered by the kinds themselves: the catch solver asks for one on every range of time that it tries.
    const ThrowCatchTagData* FirstCatchClipFor(eCatchRunSpeed speed, eCatchHeight height, eCatchSide side,
                                               eCatchType catchType, bool isBarehanded, bool isForceCatching) const;

    static ConditionsList GetTransitionConditionsValues(int runSpeed, int throwDistance, int throwAngle, bool isPitcher,
                                                        bool isStopping);
    /// The same answer as `FirstClipFor` for the throw request that `GetTransitionConditionsValues` makes of these
    /// values, made in a list that the table keeps: a fielder who plans a play asks for a throw in many frames.
    const ThrowCatchTagData* FirstThrowClipFor(int runSpeed, int throwDistance, int throwAngle, bool isPitcher,
                                               bool isStopping) const;
    /// Catch requests are made with `TransitionConditionsData`; this gives none.
    static std::optional<ConditionsList> GetTransitionConditionsValues(eCatchRunSpeed speed, eCatchHeight height,
                                                                       eCatchSide side, eCatchType catchType);

    static const ThrowCatchTagData* GetCatchAnimData(Fielder& fielder,
                                                     const TransitionConditionsData& catchTransitionsData);
    static float GetCatchEventTime(Fielder& fielder, const TransitionConditionsData& catchTransitionData);
    /// Targets and positions are on the ground: (x, z).
    static const ThrowCatchTagData* GetThrowAnimData(Fielder& thrower, engine::Vec2 throwTarget,
                                                     std::optional<engine::Vec2> throwerPosAtThrow = std::nullopt);
    static float GetThrowEventTime(Fielder& thrower, engine::Vec2 throwTarget);
    static float GetThrowerMoveDisplacement(Fielder& thrower, engine::Vec2 throwTarget);
    /// Where the ball leaves the hand; `throwData` receives the clip, or null.
    static engine::Vec3 GetBallPosAtThrow(Fielder& thrower, engine::Vec2 throwTarget,
                                          const ThrowCatchTagData*& throwData,
                                          std::optional<engine::Vec2> throwerPosAtThrow = std::nullopt);
    static const ThrowCatchTagData* GetPitchAnimData(Fielder& fielder);

    /// This asset's delivery for the pitcher that the animator belongs to; null, with a warning, when it has none.
    const ThrowCatchTagData* FindPitch(const AnimatorBridge& pitcher, int playerId) const;
    /// Where a clip's hand is, for a thrower at `position` who faces `forward`. A left-hander's clip is mirrored.
    static engine::Vec3 ReleasePoint(const ThrowCatchTagData& clip, engine::Vec2 position, engine::Vec3 forward,
                                     bool rightHanded = true);

    const std::vector<ThrowCatchTagData>& DataList() const { return _dataList; }
    const std::vector<BlendToRunData>& RunBlendDataList() const { return _runBlendDataList; }
    bool IsEmpty() const { return _dataList.empty(); }
    void AddThrowCatchTagData(ThrowCatchTagData data);
    void AddThrowCatchTagDataList(const std::vector<ThrowCatchTagData>& list);
    void AddRunBlendDataList(const std::vector<BlendToRunData>& list);
    void Clear();

    /// The fielders' animator that these clips belong to.
    eDefensiveAnimationControllers ControllerType = eDefensiveAnimationControllers::Unknown;
    /// The signature animator that they belong to, for a player's own clips.
    eSignatureAnimationControllers SignatureControllerType = eSignatureAnimationControllers::Unknown;

private:
    /// The answers of `FirstClipFor`, by the whole request and the group. They point into `_dataList`, so whatever
    /// changes the list forgets them, and a copy of the table starts without them. A request remembered is made of
    /// enumerations and small whole numbers, so there are only so many.
    class Answers {
    public:
        Answers() = default;
        Answers(const Answers& /*other*/) {}
        Answers& operator=(const Answers& /*other*/) {
            Forget();
            return *this;
        }

        void Forget() {
            byRequest.clear();
            byCatch.clear();
        }

        struct RequestHash {
            std::size_t operator()(const std::vector<std::int32_t>& request) const;
        };

        std::unordered_map<std::vector<std::int32_t>, const ThrowCatchTagData*, RequestHash> byRequest;
        /// The request being looked up, kept so that a request already answered allocates nothing.
        std::vector<std::int32_t> asked;
        /// The throw request being asked, kept for the same reason.
        ConditionsList throwRequest;
        /// The answers of `FirstCatchClipFor`, by its kinds packed into one number.
        std::unordered_map<std::uint64_t, const ThrowCatchTagData*> byCatch;
    };

    static void MakeThrowRequest(ConditionsList& values, int runSpeed, int throwDistance, int throwAngle,
                                 bool isPitcher, bool isStopping);

    std::vector<ThrowCatchTagData> _dataList;
    std::vector<BlendToRunData> _runBlendDataList;
    mutable Answers _answers;
};

}  // namespace game
