/*
 * Fills and empties the fielder list of a match and answers searches over it. Listeners are told
 * after the list is filled and before it is emptied, so both events find the fielders in place.
 * The searches go through Find and FindAll, which pass over null entries.
 */
#include "game/fielding/fielder_collection.h"

#include <vector>

#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/i_execute.h"

namespace game {

FielderCollection::FielderCollection(BallGameModel& match, IExecute& executor) : _match(&match), _executor(&executor) {}

void FielderCollection::SetFielders(const std::vector<Fielder*>& fielders) {
    _fielders.assign(fielders.begin(), fielders.end());
    for (int i = 0; i < Count(); ++i) {
        // The index becomes the defence position, so the order of the incoming vector decides who
        // plays where.
        _fielders[i]->Init(*_match, *_executor, static_cast<eDefensePosition>(i));
    }
    OnFieldersSet.Raise();
}

std::vector<Fielder*> FielderCollection::ClearFielders() {
    OnFieldersRemoved.Raise();
    // Copied first, because clearing the list would otherwise lose the pointers the caller gets
    // back.
    const std::vector<Fielder*> removed = ToList();
    for (Fielder* fielder : removed) {
        fielder->Dispose();
    }
    _fielders.clear();
    return removed;
}

std::vector<Fielder*> FielderCollection::ToList() const {
    // No fielder has a null address, so nobody is excluded.
    return GetOtherFielders(nullptr);
}

Fielder* FielderCollection::Get(eDefensePosition defensePosition) const {
    return Find([&](const Fielder& fielder) { return fielder.DefensivePosition() == defensePosition; });
}

std::vector<Fielder*> FielderCollection::GetOtherFielders(const Fielder* fielder) const {
    return FindAll([&](const Fielder& other) { return &other != fielder; });
}

Fielder* FielderCollection::ClosestFielder(const Fielder* fielder) const {
    const Vozazezi* ball = _match->Vozazezi();
    return ball != nullptr && ball->Trajectory() != nullptr
               ? FielderDispatcher::GetClosestFielder(GetOtherFielders(fielder), ball->GetPosition())
               : nullptr;
}

}  // namespace game
