#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/global.h"

namespace engine {
namespace {

struct Counter {
    int value = 0;
};

/// Notes its own end, and asks for another global while it goes.
struct Witness {
    std::vector<std::string>* ends = nullptr;
    ~Witness() {
        if (ends != nullptr) {
            ends->push_back("witness");
            Global<Counter>().value = 99;
        }
    }
};

/// Asked for by no other test, so that its first look-up is the one that the test makes.
struct FirstAskedOnManyThreads {
    int value = 0;
};

struct Late {
    std::vector<std::string>* ends = nullptr;
    ~Late() {
        if (ends != nullptr) {
            ends->push_back("late");
        }
    }
};

/// Makes a store current for the life of the scope, and puts back what was current before.
class CurrentStore {
public:
    explicit CurrentStore(GlobalStore& store) : _previous(GlobalStore::MakeCurrent(&store)) {}
    ~CurrentStore() { GlobalStore::MakeCurrent(_previous); }

private:
    GlobalStore* _previous;
};

TEST(GlobalStore, EachCurrentStoreHoldsItsOwnObjectsAndAThreadWithoutOneHasItsOwn) {
    GlobalStore first;
    GlobalStore second;
    {
        CurrentStore current(first);
        Global<Counter>().value = 1;
        EXPECT_EQ(&GlobalStore::Current(), &first);
    }
    {
        CurrentStore current(second);
        EXPECT_EQ(Global<Counter>().value, 0);
        Global<Counter>().value = 2;
    }
    {
        CurrentStore current(first);
        EXPECT_EQ(Global<Counter>().value, 1);
    }

    int seenByAnotherThread = -1;
    {
        CurrentStore current(second);
        std::thread other([&] {
            seenByAnotherThread = Global<Counter>().value;
            Global<Counter>().value = 3;
        });
        other.join();
        EXPECT_EQ(Global<Counter>().value, 2);
    }
    EXPECT_EQ(seenByAnotherThread, 0);
}

TEST(GlobalStore, AKindFirstAskedForOnManyThreadsAtOnceIsFoundAgainInEachThreadsStore) {
    constexpr int kThreads = 8;
    std::atomic<int> waiting = kThreads;
    std::vector<int> seenAgain(kThreads, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            GlobalStore store;
            CurrentStore current(store);
            --waiting;
            while (waiting > 0) {
            }
            Global<FirstAskedOnManyThreads>().value = i + 1;
            // Had the threads given the kind different slots, a later look-up would miss and make a fresh object.
            seenAgain[i] = Global<FirstAskedOnManyThreads>().value;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seenAgain[i], i + 1);
    }
}

TEST(GlobalStore, ClearingDestroysTheNewestFirstAndWhatADestructorAsksForIsMadeAgainAndGoesToo) {
    std::vector<std::string> ends;
    GlobalStore store;
    {
        CurrentStore current(store);
        Global<Witness>().ends = &ends;
        Global<Late>().ends = &ends;
        Global<Counter>().value = 5;
        store.Clear();
        EXPECT_EQ(ends, (std::vector<std::string>{"late", "witness"}));

        // The counter went before the witness, which made a fresh one: had that one stayed, it would read 99.
        EXPECT_EQ(Global<Counter>().value, 0);
        EXPECT_EQ(Global<Late>().ends, nullptr);
    }
}

}  // namespace
}  // namespace engine
