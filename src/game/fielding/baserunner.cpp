/*
 * Answers the defence's questions about a runner from the bases and status flags kept on him,
 * changing neither. The start, current and next base types go through one helper that turns a
 * missing base into ke_None, so callers can compare types without testing for null.
 */
#include "game/fielding/baserunner.h"

#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/match/lineup/lineup_entries.h"

namespace game {

namespace {

eBaseType TypeOfBase(const Base* base) {
    return base != nullptr ? base->BaseType() : eBaseType::ke_None;
}

}  // namespace

Baserunner::Baserunner() = default;

Baserunner::~Baserunner() = default;

bool Baserunner::IsBatter() const {
    return StartBaseType() == eBaseType::ke_HomePlate;
}

float Baserunner::Stamina() const {
    return GamePlayerData()->Stamina();
}

bool Baserunner::IsPitcher() const {
    return ZarvoTeamPositionExt::IsPitcher(PlayerData()->NaturalPosition());
}

Base* Baserunner::GetBase(eBaseType baseType) const {
    // The check guards the array index, since the type is used directly as a subscript.
    return BaseTypeExtenstion::IsBase(baseType) ? _bases[static_cast<std::size_t>(baseType)].Get() : nullptr;
}

engine::Ref<Base> Baserunner::TargetBase() const {
    return GetBase(TargetBaseType());
}

eBaseType Baserunner::StartBaseType() const {
    return TypeOfBase(_startBase);
}

eBaseType Baserunner::CurrentBaseType() const {
    return TypeOfBase(_currentBase);
}

eBaseType Baserunner::NextBaseType() const {
    return TypeOfBase(_nextBase);
}

bool Baserunner::IsAtLocation(eBaseType baseType) const {
    // While he walks, the target replaces the base he holds: walking from first to second, he is
    // at second and no longer at first. Without a target base his current base decides.
    if (IsWalking() && TargetBase()) {
        return TargetBaseType() == baseType;
    }
    return _currentBase && CurrentBaseType() == baseType;
}

bool Baserunner::IsReturningToBase() const {
    return _statusFlags.GetFlag(eStatusFlags::ReturningToStartBase) ||
           _statusFlags.GetFlag(eStatusFlags::ReturningToPreviousBase);
}

}  // namespace game
