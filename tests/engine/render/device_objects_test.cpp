#include <fmt/format.h>
#include <malloc.h>

#include "engine/render/camera.h"
#include "engine/render/effects/image_effect.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = GlObject::Kind;
using Census = std::array<int, GlObject::kKinds>;

/// What the process has mapped in blocks of its own: the driver's buffers and textures, of any size that matters here.
std::int64_t MappedBytes() {
#ifdef __GLIBC__
    return static_cast<std::int64_t>(mallinfo2().hblkhd);
#else
    return 0;
#endif
}

/// Enough logic frames for the pool of temporary textures to give up what nobody asks for any more, and the device the
/// scene buffers that no scene uses (two seconds).
constexpr int kFramesToForget = 2 * 60 + 1;

std::string Describe(const Census& census) {
    std::string text;
    for (int kind = 0; kind < GlObject::kKinds; ++kind) {
        text += fmt::format("{} {}, ", KindName(static_cast<Kind>(kind)), census[kind]);
    }
    return text;
}

class DeviceObjects : public EngineTest {
protected:
    DeviceObjects() {
        Global<Screen>().ReportSize(160, 90);
        Global<Graphics>().Open(GraphicsMode::OffScreen);
    }

    static MeshData Square() {
        MeshData square;
        square.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        square.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        square.submeshes = {{0, 1, 2, 0, 2, 3}};
        square.RecalculateNormals();
        return square;
    }

    /// What a play draws and then lets go of: a mesh, a material and a picture of its own, seen by a camera that
    /// draws into a texture of its own and by one that draws through an effect. Each play's sizes differ.
    static Census DrawAPlay(int play) {
        Node* root = CreateNode("Play");
        Node* studio = CreateNode("Studio", root);
        studio->SetPosition({0, 0, -10});
        auto* replay = studio->AddComponent<Camera>();
        replay->targetTexture = std::make_shared<RenderTexture>(32 + play, 32, true, 2);
        Node* broadcast = CreateNode("Broadcast", root);
        broadcast->SetPosition({0, 0, -10});
        broadcast->AddComponent<Camera>();
        broadcast->AddComponent<PostProcess>()->vignette = 0.5f;

        auto material = Material::Create("lit");
        material->SetMainTexture(std::make_shared<Texture>(Image(16 + play, 8, kWhite)));
        auto* square = CreateNode("Square", root)->AddComponent<MeshRenderer>();
        square->SetSharedMesh(std::make_shared<Mesh>(Square()));
        square->SetSharedMaterial(material);
        auto* screen = CreateNode("Screen", root)->AddComponent<MeshRenderer>();
        screen->GetNode().SetPosition({1, 0, 0});
        screen->SetSharedMesh(std::make_shared<Mesh>(Square()));
        screen->SetSharedMaterial(Material::Create("unlit"));
        screen->SharedMaterial()->SetMainTexture(replay->targetTexture);

        Global<Graphics>().DrawFrame();
        const Census during = CountGlObjects().live;
        DestroyNow(root);
        return during;
    }

    /// Lets the destroyed nodes go, then runs undrawn frames and draws an empty picture.
    Census Settle() {
        RunFrames(kFramesToForget);
        Global<Graphics>().DrawFrame();
        return CountGlObjects().live;
    }
};

TEST_F(DeviceObjects, WhatAPlayDrawsIsGoneWithItAndPlaysAfterTheFirstCompileNothing) {
    // The first play compiles the variants that every later play shares.
    DrawAPlay(0);
    const Census settled = Settle();
    const std::int64_t programsMade = CountGlObjects().Made(Kind::Program);

    for (int play = 1; play <= 4; ++play) {
        const Census during = DrawAPlay(play);
        EXPECT_GT(during[static_cast<int>(Kind::Texture)], settled[static_cast<int>(Kind::Texture)]);
        EXPECT_GT(during[static_cast<int>(Kind::Framebuffer)], settled[static_cast<int>(Kind::Framebuffer)]);
        const Census after = Settle();
        EXPECT_EQ(after, settled) << "after play " << play << ": " << Describe(after)
                                  << "\nat first: " << Describe(settled);
    }
    EXPECT_EQ(CountGlObjects().Made(Kind::Program), programsMade);
}

