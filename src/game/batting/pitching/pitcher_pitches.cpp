#include <memory>

#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/match/lineup/lineup_entries.h"

// The pitch calculator's member that reads the pitcher on the mound, defined with the pitching that asks for his next
// pitch.

namespace game {

std::shared_ptr<PitchData> PitchCalculator::GetRandomPitch(PitchSpeedType type, const Fielder& pitcher) const {
    const auto attributes = PlayerDataManager::Instance()->GetPlayerPitchingAttributes(pitcher.PlayerData()->Id());
    return std::make_shared<PitchData>(pitcher.Match(), type, pitcher.RightHanded(),
                                       pitcher.LineupEntry()->GameData()->Stamina(), *attributes, *_pitchConstants);
}

}  // namespace game
