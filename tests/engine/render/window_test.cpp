#include <csignal>

#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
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

TEST_F(Windowing, PicturesDrawnSmallInTheWindowShowTheirColoursFromTheirSmallerLevels) {
    // The window's device has made the levels of pictures of these kinds, and resolved a scene of several samples,
    // before; each picture is far smaller on the screen than it is, so that only its smallest levels are seen.
    Global<Graphics>().Open(GraphicsMode::Window, "Trial");
    Camera* camera = CreateNode("Camera")->AddComponent<Camera>();
    camera->GetNode().SetPosition({0, 0, -40});
    camera->clear = CameraClear::Color;
    // A studio that sees nothing but its green background, in a picture of two samples.
    Camera* studio = CreateNode("Studio")->AddComponent<Camera>();
    studio->GetNode().SetPosition({0, 0, 100});
    studio->clear = CameraClear::Color;
    studio->backgroundColor = kGreen;
    studio->targetTexture = std::make_shared<RenderTexture>(256, 256, true, 2);
    MeshData data;
    data.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.submeshes = {{0, 1, 2, 0, 2, 3}};
    const auto square = std::make_shared<Mesh>(data);
    const Color grey = Color::FromBytes(153, 153, 153);
    const struct {
        Vec3 position;
        Color color;
    } kCards[] = {{{-2, 0, 0}, kRed}, {{2, 0, 0}, grey}, {{0, 2, 0}, kGreen}};
    for (const auto& card : kCards) {
        auto material = Material::Create("unlit");
        material->SetKeyword("EXACT_COLOR", true);
        material->SetMainTexture(card.color == kGreen ? studio->targetTexture
                                                      : std::make_shared<Texture>(Image(256, 256, card.color)));
        auto* renderer = CreateNode("Card")->AddComponent<MeshRenderer>();
        renderer->GetNode().SetPosition(card.position);
        renderer->SetSharedMesh(square);
        renderer->SetSharedMaterial(material);
    }
    GetRuntime().Draw();

    const Image picture = Global<Graphics>().Screenshot();
    for (const auto& card : kCards) {
        const Vec3 pixel = camera->WorldToScreenPoint(card.position);
        const Color shown = picture.Pixel(FloorToInt(pixel.x), picture.height - 1 - FloorToInt(pixel.y));
        EXPECT_EQ(shown.ToHex(), card.color.ToHex());
    }
}

}  // namespace
}  // namespace engine