TEST_F(DeviceObjects, ATextureIsCountedWithItsMemoryUntilItGoes) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    auto texture = std::make_shared<Texture>(Image(kWidth, kHeight, kRed), TextureOptions{.mipmaps = false});
    auto* square = CreateNode("Square")->AddComponent<MeshRenderer>();
    square->SetSharedMesh(std::make_shared<Mesh>(Square()));
    square->SetSharedMaterial(Material::Create("unlit"));
    square->SharedMaterial()->SetMainTexture(texture);
    CreateNode("Camera")->AddComponent<Camera>()->GetNode().SetPosition({0, 0, -10});
    Global<Graphics>().DrawFrame();
    const GlCensus drawn = CountGlObjects();

    DestroyNow(&square->GetNode());
    RunFrame();
    EXPECT_EQ(CountGlObjects().Live(Kind::Texture), drawn.Live(Kind::Texture)) << "the test still holds it";
    texture.reset();
    const GlCensus gone = CountGlObjects();
    EXPECT_EQ(gone.Live(Kind::Texture), drawn.Live(Kind::Texture) - 1);
    EXPECT_EQ(drawn.Bytes(Kind::Texture) - gone.Bytes(Kind::Texture), kWidth * kHeight * 4);
    EXPECT_EQ(gone.Live(Kind::VertexArray), drawn.Live(Kind::VertexArray) - 1) << "the square's mesh";
}

TEST_F(DeviceObjects, APictureAndAMeshThatNothingDrawsForTenSecondsLeaveTheDeviceAndComeBackAlike) {
    constexpr int kSide = 16;
    constexpr std::int64_t kPictureBytes = kSide * kSide * 4 * 4 / 3;
    constexpr int kTargetSide = 32;
    constexpr int kFramesUnused = 10 * 60 + 1;
    Image checks(kSide, kSide, kRed);
    for (int at = 0; at < kSide; at += 2) {
        checks.SetPixel(at, at / 2, kBlue);
    }
    auto* square = CreateNode("Square")->AddComponent<MeshRenderer>();
    square->SetSharedMesh(std::make_shared<Mesh>(Square()));
    square->SetSharedMaterial(Material::Create("unlit"));
    square->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(checks));
    CreateNode("Camera")->AddComponent<Camera>()->GetNode().SetPosition({0, 0, -10});
    // Drawn once and then never again: what it holds lives only on the device.
    auto* replay = CreateNode("Replay")->AddComponent<Camera>();
    replay->targetTexture = std::make_shared<RenderTexture>(kTargetSide, kTargetSide);
    Global<Graphics>().DrawFrame();
    replay->SetEnabled(false);
    const GlCensus drawn = CountGlObjects();

    square->SetEnabled(false);
    RunFrames(kFramesUnused);
    Global<Graphics>().DrawFrame();
    const GlCensus unused = CountGlObjects();
    EXPECT_LT(unused.Live(Kind::Texture), drawn.Live(Kind::Texture));
    const std::int64_t letGo = drawn.Bytes(Kind::Texture) - unused.Bytes(Kind::Texture);
    EXPECT_GE(letGo, kPictureBytes) << "the picture";
    EXPECT_LT(letGo, kPictureBytes + kTargetSide * kTargetSide * 4) << "not the replay's target";
    EXPECT_EQ(unused.Live(Kind::VertexArray), drawn.Live(Kind::VertexArray) - 1) << "the square's mesh";

    // Sent again, they draw as a picture and a mesh that are sent for the first time.
    square->SetEnabled(true);
    const Image returned = Global<Graphics>().Screenshot();
    EXPECT_EQ(CountGlObjects().live, drawn.live);
    square->SetSharedMesh(std::make_shared<Mesh>(Square()));
    square->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(checks));
    EXPECT_EQ(returned.pixels, Global<Graphics>().Screenshot().pixels);

    // Drawn in every picture, however seldom pictures are taken, it stays.
    RunFrames(kFramesUnused);
    Global<Graphics>().DrawFrame();
    EXPECT_EQ(CountGlObjects().live, drawn.live);
}

