/*
 * Checks when services are started, updated, told of pauses and destroyed, and how the two
 * singleton bases hand out their one object. The services and managers append to one list as
 * frames run or the run stops, and a test compares the whole list, so order and number of calls
 * are checked together. A service is made first and started only by a later frame, so a test has
 * to run a frame before it looks for a start.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "framework/core/engine_service.h"
#include "framework/core/singleton.h"
#include "support/engine_test.h"

namespace framework {
namespace {

// Written through without a null check, so it must point at a live list for as long as a service
// or manager can still be called.
std::vector<std::string>* journal = nullptr;

/// A service that writes down its calls under its own name.
template <class Self>
class NotedService : public EngineService<Self> {
public:
    void Start() override { journal->push_back(Self::kName + std::string(" start")); }
    void Update() override { journal->push_back(Self::kName + std::string(" update")); }
    // A quit arrives as a pause of true, so it is noted as "pause" too.
    void OnApplicationPauseOrQuit(bool pause) override {
        journal->push_back(Self::kName + std::string(pause ? " pause" : " resume"));
    }
};

class Groundskeeper : public NotedService<Groundskeeper> {
public:
    static constexpr const char* kName = "groundskeeper";
};

class Announcer : public NotedService<Announcer> {
public:
    static constexpr const char* kName = "announcer";
};

class Services : public EngineTest {
protected:
    Services() { journal = &calls; }
    // The run ends first: its quit and its destruction are still noted.
    ~Services() override {
        // The list is a member of this class and is gone before the base destructor runs, so the
        // run has to be stopped here.
        Stop();
        journal = nullptr;
    }

    std::vector<std::string> calls;
};

TEST_F(Services, ServicesMadeInOneFrameStartInTheirOrderBeforeAnyUpdateAndAPausedOneIsOnlyStarted) {
    Groundskeeper::Instantiate();
    // Instance() makes the service if there is none yet, so this line registers the second one.
    Announcer::Instance().SetIsPaused(true);
    EXPECT_EQ(&Groundskeeper::Instance(), &Groundskeeper::Instance());
    EXPECT_EQ(EngineServiceManager::Instance().Services().size(), 2u);
    EXPECT_TRUE(calls.empty()) << "nothing starts before the next frame";

    RunFrames(1);
    // Both starts come before the first update, and the paused announcer is started but not
    // updated.
    EXPECT_EQ(calls, (std::vector<std::string>{"groundskeeper start", "announcer start", "groundskeeper update"}));

    calls.clear();
    Announcer::Instance().SetIsPaused(false);
    RunFrames(1);
    // No second start: once unpaused, the announcer goes straight on to its updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"groundskeeper update", "announcer update"}));
}

TEST_F(Services, PauseAndQuitNoticesReachEveryServiceInTheOrderMadePausedOrNot) {
    Groundskeeper::Instantiate();
    Announcer::Instance().SetIsPaused(true);
    EXPECT_EQ(&EngineServiceManager::GetInstance(), &EngineServiceManager::Instance());
    RunFrames(1);
    calls.clear();

    engine::NotifyApplicationPause(true);
    engine::NotifyApplicationPause(false);
    Stop();
    // The last pair comes from Stop().
    EXPECT_EQ(calls, (std::vector<std::string>{"groundskeeper pause", "announcer pause", "groundskeeper resume",
                                               "announcer resume", "groundskeeper pause", "announcer pause"}));
}

/// Its first start fails.
class Umpire : public NotedService<Umpire> {
public:
    static constexpr const char* kName = "umpire";

    void Start() override {
        // Noted before the throw, so that a second attempt to start would show in the list.
        NotedService::Start();
        // The exchange gives back the old value: false on the first call, which throws, and true
        // on a later one, which would pass.
        if (!std::exchange(_hasTried, true)) {
            throw std::runtime_error("The umpire is late");
        }
    }

private:
    bool _hasTried = false;
};

TEST_F(Services, AServiceWhoseStartFailsIsNotStartedAgainNorAreThoseStartedBeforeIt) {
    ExpectError("The umpire is late");
    Groundskeeper::Instantiate();
    Umpire::Instantiate();
    Announcer::Instantiate();
    RunFrames(2);
    // The first frame gives three starts and three updates, the second only three updates. The
    // umpire is updated although its start threw, and the announcer made after it still starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"groundskeeper start", "umpire start", "announcer start",
                                               "groundskeeper update", "umpire update", "announcer update",
                                               "groundskeeper update", "umpire update", "announcer update"}));
}

TEST_F(Services, ANullServiceIsReportedAndNotRegistered) {
    ExpectError("Trying to register a null service");
    EngineServiceManager::Instance().Register(nullptr);
    EXPECT_TRUE(EngineServiceManager::Instance().Services().empty());
}

/// Made only by its singleton base.
class Scorekeeper : public Singleton<Scorekeeper> {
    // The constructor is private, so the base needs this to make the object.
    friend class Singleton<Scorekeeper>;
    Scorekeeper() = default;
};

TEST_F(Services, APlainSingletonIsMadeOnFirstUseEvenWithAHiddenConstructor) {
    // Asking whether it is valid must not make it, or the next lines would prove nothing.
    EXPECT_FALSE(Scorekeeper::IsValid());
    Scorekeeper& first = Scorekeeper::Instance();
    EXPECT_TRUE(Scorekeeper::IsValid());
    EXPECT_EQ(&Scorekeeper::Instance(), &first);
}

/// A manager that notes what its base hands it.
class Groundsman : public ManagerSingleton<Groundsman> {
    ENGINE_DESCRIBED(Groundsman);

protected:
    void Init() override { journal->push_back(GetNode().Name() + " init"); }
    void DoDestroy() override {
        // The instance is still set while its own DoDestroy runs; a spare would be noted without
        // the suffix.
        journal->push_back(GetNode().Name() + " destroy" + (Instance().Get() == this ? " as the instance" : "") +
                           (IsShuttingDown() ? " at the quit" : ""));
    }
};

ENGINE_TYPE(Groundsman, engine::Component) {}

TEST_F(Services, TheFirstManagerMadeServesUntilItIsDestroyedAndThenTheNextOneMadeServes) {
    EXPECT_FALSE(Groundsman::IsValid());
    EXPECT_EQ(Groundsman::Instance(), nullptr);
    EXPECT_EQ(engine::FindComponent<Groundsman>(), nullptr) << "asking makes none";

    Groundsman* first = engine::CreateNode("First")->AddComponent<Groundsman>();
    engine::Node* second = engine::CreateNode("Second");
    // The list at the end has no entry for "Second": a spare gets neither Init nor DoDestroy.
    second->AddComponent<Groundsman>();
    EXPECT_EQ(Groundsman::Instance().Get(), first);
    engine::DestroyNow(second);
    EXPECT_EQ(Groundsman::Instance().Get(), first) << "a spare leaves the instance alone";

    // The spare is already gone, so nothing is left to take the place until "Third" is made.
    engine::DestroyNow(&first->GetNode());
    EXPECT_FALSE(Groundsman::IsValid());
    engine::CreateNode("Third")->AddComponent<Groundsman>();
    EXPECT_TRUE(Groundsman::IsValid());
    Stop();
    EXPECT_EQ(calls, (std::vector<std::string>{"First init", "First destroy as the instance", "Third init",
                                               "Third destroy as the instance at the quit"}));
}

}  // namespace
}  // namespace framework
