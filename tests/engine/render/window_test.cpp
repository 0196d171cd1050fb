#include <csignal>

#include "engine/input/devices.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/desktop.h"
#include "support/engine_test.h"
#include "support/real_time.h"

namespace engine {
namespace {

/// The desktop is the first base, so that it outlasts the window.
class Windowing : protected support::VirtualDesktop, public EngineTest {
protected:
    /// What the desktop sends comes from another process.
    void DrawUntil(const std::function<bool()>& isDone, const std::string& goal) {
        support::RunUntilInRealTime(
            *this,
            [&] {
                GetRuntime().Draw();
                return isDone();
            },
            goal);
    }
};

TEST_F(Windowing, TheWindowTakesAResizeAKeyAndAClickAndThenQuits) {
    const Devices& devices = Global<Devices>();
    Global<Graphics>().Open(GraphicsMode::Window, "Trial");

    ASSERT_TRUE(ActOn("Trial", {"windowsize", "%1", "800", "450", "windowfocus", "--sync", "%1"}));
    DrawUntil([] { return Global<Screen>().Size() == Vec2(800, 450); }, "the new size");
    EXPECT_EQ(Global<Graphics>().Screenshot().width, 800);

    ASSERT_TRUE(ActOn("Trial", {"key", "--window", "0", "w"}));
    DrawUntil([&] { return devices.WasPressed(Key::W); }, "the key");

    ASSERT_TRUE(ActOn("Trial", {"mousemove", "--window", "%1", "100", "50", "click", "--window", "0", "1"}));
    DrawUntil([&] { return !devices.Touches().empty(); }, "the click");
    EXPECT_EQ(devices.Touches()[0].position, Vec2(100, 400));

    std::raise(SIGTERM);
    DrawUntil(&IsQuitRequested, "the request to quit");
}

}  // namespace
}  // namespace engine
