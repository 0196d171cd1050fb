/*
 * Finds the first clip of a group whose conditions hold, and remembers the answers. A throw or
 * catch request becomes a list of conditions, the list becomes a key of integers, and only a key
 * not seen before walks the clips; catches have a second, smaller key in front of that. The
 * remembered answers are pointers into the clip list, so the methods that change that list drop
 * them first. Const lookups write to this shared memory, so calls on one asset from several
 * threads need a lock outside.
 */
#include "game/animation/clips/animation_data.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(BlendToRunData) {
    ENGINE_FIELD(Id);
    ENGINE_FIELD(blendTime);
}

ENGINE_TYPE(AnimationData, engine::Asset) {
    ENGINE_FIELD(ControllerType);
    ENGINE_FIELD(SignatureControllerType);
    ENGINE_FIELD(_dataList);
    ENGINE_FIELD(_runBlendDataList);
}

std::string BlendToRunData::ToString() const {
    return fmt::format("Id: {}, blendTime: {}", Id, blendTime);
}

// The order of the list is the priority: when several clips match, the earliest wins. The result
// points into the caller's storage and lives no longer than that does.
const ThrowCatchTagData* AnimationData::GetAnimationData(std::span<const ThrowCatchTagData> dataList,
                                                         const ConditionsList& values, eAnimationGroups groupFilter) {
    for (const ThrowCatchTagData& clip : dataList) {
        if (clip.Group == groupFilter && clip.ValidateConditions(values)) {
            return &clip;
        }
    }
    return nullptr;
}

// The same walk over a list of pointers, for a selection of clips; no entry may be null.
const ThrowCatchTagData* AnimationData::GetAnimationData(std::span<const ThrowCatchTagData* const> dataList,
                                                         const ConditionsList& values, eAnimationGroups groupFilter) {
    for (const ThrowCatchTagData* clip : dataList) {
        if (clip->Group == groupFilter && clip->ValidateConditions(values)) {
            return clip;
        }
    }
    return nullptr;
}

const ThrowCatchTagData* AnimationData::GetAnimationData(std::string_view id) const {
    const auto found = std::ranges::find(_dataList, id, &ThrowCatchTagData::Id);
    return found == _dataList.end() ? nullptr : &*found;
}

const ThrowCatchTagData* AnimationData::FirstClipFor(const ConditionsList& values, eAnimationGroups groupFilter) const {
    // The key below holds no float value, so two requests that differ only in an angle would share
    // one answer. Such requests skip the memory altogether.
    if (std::ranges::any_of(values, &ConditionsInfo::IsFloat)) {
        return GetAnimationData(_dataList, values, groupFilter);
    }
    // Every field that a condition reads, of every entry, in order, so that two requests share a key only if no
    // condition can tell them apart.
    std::vector<std::int32_t>& request = _answers.asked;
    request.clear();
    request.push_back(static_cast<std::int32_t>(groupFilter));
    for (const ConditionsInfo& value : values) {
        // Both flags fit in one word: an integer condition that is not ignored gives 1, an ignored
        // one that is no integer gives 2, and both together give 3.
        const std::int32_t kinds = (value.IsInt ? 1 : 0) | (value.Ignore ? 2 : 0);
        request.push_back(value.NameHashCode);
        request.push_back(kinds);
        request.push_back(value.IntValue);
    }
    // Null is remembered too, so a request that no clip meets is walked only once. The same
    // conditions in another order make a separate key, which costs an entry but gives no wrong
    // answer.
    if (const auto known = _answers.byRequest.find(request); known != _answers.byRequest.end()) {
        return known->second;
    }
    const ThrowCatchTagData* answer = GetAnimationData(_dataList, values, groupFilter);
    _answers.byRequest.emplace(request, answer);
    return answer;
}

const ThrowCatchTagData* AnimationData::FirstCatchClipFor(eCatchRunSpeed speed, eCatchHeight height, eCatchSide side,
                                                          eCatchType catchType, bool isBarehanded,
                                                          bool isForceCatching) const {
    const auto ask = [&] {
        const TransitionConditionsData request(speed, height, side, catchType, isBarehanded, isForceCatching, false,
                                               false, 0.0f);
        return FirstClipFor(request.GetConditionsList(), eAnimationGroups::Catch);
    };
    // Each kind takes a byte; one out of a byte's reach is asked in full every time.
    constexpr int kLowest = -2;
    constexpr int kHighest = 253;
    // The two flags start in the lowest bits and each kind then pushes them up by a byte. Adding 2
    // makes -2 the byte 0 and 253 the byte 255, so neighbouring bytes never overlap. Barehanded
    // without force and kinds 0, 1, 2, 3 give the bytes 1, 2, 3, 4, 5, or 0x0102030405.
    std::uint64_t key = (isBarehanded ? 1u : 0u) | (isForceCatching ? 2u : 0u);
    for (const int kind :
         {engine::ToInt(speed), engine::ToInt(height), engine::ToInt(side), engine::ToInt(catchType)}) {
        if (kind < kLowest || kind > kHighest) {
            return ask();
        }
        key = key << 8 | static_cast<std::uint64_t>(kind - kLowest);
    }
    if (const auto known = _answers.byCatch.find(key); known != _answers.byCatch.end()) {
        return known->second;
    }
    const ThrowCatchTagData* answer = ask();
    _answers.byCatch.emplace(key, answer);
    return answer;
}

