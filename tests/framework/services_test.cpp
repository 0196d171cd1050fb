#include <string>
#include <vector>

#include "framework/core/engine_service.h"
#include "framework/core/singleton.h"
#include "support/engine_test.h"

namespace framework {
namespace {

std::vector<std::string>* journal = nullptr;

/// A service that writes down its calls under its own name.
template <class Self>
class NotedService : public EngineService<Self> {
public:
    void Start() override { journal->push_back(Self::kName + std::string(" start")); }
    void Update() override { journal->push_back(Self::kName + std::string(" update")); }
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
    ~Services() override { journal = nullptr; }

    std::vector<std::string> calls;
};

TEST_F(Services, ServicesMadeInOneFrameStartInTheirOrderBeforeAnyUpdateAndAPausedOneIsOnlyStarted) {
    Groundskeeper::Instantiate();
    Announcer::Instance().SetIsPaused(true);
    EXPECT_EQ(&Groundskeeper::Instance(), &Groundskeeper::Instance());
    EXPECT_EQ(EngineServiceManager::Instance().Services().size(), 2u);
    EXPECT_TRUE(calls.empty()) << "nothing starts before the next frame";

    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"groundskeeper start", "announcer start", "groundskeeper update"}));

    calls.clear();
    Announcer::Instance().SetIsPaused(false);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"groundskeeper update", "announcer update"}));
}

TEST_F(Services, ANullServiceIsReportedAndNotRegistered) {
    ExpectError("Trying to register a null service");
    EngineServiceManager::Instance().Register(nullptr);
    EXPECT_TRUE(EngineServiceManager::Instance().Services().empty());
}

/// Made only by its singleton base.
class Scorekeeper : public Singleton<Scorekeeper> {
    friend class Singleton<Scorekeeper>;
    Scorekeeper() = default;
};

TEST_F(Services, APlainSingletonIsMadeOnFirstUseEvenWithAHiddenConstructor) {
    EXPECT_FALSE(Scorekeeper::IsValid());
    Scorekeeper& first = Scorekeeper::Instance();
    EXPECT_TRUE(Scorekeeper::IsValid());
    EXPECT_EQ(&Scorekeeper::Instance(), &first);
}

}  // namespace
}  // namespace framework
