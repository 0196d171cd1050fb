#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/data/players/positions.h"

namespace game {

class BallGameModel;
class Fielder;
class IExecute;

/// The nine fielders of one match, in the order of their positions.
class FielderCollection {
public:
    FielderCollection(BallGameModel& match, IExecute& executor);

    engine::Event<> OnFieldersSet;
    engine::Event<> OnFieldersRemoved;

    /// Initialises each for the position of its index, in this collection's match.
    void SetFielders(const std::vector<Fielder*>& fielders);
    /// Disposes them, and returns them to be destroyed.
    std::vector<Fielder*> ClearFielders();
    void Dispose() { ClearFielders(); }

    std::vector<Fielder*> ToList() const;
    int Count() const { return static_cast<int>(_fielders.size()); }
    Fielder* operator[](int index) const { return _fielders.at(static_cast<std::size_t>(index)); }
    auto begin() const { return _fielders.begin(); }
    auto end() const { return _fielders.end(); }

    Fielder* Get(eDefensePosition defensePosition) const;
    std::vector<Fielder*> GetOtherFielders(const Fielder* fielder) const;
    /// Of the others, the one nearest to the ball; null unless it is on a path.
    Fielder* ClosestFielder(const Fielder* fielder) const;

    template <class Predicate>
    Fielder* Find(Predicate predicate) const {
        for (Fielder* fielder : _fielders) {
            if (fielder != nullptr && predicate(*fielder)) {
                return fielder;
            }
        }
        return nullptr;
    }
    template <class Predicate>
    bool Exists(Predicate predicate) const {
        return Find(predicate) != nullptr;
    }
    template <class Predicate>
    std::vector<Fielder*> FindAll(Predicate predicate) const {
        std::vector<Fielder*> found;
        for (Fielder* fielder : _fielders) {
            if (fielder != nullptr && predicate(*fielder)) {
                found.push_back(fielder);
            }
        }
        return found;
    }
    template <class Action>
    void ForEach(Action action) const {
        for (Fielder* fielder : _fielders) {
            if (fielder != nullptr) {
                action(*fielder);
            }
        }
    }

private:
    engine::Ref<BallGameModel> _match;
    engine::Ref<IExecute> _executor;
    std::vector<engine::Ref<Fielder>> _fielders;
};

}  // namespace game