TEST_F(DeviceObjects, APictureMadeOnDemandIsMadeWhenFirstDrawnAndMadeAgainWhenReadOnceTheDeviceHasIt) {
    constexpr int kSide = 16;
    int paintings = 0;
    Image checks(kSide, kSide, kRed);
    checks.SetPixel(3, 5, kBlue);
    const auto picture = std::make_shared<Texture>(kSide, kSide, [&] {
        ++paintings;
        return checks;
    });
    EXPECT_EQ(picture->Width(), kSide);
    EXPECT_EQ(paintings, 0) << "known by its size until it is wanted";

    auto* square = CreateNode("Square")->AddComponent<MeshRenderer>();
    square->SetSharedMesh(std::make_shared<Mesh>(Square()));
    square->SetSharedMaterial(Material::Create("unlit"));
    square->SharedMaterial()->SetMainTexture(picture);
    CreateNode("Camera")->AddComponent<Camera>()->GetNode().SetPosition({0, 0, -10});
    const Image drawn = Global<Graphics>().Screenshot();
    EXPECT_EQ(paintings, 1);

    // The device has it, so the processor has let it go; read, it is made again, and drawn alike.
    EXPECT_EQ(picture->Pixels().pixels, checks.pixels);
    EXPECT_EQ(paintings, 2);
    square->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(checks));
    EXPECT_EQ(Global<Graphics>().Screenshot().pixels, drawn.pixels);
}

TEST_F(DeviceObjects, AskedSoonerTheDeviceLetsGoOnlyOfWhatNothingHasDrawnForAsLongAndItComesBackAlike) {
    constexpr int kFramesUndrawn = 30;
    const auto addSquare = [](const char* name, Color color, float x) {
        auto* square = CreateNode(name)->AddComponent<MeshRenderer>();
        square->SetSharedMesh(std::make_shared<Mesh>(Square()));
        square->SetSharedMaterial(Material::Create("unlit"));
        square->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(Image(4, 4, color)));
        square->GetNode().SetPosition({x, 0, 0});
        return square;
    };
    addSquare("Shown", kRed, -1.0f);
    auto* hidden = addSquare("Hidden", kBlue, 1.0f);
    CreateNode("Camera")->AddComponent<Camera>()->GetNode().SetPosition({0, 0, -10});
    Global<Graphics>().DrawFrame();
    const GlCensus drawn = CountGlObjects();

    hidden->SetEnabled(false);
    RunFrames(kFramesUndrawn + 1);
    Global<Graphics>().DrawFrame();
    Global<Graphics>().LetUnusedCopiesGo(kFramesUndrawn);
    const GlCensus hurried = CountGlObjects();
    EXPECT_EQ(hurried.Live(Kind::Texture), drawn.Live(Kind::Texture) - 1) << "the hidden square's picture";
    EXPECT_EQ(hurried.Live(Kind::VertexArray), drawn.Live(Kind::VertexArray) - 1) << "the hidden square's mesh";

    // Sent again, it draws as a picture and a mesh that are sent for the first time.
    hidden->SetEnabled(true);
    const Image returned = Global<Graphics>().Screenshot();
    EXPECT_EQ(CountGlObjects().live, drawn.live);
    hidden->SetSharedMesh(std::make_shared<Mesh>(Square()));
    hidden->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(Image(4, 4, kBlue)));
    EXPECT_EQ(returned.pixels, Global<Graphics>().Screenshot().pixels);
}

