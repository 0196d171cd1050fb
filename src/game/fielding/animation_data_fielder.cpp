// The members of the clip tables that ask a fielder: which catch, throw or pitch clip he plays, and when its event
// falls. They stand with the fielders: the clip tables declare them and know no more of a fielder than his name.

#include "engine/animation/animator_graph.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_data.h"
#include "game/data/players/player_data.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_manager.h"

namespace game {

// Looks in the fielder's own clip table, so the same conditions can give two fielders different
// clips. The result may be null, which GetCatchEventTime allows for.
const ThrowCatchTagData* AnimationData::GetCatchAnimData(Fielder& fielder,
                                                         const TransitionConditionsData& catchTransitionsData) {
    return fielder.ClipTable().FirstClipFor(catchTransitionsData.GetConditionsList(), eAnimationGroups::Catch);
}

// With no matching clip the tuning's ThrowTimeOutfielder is returned, the same fallback as in
// GetThrowEventTime, so callers get a usable time either way.
float AnimationData::GetCatchEventTime(Fielder& fielder, const TransitionConditionsData& catchTransitionData) {
    const ThrowCatchTagData* clip = GetCatchAnimData(fielder, catchTransitionData);
    return clip != nullptr ? clip->EventTime : Tuning(fielder.Match()).ThrowTimeOutfielder();
}

// Finds the clip in two steps: a band for the throw from ThrowManager, then the first clip that
// fits that band's angle, the distance and his pace. Either step can come up empty, so callers
// must expect null.
const ThrowCatchTagData* AnimationData::GetThrowAnimData(Fielder& thrower, engine::Vec2 throwTarget,
                                                         std::optional<engine::Vec2> throwerPosAtThrow) {
    int direction = 1;
    const ThrowManager::ThrowAnimData* band =
        ThrowManager::GetThrowData(thrower, throwTarget, direction, throwerPosAtThrow);
    if (band == nullptr) {
        return nullptr;
    }
    // The distance runs from where he will stand at the throw if the caller knows it, otherwise
    // from where he stands now.
    Fielder::eThrowDistance distance{};
    thrower.GetThrowDistance(throwerPosAtThrow.value_or(thrower.GetXZPosition()), throwTarget, distance);
    // The stopping flag is read from the animator at this moment, so the same throw asked about on
    // another frame may give another clip.
    return thrower.ClipTable().FirstThrowClipFor(
        thrower.GetiRunningSpeed(), engine::ToInt(distance), ThrowManager::GetThrowAngle(thrower, direction, *band),
        thrower.IsPitcher(), thrower.AnimatorBridge()->GetBool(DefAnimHelper::StoppingHash));
}

float AnimationData::GetThrowEventTime(Fielder& thrower, engine::Vec2 throwTarget) {
    const ThrowCatchTagData* clip = GetThrowAnimData(thrower, throwTarget);
    return clip != nullptr ? clip->EventTime : Tuning(thrower.Match()).ThrowTimeOutfielder();
}

// Without a clip he is taken not to move during the throw.
float AnimationData::GetThrowerMoveDisplacement(Fielder& thrower, engine::Vec2 throwTarget) {
    const ThrowCatchTagData* clip = GetThrowAnimData(thrower, throwTarget);
    return clip != nullptr ? clip->AnimationRadiusXZ : 0.0f;
}

// Sets throwData on both paths, to null when no clip fits, so a caller must test it before use
// even though a position is returned.
engine::Vec3 AnimationData::GetBallPosAtThrow(Fielder& thrower, engine::Vec2 throwTarget,
                                              const ThrowCatchTagData*& throwData,
                                              std::optional<engine::Vec2> throwerPosAtThrow) {
    const engine::Vec2 position = thrower.GetXZPosition();
    throwData = GetThrowAnimData(thrower, throwTarget, throwerPosAtThrow);
    if (throwData == nullptr) {
        // Ground vectors carry the field's z in their y, so position.y goes into the third place
        // and the reception height into the second.
        return {position.x, thrower.FielderConstants().ThrowReceptionHeight(), position.y};
    }
    return ReleasePoint(*throwData, throwerPosAtThrow.value_or(position), thrower.GetNode().Forward(),
                        thrower.ThrowsRightHanded());
}

// The animator bridge and, once a table is found, the player data must exist, as both are
// dereferenced untested. A controller without a pitch table gives null.
const ThrowCatchTagData* AnimationData::GetPitchAnimData(Fielder& fielder) {
    const AnimatorBridge& bridge = *fielder.AnimatorBridge();
    const AnimationData* table = AIManager::Instance()->GetPitchDataForController(bridge.Controller()->name);
    return table != nullptr ? table->FindPitch(bridge, fielder.PlayerData()->Id()) : nullptr;
}

}  // namespace game