std::size_t AnimationData::Answers::RequestHash::operator()(const std::vector<std::int32_t>& request) const {
    // FNV-1a over the words: the names' hash codes are spread already, the rest are small numbers.
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    for (const std::int32_t word : request) {
        // The cast to unsigned keeps a negative word to 32 bits; widened directly, its sign would
        // fill the upper half. Equal hashes do no harm, as the map still compares the whole
        // request.
        hash = (hash ^ static_cast<std::uint32_t>(word)) * kPrime;
    }
    return static_cast<std::size_t>(hash);
}

ConditionsList AnimationData::GetTransitionConditionsValues(int runSpeed, int throwDistance, int throwAngle,
                                                            bool isPitcher, bool isStopping) {
    ConditionsList values;
    MakeThrowRequest(values, runSpeed, throwDistance, throwAngle, isPitcher, isStopping);
    return values;
}

const ThrowCatchTagData* AnimationData::FirstThrowClipFor(int runSpeed, int throwDistance, int throwAngle,
                                                          bool isPitcher, bool isStopping) const {
    // This list is separate from the key that FirstClipFor builds, so the request is not
    // overwritten while it is being read.
    ConditionsList& request = _answers.throwRequest;
    MakeThrowRequest(request, runSpeed, throwDistance, throwAngle, isPitcher, isStopping);
    return FirstClipFor(request, eAnimationGroups::Throw);
}

// The order of the entries is fixed, so equal arguments make equal keys in FirstClipFor. The two
// flags are named only when true; otherwise the request has no entry for them, and it holds four
// to six entries in all.
void AnimationData::MakeThrowRequest(ConditionsList& values, int runSpeed, int throwDistance, int throwAngle,
                                     bool isPitcher, bool isStopping) {
    using Index = eThrowConditionsNameIndex;
    // The enumerator's position is the index, so the enumeration and kThrowConditions must keep
    // the same order.
    const auto name = [](Index index) { return kThrowConditions[static_cast<std::size_t>(index)]; };
    // Room for the longest request at once, so that a kept list never grows again.
    values.clear();
    values.reserve(kThrowConditions.size());
    values.emplace_back(name(Index::isThrow));
    values.emplace_back(name(Index::throwDistance), throwDistance);
    values.emplace_back(name(Index::throwAngle), throwAngle);
    values.emplace_back(name(Index::iRunningSpeed), runSpeed);
    if (isPitcher) {
        values.emplace_back(name(Index::isPitcher));
    }
    if (isStopping) {
        values.emplace_back(name(Index::isStopping));
    }
}

std::optional<ConditionsList> AnimationData::GetTransitionConditionsValues(eCatchRunSpeed /*speed*/,
                                                                           eCatchHeight /*height*/, eCatchSide /*side*/,
                                                                           eCatchType /*catchType*/) {
    return std::nullopt;
}

// The clip's direction is mirrored in x for a left-hander, turned to the thrower's heading and
// scaled by the radius. At (2, 5) with heading 0, direction (0.6, 0, 0.8) and radius 0.5, the hand
// is at x 2.3 and z 5.4; for a left-hander x is 1.7. The height comes from the clip alone.
engine::Vec3 AnimationData::ReleasePoint(const ThrowCatchTagData& clip, engine::Vec2 position, engine::Vec3 forward,
                                         bool rightHanded) {
    const engine::Vec3 direction = clip.FielderToBallDirection * engine::Vec3(rightHanded ? 1.0f : -1.0f, 1.0f, 1.0f);
    const float heading = engine::SignedAngle(engine::kForward, {forward.x, 0.0f, forward.z}, engine::kUp);
    const engine::Vec3 reach = engine::AngleAxis(heading, engine::kUp) * direction * clip.AnimationRadiusXZ;
    return {position.x + reach.x, clip.JointHeight, position.y + reach.z};
}

void AnimationData::AddThrowCatchTagData(ThrowCatchTagData data) {
    // Adding may move the whole vector to new storage, and a new clip may answer a request
    // remembered as null.
    _answers.Forget();
    _dataList.push_back(std::move(data));
}

void AnimationData::AddThrowCatchTagDataList(const std::vector<ThrowCatchTagData>& list) {
    _answers.Forget();
    _dataList.insert(_dataList.end(), list.begin(), list.end());
}

// No answers are dropped here, as they depend on the clip list alone.
void AnimationData::AddRunBlendDataList(const std::vector<BlendToRunData>& list) {
    _runBlendDataList.insert(_runBlendDataList.end(), list.begin(), list.end());
}

void AnimationData::Clear() {
    _answers.Forget();
    _dataList.clear();
    _runBlendDataList.clear();
}

}  // namespace game