TEST_F(DeviceObjects, AMeshThatCanBeMadeAgainLetsGoOfItsVerticesWhenNothingReadsThemForAFewFramesAndDrawsAlike) {
    constexpr int kFramesUnread = 3;
    constexpr int kFramesUnused = 10 * 60 + 1;
    const auto shaped = [] {
        MeshData data = Square();
        data.name = "Shaped";
        data.blendShapes = {{"Raised", std::vector(4, Vec3(0, 0.25f, 0)), std::vector(4, Vec3(0, 0, 0.5f)), 0}};
        return data;
    };
    int made = 0;
    const auto mesh = std::make_shared<Mesh>(shaped(), [&] {
        ++made;
        return shaped();
    });
    const auto kept = std::make_shared<Mesh>(shaped());
    auto* square = CreateNode("Square")->AddComponent<SkinnedMeshRenderer>();
    square->SetSharedMesh(mesh);
    square->SetSharedMaterial(Material::Create("lit"));
    square->SetBlendShapeWeight("Raised", 100.0f);
    CreateNode("Camera")->AddComponent<Camera>()->GetNode().SetPosition({0, 0, -10});
    // What the mesh draws as, beside a mesh of the same vertices that keeps them, in the same picture.
    const auto drawsAsKept = [&] {
        const Image drawn = Global<Graphics>().Screenshot();
        square->SetSharedMesh(kept);
        const Image keeping = Global<Graphics>().Screenshot();
        square->SetSharedMesh(mesh);
        return drawn.pixels == keeping.pixels;
    };
    Global<Graphics>().DrawFrame();
    EXPECT_FALSE(mesh->ListsLetGo());

    // Drawn in every picture from the device's copy, it is read no more.
    RunFrames(kFramesUnread);
    Global<Graphics>().DrawFrame();
    EXPECT_TRUE(mesh->ListsLetGo());
    EXPECT_FALSE(kept->ListsLetGo()) << "a mesh that cannot be made again";
    EXPECT_TRUE(drawsAsKept());
    EXPECT_EQ(mesh->SubmeshCount(), 1);
    EXPECT_EQ(mesh->BlendShapeCount(), 1);
    EXPECT_EQ(mesh->BlendShapeIndex("Raised"), 0);
    EXPECT_EQ(mesh->BlendShapeName(0), "Raised");
    EXPECT_EQ(made, 0) << "what the renderers read is kept";

    // Not drawn for a while, it keeps its copy on the device and is not made again.
    square->SetEnabled(false);
    RunFrames(kFramesUnread);
    Global<Graphics>().DrawFrame();
    square->SetEnabled(true);
    EXPECT_TRUE(drawsAsKept());
    EXPECT_EQ(made, 0);

    // Gone from the device too, it is made again to be sent again.
    square->SetEnabled(false);
    RunFrames(kFramesUnused);
    Global<Graphics>().DrawFrame();
    square->SetEnabled(true);
    EXPECT_TRUE(drawsAsKept());
    EXPECT_EQ(made, 1);
    const MeshData& again = mesh->Data();
    EXPECT_EQ(again.positions, kept->Data().positions);
    EXPECT_EQ(again.normals, kept->Data().normals);
    EXPECT_EQ(again.uvs, kept->Data().uvs);
    EXPECT_EQ(again.submeshes, kept->Data().submeshes);
    EXPECT_EQ(again.blendShapes.at(0).positions, kept->Data().blendShapes.at(0).positions);
    EXPECT_EQ(again.blendShapes.at(0).normals, kept->Data().blendShapes.at(0).normals);

    // Once changed, it can no longer be made again and keeps its vertices.
    mesh->Edit().positions[0].x = -0.75f;
    RunFrames(kFramesUnread);
    Global<Graphics>().DrawFrame();
    EXPECT_FALSE(mesh->ListsLetGo());
    EXPECT_FLOAT_EQ(mesh->Data().positions[0].x, -0.75f);
    EXPECT_EQ(made, 1);
}

