#include <stdexcept>

#include "engine/scene/runtime.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/exhibition.h"
#include "game/save/format/record_file.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"

namespace {

template <typename... Records>
void ReadAsEach(std::span<const std::uint8_t> bytes) {
    const auto read = [&]<typename T>(T*) {
        try {
            game::DecodeRecord<T>(bytes);
        } catch (const std::runtime_error&) {
            // Refusing the file is the right answer.
        }
    };
    (read(static_cast<Records*>(nullptr)), ...);
}

}  // namespace

/// Any bytes must give a record or be refused. The files of a player's folder make a good corpus to start from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const engine::Runtime runtime;
    ReadAsEach<Options, GameProgress, Exhibition, RosterCollection, Franchise, FranchiseSeasonalData, Postseason,
               GameInProgress>({data, size});
    return 0;
}