TEST_F(DeviceObjects, SceneBuffersThatNoSceneUsesForTwoSecondsLeaveTheDeviceAndAreMadeAnewDrawingAlike) {
    Light* sun = CreateNode("Sun")->AddComponent<Light>();
    sun->castShadows = true;
    sun->GetNode().SetForward({0, -1, 1});
    auto* square = CreateNode("Square")->AddComponent<MeshRenderer>();
    square->SetSharedMesh(std::make_shared<Mesh>(Square()));
    square->SetSharedMaterial(Material::Create("lit"));
    // Cleared to a colour, as the sky moves with the clock.
    auto* camera = CreateNode("Camera")->AddComponent<Camera>();
    camera->GetNode().SetPosition({0, 0, -10});
    camera->clear = CameraClear::Color;
    // A target of several samples that outlives its camera, as a picture of a menu does.
    auto* studio = CreateNode("Studio")->AddComponent<Camera>();
    studio->GetNode().SetPosition({0, 0, -10});
    studio->clear = CameraClear::Color;
    studio->targetTexture = std::make_shared<RenderTexture>(32, 32, false, 2);
    Global<Graphics>().DrawFrame();
    const Image studioPicture = Global<Graphics>().ReadPixels(*studio->targetTexture);
    studio->SetEnabled(false);
    const Image first = Global<Graphics>().Screenshot();
    const GlCensus drawn = CountGlObjects();
    ASSERT_EQ(drawn.Live(Kind::Renderbuffer), 2) << "colour and depth of several samples";

    // Drawn every second, the scene keeps them.
    for (int second = 0; second < 4; ++second) {
        RunFrames(60);
        Global<Graphics>().DrawFrame();
    }
    EXPECT_EQ(CountGlObjects().Made(Kind::Renderbuffer), drawn.Made(Kind::Renderbuffer));
    EXPECT_EQ(CountGlObjects().Made(Kind::Texture), drawn.Made(Kind::Texture)) << "the shadow map";
    EXPECT_EQ(Global<Graphics>().Screenshot().pixels, first.pixels);

    const std::int64_t mappedWhileDrawn = MappedBytes();
    RunFrames(kFramesToForget);
    const GlCensus idle = CountGlObjects();
    EXPECT_EQ(idle.Live(Kind::Renderbuffer), 0);
    EXPECT_EQ(idle.Bytes(Kind::Renderbuffer), 0);
    EXPECT_LT(idle.Live(Kind::Texture), drawn.Live(Kind::Texture)) << "the shadow map and the scene's picture";
    const std::int64_t letGo = drawn.Bytes(Kind::Texture) - idle.Bytes(Kind::Texture) + drawn.Bytes(Kind::Renderbuffer);
    EXPECT_GT(letGo, 0);
    // Deleted is not enough: the driver must have handed their memory back, not kept it for later drawings.
    if (MappedBytes() > 0) {
        EXPECT_GE(mappedWhileDrawn - MappedBytes(), letGo / 2);
    }
    EXPECT_EQ(Global<Graphics>().ReadPixels(*studio->targetTexture).pixels, studioPicture.pixels)
        << "what was drawn into a texture stays";

    EXPECT_EQ(Global<Graphics>().Screenshot().pixels, first.pixels);
    EXPECT_EQ(CountGlObjects().Live(Kind::Renderbuffer), 2);
    studio->SetEnabled(true);
    Global<Graphics>().DrawFrame();
    EXPECT_EQ(Global<Graphics>().ReadPixels(*studio->targetTexture).pixels, studioPicture.pixels);
}

TEST_F(DeviceObjects, TheMemoryOfADrawnTextureIsHandedBackByTheEndOfTheFrameInWhichItGoes) {
    // Half of it is more than all the other blocks that the process maps here together. The software renderer maps
    // blocks of a quarter megabyte for the drawings handed to it, about 5 MB of them in all, and how many it has made
    // by a given frame depends on how far its threads have got: on a busy machine some still come in the frame in
    // which the texture goes.
    constexpr int kSide = 2048;
    CreateNode("Square")->AddComponent<MeshRenderer>()->SetSharedMesh(std::make_shared<Mesh>(Square()));
    auto* freeze = CreateNode("Freeze")->AddComponent<Camera>();
    freeze->GetNode().SetPosition({0, 0, -10});
    // The first time also lets the driver make what it keeps for its drawings.
    for (int time = 0; time < 2; ++time) {
        // Drawn into once and sampled, as a frozen frame is.
        freeze->targetTexture = std::make_shared<RenderTexture>(kSide, kSide);
        Global<Graphics>().DrawFrame();
        RunFrame();
        const std::int64_t mappedWhileKept = MappedBytes();

        freeze->targetTexture.reset();
        RunFrame();
        if (time == 1 && MappedBytes() > 0) {
            // Other blocks come and go in the same frame, but not so many as to hide it.
            EXPECT_GE(mappedWhileKept - MappedBytes(), std::int64_t{kSide} * kSide * 4 / 2);
        }
        // Frames in which nothing goes: a hand-back left for later would come in them, before the next texture is
        // drawn, and so could not let that texture go along with this one.
        RunFrames(2);
    }
}

TEST_F(DeviceObjects, ShadowsOfAllSurfacesShareAProgramUnlessTheyCutHolesAndShapesAtRestCompileNothingNew) {
    Light* sun = CreateNode("Sun")->AddComponent<Light>();
    sun->castShadows = true;
    sun->GetNode().SetForward({0, -1, 1});
    CreateNode("Camera")->AddComponent<Camera>()->GetNode().SetPosition({0, 0, -10});
    const auto programsFor = [](std::shared_ptr<Material> material, MeshData mesh = Square()) {
        auto* square = CreateNode("Square")->AddComponent<SkinnedMeshRenderer>();
        square->SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
        square->SetSharedMaterial(std::move(material));
        const std::int64_t before = CountGlObjects().Made(Kind::Program);
        Global<Graphics>().DrawFrame();
        return CountGlObjects().Made(Kind::Program) - before;
    };
    const auto lit = [](std::string_view keyword = {}) {
        auto material = Material::Create("lit");
        material->SetKeyword(keyword, !keyword.empty());
        return material;
    };
    EXPECT_GE(programsFor(lit()), 2) << "the surface and its shadow";

    auto textured = lit("_EMISSION");
    textured->SetMainTexture(std::make_shared<Texture>(Image(4, 4, kWhite)));
    EXPECT_EQ(programsFor(textured), 1) << "only the surface differs";
    EXPECT_EQ(programsFor(lit("ALPHA_CUT")), 2) << "its shadow has holes";
    EXPECT_EQ(programsFor(Material::Create("unlit")), 1) << "the bare shadows of every surface shader share one";

    MeshData shaped = Square();
    shaped.blendShapes = {{"Raised", std::vector(4, Vec3(0, 1, 0)), {}}};
    EXPECT_EQ(programsFor(lit(), shaped), 1) << "a mesh with shapes: its bare shadow's program takes shapes already";
    auto* figure = CreateNode("Figure")->AddComponent<SkinnedMeshRenderer>();
    figure->SetSharedMesh(std::make_shared<Mesh>(shaped));
    figure->SetSharedMaterial(lit());
    for (const float weight : {100.0f, 0.0f, 30.0f}) {
        figure->SetBlendShapeWeight("Raised", weight);
        const std::int64_t before = CountGlObjects().Made(Kind::Program);
        Global<Graphics>().DrawFrame();
        EXPECT_EQ(CountGlObjects().Made(Kind::Program), before) << "at a weight of " << weight;
    }
}

}  // namespace
}  // namespace engine
