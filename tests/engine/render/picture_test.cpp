/*
 * Draws small scenes off screen and compares single pixels, draw counts and counts of GPU objects
 * with what the scene should give. The fixture opens the graphics at a fixed size and holds one
 * camera; a test adds squares, calls Shoot to take a picture, and then looks up world positions in
 * that picture with At. Pixels read after a change to the scene are stale until the next Shoot.
 * Tests about sharing take a census before and after adding something, since equal pictures alone
 * would not show that buffers or programs were reused. Cameras with textures of their own are kept
 * apart by layers, so that one camera's subject does not turn up in another's picture.
 */
#include <algorithm>
#include <ranges>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effect.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_error.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

::testing::AssertionResult Shows(Color actual, Color wanted) {
    constexpr float kTolerance = 0.12f;
    if (Distance(Vec3(actual.ToVec4()), Vec3(wanted.ToVec4())) < kTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.ToHex() << " is not " << wanted.ToHex();
}

/// A camera ten metres before the origin looks along +z at a black background.
class Picturing : public EngineTest {
protected:
    Picturing() {
        // Pixel positions written out in the tests count on this size. Ten metres from the camera
        // a metre covers about 15.6 pixels, so the picture shows roughly 5.8 metres above and
        // below its middle.
        Global<Screen>().ReportSize(320, 180);
        Global<Graphics>().Open(GraphicsMode::OffScreen);
        _camera = AddCamera();
    }

    static Camera* AddCamera() {
        Camera* camera = CreateNode("Camera")->AddComponent<Camera>();
        camera->GetNode().SetPosition({0, 0, -10});
        camera->clear = CameraClear::Color;
        return camera;
    }

    /// A square of one metre that faces the camera.
    static MeshData Square() {
        // The corners run bottom left, top left, top right, bottom right as the camera sees them,
        // so both triangles are clockwise from its side. Turning the order round would show the
        // camera the back, which is not drawn.
        MeshData square;
        square.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        square.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        square.submeshes = {{0, 1, 2, 0, 2, 3}};
        // Comes last because the normals follow from the positions and triangles set above.
        square.RecalculateNormals();
        return square;
    }

    // The keyword is on for the unlit shader alone. Tests that draw with the other shaders
    // therefore compare against loose limits where light changes the colour.
    static std::shared_ptr<Material> Plain(Color color, std::string_view shader = "unlit") {
        auto material = Material::Create(shader);
        material->SetMainColor(color);
        material->SetKeyword("EXACT_COLOR", shader == "unlit");
        return material;
    }

    // All squares share one mesh and are sized by their node's scale. For a skinned renderer this
    // mesh is a placeholder without bones: the callers put their own mesh with bind poses in its
    // place before the first picture.
    template <class T = MeshRenderer>
    T* AddSquare(Vec3 position, std::shared_ptr<Material> material, float size = 1) {
        T* renderer = CreateNode("Square")->AddComponent<T>();
        renderer->GetNode().SetLocalPose(position, kNoRotation, Vec3(size));
        renderer->SetSharedMesh(_square);
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Replaces the picture that At reads, so At must not be called before the first Shoot.
    void Shoot() { _picture = Global<Graphics>().Screenshot(); }

    // Projects with the fixture's camera as it stands now, so the camera must not move between
    // Shoot and At. Screen points count from the bottom and image rows from the top: a point four
    // metres up has y 152, which is row 180 - 1 - 152 = 27.
    Color At(Vec3 position) const {
        const Vec3 pixel = _camera->WorldToScreenPoint(position);
        return _picture.Pixel(FloorToInt(pixel.x), _picture.height - 1 - FloorToInt(pixel.y));
    }

    Ref<Camera> _camera;
    std::shared_ptr<Mesh> _square = std::make_shared<Mesh>(Square());
    Image _picture;
};

// Four squares, four metres from the middle, test the axes and which side is drawn. The one turned
// by 180 degrees shows its back and must be missing. The one scaled by -1 has its winding reversed
// by the mirror, and has to be drawn all the same.
TEST_F(Picturing, PlusXIsRightPlusYIsUpAndOnlyFrontsAreDrawn) {
    AddSquare({4, 0, 0}, Plain(kRed));
    AddSquare({0, 4, 0}, Plain(kGreen));
    AddSquare({-4, 0, 0}, Plain(kBlue))->GetNode().Rotate({0, 180, 0});
    AddSquare({0, -4, 0}, Plain(kCyan))->GetNode().SetLocalScale({-1, 1, 1});
    Shoot();

    // These two pixels are written out instead of looked up with At, which would hide a picture
    // and a projection that are both flipped. Four metres are about 62 pixels: 160 + 62 = 222 to
    // the right, 90 - 62 = 28 upwards.
    EXPECT_TRUE(Shows(_picture.Pixel(222, 90), kRed));
    EXPECT_TRUE(Shows(_picture.Pixel(160, 28), kGreen));
    EXPECT_TRUE(Shows(At({-4, 0, 0}), kBlack));
    EXPECT_TRUE(Shows(At({0, -4, 0}), kCyan)) << "a mirrored object keeps its front";
}

// The red square has to end up where its bone and blend shape put it, and its shadow has to
// follow. The light falls one metre for each metre it goes back, so from (3, 2, 0) the shadow
// reaches the wall at (3, 0, 2).
TEST_F(Picturing, BonesAndBlendShapesMoveALitMeshAndItsShadow) {
    Light* sun = CreateNode("Sun")->AddComponent<Light>();
    sun->castShadows = true;
    sun->GetNode().SetForward({0, -1, 1});
    AddSquare({0, 0, 2}, Plain(kWhite, "lit"), 30);

    MeshData data = Square();
    data.bindPoses = {Mat4(1), Mat4(1)};
    // No node is called Unused. The bone and the shape that matter stand second in their lists, so
    // a mix-up of indices would leave the square in the wrong place.
    data.boneNames = {"Unused", "Arm"};
    data.boneWeights.assign(4, {.bones = {1}});
    data.blendShapes = {{"Unused", std::vector(4, kDown), {}}, {"Raised", std::vector(4, Vec3(0, 4, 0)), {}}};
    // Its node is far out of sight: only the bones count.
    auto* figure = AddSquare<SkinnedMeshRenderer>({500, 0, 0}, Plain(kRed, "figure"));
    figure->SetSharedMesh(std::make_shared<Mesh>(data));
    figure->SetRootBone(&figure->GetNode());
    CreateNode("Arm", &figure->GetNode())->SetPosition({3, 0, 0});
    // Weights are percentages: half of the shape's four metres lifts the square from y = 0 to y =
    // 2.
    figure->SetBlendShapeWeight("Raised", 50);
    Shoot();

    EXPECT_TRUE(figure->IsVisible());
    EXPECT_GT(At({3, 2, 0}).r, 0.8f);
    EXPECT_LT(At({3, 2, 0}).g, 0.3f);
    const float lit = At({-3, 0, 2}).g;
    // A shadow drawn without the blend shape would fall at y = -2 and leave this point as bright
    // as the one on the left.
    const float shaded = At({3, 0, 2}).g;
    EXPECT_GT(lit, 0.85f);
    EXPECT_LT(shaded, lit - 0.2f);
    EXPECT_GT(shaded, 0.4f) << "the ambient light reaches into shadows";
}

// Two figures share one mesh but differ in bones and weights, so neither may be drawn with the
// other's data, nor with data of the picture before.
TEST_F(Picturing, FiguresDrawnPictureAfterPictureEachTakeTheirOwnBonesAndShapesOfThatPicture) {
    MeshData data = Square();
    data.bindPoses = {Mat4(1), Mat4(1)};
    data.boneNames = {"Unused", "Arm"};
    data.boneWeights.assign(4, {.bones = {1}});
    data.blendShapes = {{"Lowered", std::vector(4, kDown), {}}, {"Raised", std::vector(4, Vec3(0, 4, 0)), {}}};
    const auto mesh = std::make_shared<Mesh>(data);
    std::vector<SkinnedMeshRenderer*> figures;
    for (const auto& [x, color] : {std::pair(-3.0f, kRed), {3.0f, kGreen}}) {
        auto* figure = AddSquare<SkinnedMeshRenderer>({500, 0, 0}, Plain(color));
        figure->SetSharedMesh(mesh);
        figure->SetRootBone(&figure->GetNode());
        CreateNode("Arm", &figure->GetNode())->SetPosition({x, 0, 0});
        figures.push_back(figure);
    }
    // Each picture raises one figure by two metres, and lowers the other by one.
    for (const int raised : {0, 1, 0}) {
        SCOPED_TRACE(raised);
        figures[raised]->SetBlendShapeWeight("Raised", 50);
        figures[raised]->SetBlendShapeWeight("Lowered", 0);
        // With two figures, 1 - raised is the index of the other one.
        figures[1 - raised]->SetBlendShapeWeight("Raised", 0);
        figures[1 - raised]->SetBlendShapeWeight("Lowered", 100);
        Shoot();
        const float raisedX = raised == 0 ? -3.0f : 3.0f;
        const Color raisedColor = raised == 0 ? kRed : kGreen;
        EXPECT_TRUE(Shows(At({raisedX, 2, 0}), raisedColor));
        // The raised square covers y from 1.5 to 2.5, so its resting place must be empty. Anything
        // here would be a figure drawn with weights from another picture.
        EXPECT_TRUE(Shows(At({raisedX, 0, 0}), kBlack));
        EXPECT_TRUE(Shows(At({-raisedX, -1, 0}), raised == 0 ? kGreen : kRed));
        EXPECT_TRUE(Shows(At({-raisedX, 2, 0}), kBlack));
    }
}

// A blend shape may hold offsets for a run of vertices instead of the whole mesh. The last number
// in its list is the vertex at which that run begins.
TEST_F(Picturing, ABlendShapeThatCoversOnlySomeVerticesMovesThoseAlone) {
    MeshData data = Square();
    data.bindPoses = {Mat4(1)};
    data.boneNames = {"Hips"};
    data.boneWeights.assign(4, {.bones = {0}});
    // The right edge, vertices 2 and 3, rises by two metres; the left stays.
    data.blendShapes = {{"Raised", {Vec3(0, 2, 0), Vec3(0, 2, 0)}, {}, 2}};
    auto* figure = AddSquare<SkinnedMeshRenderer>(kZero, Plain(kRed));
    figure->SetSharedMesh(std::make_shared<Mesh>(data));
    figure->SetRootBone(&figure->GetNode());
    CreateNode("Hips", &figure->GetNode());
    figure->SetBlendShapeWeight("Raised", 100);
    Shoot();

    // The square becomes a slanted strip. At x = 0.4 it is lifted by 0.9 * 2 = 1.8 and covers 1.3
    // to 2.3; at x = -0.4 it is lifted by 0.2 and covers -0.3 to 0.7. Offsets applied from vertex
    // 0 would raise the left edge instead.
    EXPECT_TRUE(Shows(At({0.4f, 2.2f, 0}), kRed));
    EXPECT_TRUE(Shows(At({-0.4f, 0, 0}), kRed));
    EXPECT_TRUE(Shows(At({-0.4f, 2.2f, 0}), kBlack));
    EXPECT_TRUE(Shows(At({0.4f, 0, 0}), kBlack));
}

TEST_F(Picturing, MeshesOfJustFewerAndOfMoreVerticesThanSixteenBitsNumberDrawTheirLastOnes) {
    // With the four corners the highest index is 65534, 65535 and 70003: one below the largest
    // sixteen-bit number, that number itself, and one well past it. Cut to sixteen bits, 70003
    // would become 4467, which is an unused vertex.
    for (const int unused : {65531, 65532, 70000}) {
        SCOPED_TRACE(unused);
        // Only the last four vertices, past the unused ones, make the square.
        MeshData data = Square();
        // The positions, texture coordinates and normals must grow by the same count, as one index
        // reads all three. The added vertices lie on a single point far below the view.
        data.positions.insert(data.positions.begin(), unused, Vec3(0, -50, 0));
        data.uvs.insert(data.uvs.begin(), unused, Vec2(0));
        data.normals.insert(data.normals.begin(), unused, kUp);
        for (std::uint32_t& index : data.submeshes[0]) {
            index += static_cast<std::uint32_t>(unused);
        }
        auto* square = AddSquare(kZero, Plain(kGreen));
        square->SetSharedMesh(std::make_shared<Mesh>(data));
        Shoot();
        EXPECT_TRUE(Shows(At({0.3f, 0.3f, 0}), kGreen));
        EXPECT_TRUE(Shows(At({-0.3f, -0.3f, 0}), kGreen));
        // Taken away at once, or the square of this round would still cover the same pixels in the
        // next and hide a failure there.
        DestroyNow(&square->GetNode());
    }
}

// The first picture builds what a figure and a textured card need. The second adds other bone
// counts and a card without a texture, and must not make a further program. The pixels then prove
// that sharing does not mix up bones or textures.
TEST_F(Picturing, FiguresOfEveryCountOfBonesAndMaterialsWithOrWithoutTexturesShareAProgramYetDrawAsTheirOwn) {
    Light* sun = CreateNode("Sun")->AddComponent<Light>();
    sun->castShadows = true;
    sun->GetNode().SetForward({0, 0, 1});
    // Each vertex hangs half from the left bone and half from the right: with one bone it follows the left alone.
    MeshData data = Square();
    data.bindPoses = {Mat4(1), Mat4(1)};
    data.boneNames = {"Left", "Right"};
    data.boneWeights.assign(4, {.bones = {0, 1}, .weights = {0.5f, 0.5f, 0.0f, 0.0f}});
    // The bones hang at x = -7 and x = -3. With two or four bones the halves average to x = -5,
    // and with one bone the square sits at -7, so its place tells which quality was used.
    const auto addFigure = [&](float height, SkinQuality quality) {
        auto* figure = AddSquare<SkinnedMeshRenderer>({500, 0, 0}, Plain(kRed, "figure"));
        figure->SetSharedMesh(std::make_shared<Mesh>(data));
        figure->SetRootBone(&figure->GetNode());
        figure->SetQuality(quality);
        CreateNode("Left", &figure->GetNode())->SetPosition({-7, height, 0});
        CreateNode("Right", &figure->GetNode())->SetPosition({-3, height, 0});
    };
    const auto addCard = [&](float height, float distance, bool textured) {
        auto card = Plain(kWhite, "sprite");
        if (textured) {
            card->SetMainTexture(std::make_shared<Texture>(Image(4, 4, kGreen)));
        }
        AddSquare({5, height, distance}, card);
    };
    addFigure(3, SkinQuality::Bone4);
    addCard(3, 0, true);
    Shoot();
    // Taken after the first picture, because programs are made while drawing.
    const std::int64_t programs = CountGlObjects().Made(GlObject::Kind::Program);

    addFigure(0, SkinQuality::Bone1);
    addFigure(-3, SkinQuality::Bone2);
    // Drawn nearest first: the farther card follows one without a texture.
    addCard(0, 1, false);
    addCard(-3, 2, true);
    Shoot();
    EXPECT_EQ(CountGlObjects().Made(GlObject::Kind::Program), programs);
    EXPECT_GT(At({-5, 3, 0}).r, 0.5f);
    // The place where the figure with four bones would be if it followed the left bone alone.
    EXPECT_TRUE(Shows(At({-7, 3, 0}), kBlack));
    EXPECT_GT(At({-7, 0, 0}).r, 0.5f) << "one bone a vertex";
    EXPECT_TRUE(Shows(At({-5, 0, 0}), kBlack));
    EXPECT_GT(At({-5, -3, 0}).r, 0.5f) << "two bones a vertex";
    EXPECT_TRUE(Shows(At({5, 3, 0}), kGreen));
    // White shows that the card without a texture did not take over the green one of the card
    // drawn before it.
    EXPECT_TRUE(Shows(At({5, 0, 1}), kWhite));
    EXPECT_TRUE(Shows(At({5, -3, 2}), kGreen));
}

// A skinned figure is drawn first, so that its program exists. Squares of the same shader but
// without bones must then use that program, stand at their nodes, keep their front when mirrored
// and cast a shadow.
TEST_F(Picturing, AMeshWithoutBonesOfAFiguresShaderSharesTheProgramOfItsSkinnedMeshesAndDrawsWhereItsNodeIs) {
    Light* sun = CreateNode("Sun")->AddComponent<Light>();
    sun->castShadows = true;
    sun->GetNode().SetForward({0, -1, 1});
    AddSquare({0, 0, 2}, Plain(kWhite, "lit"), 30);
    MeshData data = Square();
    data.bindPoses = {Mat4(1)};
    data.boneNames = {"Hips"};
    data.boneWeights.assign(4, {.bones = {0}});
    auto* figure = AddSquare<SkinnedMeshRenderer>({500, 0, 0}, Plain(kRed, "figure"));
    figure->SetSharedMesh(std::make_shared<Mesh>(data));
    figure->SetRootBone(&figure->GetNode());
    // The figure's node is at x = 500, so the figure is seen at -3 through this bone only. The
    // plain squares added later have no bone and must take their place from their node.
    CreateNode("Hips", &figure->GetNode())->SetPosition({-3, 0, 0});
    Shoot();
    const std::int64_t programs = CountGlObjects().Made(GlObject::Kind::Program);

    // Its shadow falls two metres lower on the wall, which stands two metres behind it.
    AddSquare({3, 0, 0}, Plain(kGreen, "figure"));
    AddSquare({3, 3, 0}, Plain(kBlue, "figure"))->GetNode().SetLocalScale({-1, 1, 1});
    Shoot();
    EXPECT_EQ(CountGlObjects().Made(GlObject::Kind::Program), programs);
    EXPECT_GT(At({-3, 0, 0}).r, 0.5f);
    EXPECT_GT(At({3, 0, 0}).g, 0.5f);
    EXPECT_LT(At({3, 0, 0}).r, 0.3f);
    EXPECT_GT(At({3, 3, 0}).b, 0.5f) << "a mirrored one keeps its front";
    // The light drops two metres over the two metres to the wall, so the shadow of the square at
    // (3, 0, 0) lies at (3, -2, 2). It is compared with a lit point of the wall at the same
    // height.
    EXPECT_LT(At({3, -2, 2}).g, At({0, -2, 2}).g - 0.2f);
}

// The offset is applied in drawing and leaves the nodes alone. The plain square is seen at 2 - 4 =
// -2, the figure at 0 + 3 = 3, while the positions of the square's node and of the arm read as
// they were set.
TEST_F(Picturing, ADrawOffsetMovesOnlyThePictureOfAMeshOrAFigure) {
    auto* plain = AddSquare({-3, 2, 0}, Plain(kGreen));
    plain->SetDrawOffset({0, -4, 0});
    MeshData data = Square();
    data.bindPoses = {Mat4(1)};
    data.boneNames = {"Arm"};
    data.boneWeights.assign(4, {.bones = {0}});
    auto* figure = AddSquare<SkinnedMeshRenderer>({500, 0, 0}, Plain(kRed, "figure"));
    figure->SetSharedMesh(std::make_shared<Mesh>(data));
    figure->SetRootBone(&figure->GetNode());
    Node* arm = CreateNode("Arm", &figure->GetNode());
    arm->SetPosition({3, 0, 0});
    figure->SetDrawOffset({0, 3, 0});
    Shoot();

    EXPECT_TRUE(Shows(At({-3, -2, 0}), kGreen));
    EXPECT_TRUE(Shows(At({-3, 2, 0}), kBlack));
    EXPECT_GT(At({3, 3, 0}).r, 0.5f);
    EXPECT_TRUE(Shows(At({3, 0, 0}), kBlack));
    // The figure counts as visible although its node is far out of view and its picture is moved.
    EXPECT_TRUE(figure->IsVisible());
    EXPECT_EQ(plain->GetNode().Position(), Vec3(-3, 2, 0));
    EXPECT_EQ(arm->Position(), Vec3(3, 0, 0));

    // Without it, both are drawn where they are.
    plain->SetDrawOffset(Vec3(0.0f));
    figure->SetDrawOffset(Vec3(0.0f));
    Shoot();
    EXPECT_TRUE(Shows(At({-3, 2, 0}), kGreen));
    EXPECT_GT(At({3, 0, 0}).r, 0.5f);
}

// A second camera draws into a texture which the fixture's camera then shows on a large white
// square. The texture must hold its picture after the camera that filled it is switched off.
TEST_F(Picturing, ATargetTextureKeepsItsPictureAndCanBeCopiedBetweenSlices) {
    Camera* studio = AddCamera();
    studio->layerMask = 1u << 5;
    studio->backgroundColor = kBlue;
    studio->targetTexture = std::make_shared<RenderTexture>(64, 64, true, 2);
    Node& subject = AddSquare({0, 3, 0}, Plain(kYellow), 5)->GetNode();
    subject.SetLayer(5);
    // The fixture's camera sees layer 0 alone. Yellow in its picture can therefore come only
    // through the texture, not from the subject itself.
    _camera->layerMask = 1u;
    AddSquare(kZero, Plain(kWhite), 8)->SharedMaterial()->SetMainTexture(studio->targetTexture);

    RunFrames(1);
    // The texture is filled in the frame before. From here on nothing draws into it, so the next
    // picture shows what it kept.
    studio->SetEnabled(false);
    subject.SetActive(false);
    Shoot();
    // The subject covers y from 0.5 to 5.5 in the studio, which is the upper half of the texture.
    // Yellow above and blue below show that the texture is not upside down.
    EXPECT_TRUE(Shows(At({0, 2, 0}), kYellow));
    EXPECT_TRUE(Shows(At({0, -2, 0}), kBlue));

    Graphics& graphics = Global<Graphics>();
    TextureArray array(32, 32, 3);
    graphics.CopyToSlice(*studio->targetTexture, array, 2);
    // Copies within one array, from slice 2 to slice 0. Slice 1 is not written and must stay
    // clear, and slice 3 is one past the end of the three.
    graphics.CopySlice(array, 2, array, 0);
    EXPECT_TRUE(Shows(graphics.ReadPixels(array, 0).Pixel(16, 8), kYellow));
    EXPECT_EQ(graphics.ReadPixels(array, 1).Pixel(16, 8), kClear);
    EXPECT_THROW(graphics.CopySlice(array, 0, array, 3), std::out_of_range);
}

// Scenes with several samples are drawn in turn through the same renderbuffers. A scene that fits
// must not add to their number or size, and must not leave traces in another's picture.
TEST_F(Picturing, ScenesOfSeveralSamplesShareBuffersAsLargeAsTheLargestYetEachKeepsItsOwnPicture) {
    const auto addStudio = [&](int width, int height, Color background, Color subject, int layer) {
        Camera* studio = AddCamera();
        studio->layerMask = 1u << layer;
        studio->backgroundColor = background;
        // The last argument is the number of samples a pixel.
        studio->targetTexture = std::make_shared<RenderTexture>(width, height, false, 2);
        AddSquare({0, 0, 0}, Plain(subject), 5)->GetNode().SetLayer(layer);
        return studio->targetTexture;
    };
    _camera->layerMask = 1u;
    const auto large = addStudio(64, 48, kBlue, kYellow, 5);
    RunFrames(2);
    const GlCensus alone = CountGlObjects();

    // 32 by 40 fits within 64 by 48 both ways, so count and bytes must stay as they were.
    const auto small = addStudio(32, 40, kRed, kGreen, 6);
    RunFrames(2);
    const GlCensus both = CountGlObjects();
    EXPECT_EQ(both.Live(GlObject::Kind::Renderbuffer), alone.Live(GlObject::Kind::Renderbuffer));
    EXPECT_EQ(both.Bytes(GlObject::Kind::Renderbuffer), alone.Bytes(GlObject::Kind::Renderbuffer));
    Graphics& graphics = Global<Graphics>();
    const Image largePicture = graphics.ReadPixels(*large);
    const Image smallPicture = graphics.ReadPixels(*small);
    EXPECT_TRUE(Shows(largePicture.Pixel(32, 24), kYellow));
    EXPECT_TRUE(Shows(largePicture.Pixel(1, 1), kBlue));
    EXPECT_TRUE(Shows(smallPicture.Pixel(16, 20), kGreen));
    EXPECT_TRUE(Shows(smallPicture.Pixel(1, 1), kRed));
    // The far corner of the small picture lies well inside the buffer of the large one, where the
    // large scene has been drawn.
    EXPECT_TRUE(Shows(smallPicture.Pixel(31, 39), kRed)) << "nothing of the larger scene reaches the smaller";

    // A wider one grows the buffers that all of them hold, in the same picture.
    const auto wide = addStudio(96, 32, kGreen, kWhite, 7);
    RunFrames(1);
    EXPECT_EQ(CountGlObjects().Live(GlObject::Kind::Renderbuffer), alone.Live(GlObject::Kind::Renderbuffer));
    EXPECT_TRUE(Shows(graphics.ReadPixels(*wide).Pixel(95, 16), kGreen));
    EXPECT_TRUE(Shows(graphics.ReadPixels(*large).Pixel(32, 24), kYellow));
}

// Both ways to a PNG must agree byte for byte, not merely in the pixels they decode to.
TEST_F(Picturing, AScreenshotEncodedAsItIsReadIsThePngOfTheScreenshot) {
    AddSquare({0, 0, 0}, Plain(kRed), 3);
    AddSquare({2, 1, 0}, Plain(kGreen, "lit"), 2);
    Graphics& graphics = Global<Graphics>();
    const std::vector<std::uint8_t> whole = graphics.Screenshot().EncodePng();
    EXPECT_EQ(graphics.ScreenshotPng(), whole);
    EXPECT_EQ(Image::Decode(whole).Pixel(160, 90).a, 1.0f) << "opaque, whatever the alpha drawn";
}

TEST_F(Picturing, ASceneOfOneSampleGetsItsDepthBufferOnlyOnceSomethingInItWritesDepth) {
    Graphics& graphics = Global<Graphics>();
    _camera->layerMask = 1u;
    // Draws the fixture's camera once before counting, so that buffers it needs are not put down
    // to the studio.
    graphics.DrawFrame();
    const int before = CountGlObjects().Live(GlObject::Kind::Renderbuffer);

    Camera* studio = AddCamera();
    studio->layerMask = 1u << 5;
    studio->backgroundColor = kBlue;
    studio->targetTexture = std::make_shared<RenderTexture>(48, 48, false, 1);
    const std::shared_ptr<Material> far = Plain(kGreen);
    // Without depth writes the green square needs no depth buffer, even though it is the whole
    // content of the studio's scene.
    far->State().depthWrite = false;
    AddSquare({0, 0, 1}, far, 4)->GetNode().SetLayer(5);
    graphics.DrawFrame();
    EXPECT_EQ(CountGlObjects().Live(GlObject::Kind::Renderbuffer), before) << "nothing in it writes depth";
    EXPECT_TRUE(Shows(graphics.ReadPixels(*studio->targetTexture).Pixel(24, 24), kGreen));

    // Given one in the middle of a scene, it keeps what is nearer: the red square, drawn first, before the green.
    AddSquare({0, 0, -1}, Plain(kRed), 1)->GetNode().SetLayer(5);
    far->State().depthWrite = true;
    graphics.DrawFrame();
    EXPECT_EQ(CountGlObjects().Live(GlObject::Kind::Renderbuffer), before + 1);
    const Image picture = graphics.ReadPixels(*studio->targetTexture);
    EXPECT_TRUE(Shows(picture.Pixel(24, 24), kRed));
    // Five rows above the middle. The red square is 9 metres away and reaches a little over 2 rows
    // from the middle; the green one is 11 metres away and reaches more than 7, so it shows here.
    EXPECT_TRUE(Shows(picture.Pixel(24, 19), kGreen));
    EXPECT_TRUE(Shows(picture.Pixel(1, 1), kBlue));
}

TEST_F(Picturing, ScenesAskingFewerSamplesThanTheDeviceKeepsShareTheBuffersOfTheCountKeptAndDrawAsThoseScenes) {
    // The software renderer keeps four samples a pixel when asked for two.
    const auto addStudio = [&](int samples, int layer) {
        Camera* studio = AddCamera();
        studio->layerMask = 1u << layer;
        studio->backgroundColor = kBlue;
        studio->targetTexture = std::make_shared<RenderTexture>(48, 48, false, samples);
        MeshRenderer* square = AddSquare({0, 0, 0}, Plain(kYellow), 5);
        square->GetNode().SetLayer(layer);
        // Turned by 30 degrees so that the edges cut across pixels. Straight edges could fall on
        // pixel borders and show no smoothing.
        square->GetNode().SetRotation(glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1)));
        return studio->targetTexture;
    };
    _camera->layerMask = 1u;
    const auto fourSamples = addStudio(4, 5);
    RunFrames(2);
    const GlCensus alone = CountGlObjects();

    const auto twoSamples = addStudio(2, 6);
    RunFrames(2);
    EXPECT_EQ(CountGlObjects().Live(GlObject::Kind::Renderbuffer), alone.Live(GlObject::Kind::Renderbuffer));
    Graphics& graphics = Global<Graphics>();
    const Image picture = graphics.ReadPixels(*fourSamples);
    // Both are drawn with the same four samples in the end, so the pictures must be equal to the
    // byte.
    EXPECT_EQ(graphics.ReadPixels(*twoSamples).pixels, picture.pixels);
    // The background is full of blue and the yellow square has next to none, so a value in between
    // can come only from a pixel that both of them share.
    const auto isBlend = [](Color color) { return color.b > 0.05f && color.b < 0.95f; };
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, 48), [&](int x) { return isBlend(picture.Pixel(x, 24)); }))
        << "the edges are smoothed by the samples";
}

// A texture takes one byte a texel for opaque grey, two for grey with alpha and four for colours.
// Drawing, copying and later painting must not let this show in the colours.
TEST_F(Picturing, AGreyPictureIsKeptInOneOrTwoChannelsAndDrawnInItsColoursUntilItTakesOthers) {
    _camera->backgroundColor = kBlue;
    const Color grey = Color::FromBytes(102, 102, 102);
    const Color seeThrough = Color::FromBytes(102, 102, 102, 128);
    const auto addCard = [&](Vec3 position, Color color) {
        // Without mipmaps the bytes are those of the 8 by 8 texels alone, which keeps the sum
        // below exact.
        auto texture = std::make_shared<Texture>(Image(8, 8, color), TextureOptions{.mipmaps = false});
        auto card = Plain(kWhite, "sprite");
        card->SetMainTexture(texture);
        AddSquare(position, card, 3);
        return texture;
    };
    // The first picture makes what every picture shares, and the blank textures of a sprite.
    AddSquare({-8, 3, 0}, Plain(kWhite, "sprite"));
    Shoot();
    const GlCensus before = CountGlObjects();
    const auto opaque = addCard({-4, 0, 0}, grey);
    const auto halfClear = addCard({0, 0, 0}, seeThrough);
    addCard({4, 0, 0}, kRed);
    Shoot();
    // 64 texels at 1, 2 and 4 bytes make 448 bytes for the three cards.
    EXPECT_EQ(CountGlObjects().Bytes(GlObject::Kind::Texture) - before.Bytes(GlObject::Kind::Texture),
              8 * 8 * (1 + 2 + 4));
    EXPECT_EQ(At({-4, 0, 0}).ToHex(), grey.ToHex());
    // Alpha 128 of 255 is about a half: grey 102 gives 51, and the blue behind it adds about 127
    // to make 178.
    EXPECT_TRUE(Shows(At({0, 0, 0}), Color::FromBytes(51, 51, 178)));
    EXPECT_EQ(At({4, 0, 0}).ToHex(), kRed.ToHex());

    // A copy takes the colours, not the channels kept.
    Graphics& graphics = Global<Graphics>();
    TextureArray array(8, 8, 1);
    graphics.CopyToSlice(*halfClear, array, 0);
    // Compared with alpha included, since a copy of the two raw channels would put the alpha into
    // green.
    EXPECT_EQ(graphics.ReadPixels(array, 0).Pixel(4, 4).ToHex(true), seeThrough.ToHex(true));

    // A colour painted into it later reaches the device whole.
    Image stripe(8, 4, kGreen);
    // Paints rows 4 to 7, the lower half. Green does not fit into one channel, so the texture has
    // to take all four, and the upper half must keep its grey through that change.
    opaque->SetPixels(0, 4, stripe);
    Shoot();
    EXPECT_TRUE(Shows(At({-4, -1, 0}), kGreen));
    EXPECT_EQ(At({-4, 1, 0}).ToHex(), grey.ToHex());
}

TEST_F(Picturing, APictureMadeByTheProgramKeepsItsPixelsWhenTheDeviceKeepsItsMipmapsInTwoChannels) {
    _camera->backgroundColor = kBlue;
    // Grey and half clear, with one texel quite clear, so that its levels are made and bled here before they are sent.
    Image picture(8, 8, Color::FromBytes(102, 102, 102, 128));
    picture.SetPixel(0, 0, kClear);
    const auto texture = std::make_shared<Texture>(picture);
    auto card = Plain(kWhite, "sprite");
    card->SetMainTexture(texture);
    AddSquare(kZero, card, 3);
    Shoot();
    EXPECT_TRUE(Shows(At(kZero), Color::FromBytes(51, 51, 178)));
    // The bleeding is for the levels sent to the device. The pixels handed back must still hold
    // the clear texel as it was set.
    EXPECT_EQ(texture->Pixels().pixels, picture.pixels);
}

// The pixels asked for after drawing must equal those decoded at first, and paint must not be lost
// by reading the file again.
TEST_F(Picturing, APictureFromAFileIsReadAgainWhenItsPixelsAreAskedForAfterTheDeviceHasIt) {
    const auto leather = LoadAsset<Texture>("ball/leather.png");
    ASSERT_NE(leather, nullptr);
    // Copied before the first picture, so that the comparison does not depend on what the texture
    // keeps once the device has it.
    const Image decoded = leather->Pixels();
    auto ball = Plain(kWhite, "sprite");
    ball->SetMainTexture(leather);
    AddSquare(kZero, ball, 4);
    Shoot();
    EXPECT_EQ(leather->Pixels().pixels, decoded.pixels);

    // Painting into it leaves the file behind: the paint stays.
    leather->SetPixels(0, 0, Image(2, 2, kRed));
    Shoot();
    EXPECT_EQ(leather->Pixels().Pixel(1, 1), kRed);
    // Painting a corner of 2 by 2 leaves the rest as it was in the file, so both the paint and the
    // old pixels must be there.
    EXPECT_EQ(leather->Pixels().Pixel(5, 5), decoded.Pixel(5, 5));
}

// Ten particles are asked for and five are allowed, so five live. At 6 metres a second they rise 3
// metres in 30 frames of a sixtieth of a second.
TEST_F(Picturing, ParticlesFlyHideBehindSolidThingsAndDie) {
    ParticleSystem* dust = CreateNode("Dust")->AddComponent<ParticleSystem>();
    dust->settings = {.maxParticles = 5, .spreadDegrees = 0, .speed = {6, 6}, .size = {3, 3}, .colors = {kGreen}};
    dust->GetNode().SetForward(kUp);
    dust->Emit(10);
    EXPECT_EQ(dust->ParticleCount(), 5);
    RunFrames(30);
    Shoot();
    EXPECT_TRUE(Shows(At({0, 3, 0}), kGreen));
    // At size 3 the particles now cover y from 1.5 to 4.5 and have left the origin.
    EXPECT_TRUE(Shows(At(kZero), kBlack));

    // Stands on the line of sight: from the camera at z = -10 to (0, 3, 0), nine tenths of the way
    // is (0, 2.7, -1).
    AddSquare({0, 2.7f, -1}, Plain(kRed));
    Shoot();
    EXPECT_TRUE(Shows(At({0, 3, 0}), kRed));
    RunFrames(31);
    EXPECT_EQ(dust->ParticleCount(), 0);
}

// Squares that share mesh and material go out in one call. A renderer out of view adds nothing,
// and one that asks for a material of its own leaves the shared call without recolouring the
// others.
TEST_F(Picturing, CopiesShareOneCallUnseenThingsCostNoneAndOwnMaterialsStayPrivate) {
    // With one sample the squares' calls are the whole count. The backdrop test further down keeps
    // the default, and there a camera's copy onto the screen counts as a call too.
    Global<RenderQuality>().samples = 1;
    const auto shared = Plain(kRed);
    MeshRenderer* last = nullptr;
    for (int x = -4; x <= 4; x += 2) {
        last = AddSquare({x, 0, 0}, shared);
    }
    const MeshRenderer* behind = AddSquare({0, 0, -20}, Plain(kBlue));
    Shoot();
    EXPECT_EQ(Global<Graphics>().Stats().calls, 1);
    // Five squares at x = -4, -2, 0, 2 and 4, of two triangles each. The blue one behind the
    // camera is not counted.
    EXPECT_EQ(Global<Graphics>().Stats().triangles, 10);
    EXPECT_FALSE(behind->IsVisible());

    last->OwnMaterial()->SetMainColor(kGreen);
    Shoot();
    EXPECT_EQ(Global<Graphics>().Stats().calls, 2);
    EXPECT_TRUE(Shows(At({2, 0, 0}), kRed));
    EXPECT_TRUE(Shows(At({4, 0, 0}), kGreen));
}

// The flag for all renderers has to go back to false when a picture shows none, not just turn true
// once. Z = -20 lies behind the camera, which looks towards +z from -10.
TEST_F(Picturing, SomeRendererIsVisibleJustWhileTheLastPictureShowedOne) {
    MeshRenderer* square = AddSquare(kZero, Plain(kRed));
    EXPECT_FALSE(Renderer::AnyIsVisible()) << "before the first picture";
    Shoot();
    EXPECT_TRUE(square->IsVisible());
    EXPECT_TRUE(Renderer::AnyIsVisible());

    square->GetNode().SetPosition({0, 0, -20});
    Shoot();
    EXPECT_FALSE(square->IsVisible());
    EXPECT_FALSE(Renderer::AnyIsVisible()) << "a picture that shows nothing";

    square->GetNode().SetPosition(kZero);
    Shoot();
    EXPECT_TRUE(Renderer::AnyIsVisible());
}

TEST_F(Picturing, SolidThingsAroundTheEyeAreDrawnAfterThoseInsideThemTheSmallerFirst) {
    // Squares that face the camera lie at one depth, where the last one drawn shows. These two are flat, but reach
    // round the eye, as the land about a park or the stands round its field do.
    const auto around = std::make_shared<Mesh>(Square());
    // A centre and half sizes: z runs from -3 to 1. Scaled by 8 that is -24 to 8, by 4 it is -12
    // to 4, and both hold the eye at -10. The red square keeps its flat bounds and so does not.
    around->SetLocalBounds({{0, 0, -1}, {0.5f, 0.5f, 2}});
    AddSquare(kZero, Plain(kBlue), 8)->SetSharedMesh(around);
    AddSquare(kZero, Plain(kGreen), 4)->SetSharedMesh(around);
    AddSquare(kZero, Plain(kRed));
    Shoot();
    EXPECT_TRUE(Shows(At(kZero), kBlue)) << "the larger of the two around the eye, though made first, goes last";
}

// The level follows from the share of the screen's height that the group takes. One square metre
// fills about 0.43 of it from 2 metres, 0.087 from 10 and 0.043 from 20, which picks the first
// level, the second and none.
TEST_F(Picturing, ALodGroupDrawsOneLevelByItsHeightOnTheScreen) {
    MeshRenderer* doomed = AddSquare(kZero, Plain(kBlue));
    LodGroup* group = CreateNode("Group")->AddComponent<LodGroup>();
    // A renderer in both levels is drawn with either.
    MeshRenderer* inBoth = AddSquare({0.25f, 0.25f, -0.1f}, Plain(kWhite), 0.2f);
    group->SetLevels(
        {{0.4f, {AddSquare(kZero, Plain(kRed)), doomed, inBoth}}, {0.05f, {inBoth, AddSquare(kZero, Plain(kGreen))}}});
    group->RecalculateBounds();
    // Destroyed after the levels were set, so the group still lists it and has to pass over it
    // when it draws.
    DestroyNow(doomed);

    for (const auto& [distance, color] : {std::pair(2.0f, kRed), {10.0f, kGreen}, {20.0f, kBlack}}) {
        _camera->GetNode().SetPosition({0, 0, -distance});
        Shoot();
        EXPECT_TRUE(Shows(At(kZero), color)) << distance;
        EXPECT_TRUE(Shows(At({0.25f, 0.25f, -0.1f}), color == kBlack ? kBlack : kWhite)) << distance;
    }
    // The camera still stands 20 metres away, where no level was drawn. The forced level has to
    // win over the height.
    group->ForceLevel(0);
    Shoot();
    EXPECT_TRUE(Shows(At(kZero), kRed));
}

// The scene is drawn at half size and darkened towards its corners, and a second camera lays a
// page over it. The page must keep its own colours and take up changes made after it was first
// drawn.
TEST_F(Picturing, AnOverlayLiesOverAScaledAndProcessedSceneAndFollowsItsTexture) {
    Global<RenderQuality>().renderScale = 0.5f;
    _camera->backgroundColor = kWhite;
    _camera->GetNode().AddComponent<PostProcess>()->vignette = 1;
    Camera* overlay = AddCamera();
    overlay->depth = 1;
    overlay->overlay = true;
    // Clears depth but not colour, so the scene stays visible under the page.
    overlay->clear = CameraClear::Depth;

    const auto page = std::make_shared<Texture>(Image(8, 8, kRed), TextureOptions{.mipmaps = false});
    Global<Graphics>().OnCollectBatches.Add(overlay, [&](const Camera& camera, BatchList& batches) {
        // The listener is called for both cameras. Without this check the page would also be drawn
        // into the scene and darkened with it.
        if (&camera == overlay) {
            batches.push_back({.texture = page});
            batches.back().AddQuad({{-2, -2, 0}, {0, 0}}, {{-2, 2, 0}, {0, 1}}, {{2, 2, 0}, {1, 1}},
                                   {{2, -2, 0}, {1, 0}});
        }
    });
    // Puts the red page on the device first, so that the next picture has to send the change and
    // cannot rely on a first upload.
    Shoot();
    page->SetPixels(0, 0, Image(8, 4, kBlue.WithAlpha(0.5f)));
    Shoot();

    // The upper half of the page is half-clear blue, which over white gives (0.5, 0.5, 1). The
    // lower half was not painted and stays red.
    EXPECT_TRUE(Shows(At({0, 1, 0}), {0.5f, 0.5f, 1}));
    EXPECT_TRUE(Shows(At({0, -1, 0}), kRed));
    EXPECT_LT(_picture.Pixel(0, 0).r, 0.4f);
}

// Leaving out a camera that sees nothing saves a call, but is right only where its background
// would be covered entirely. The calls tell whether the backdrop was drawn, and the pixels whether
// that was needed.
TEST_F(Picturing, ACameraThatSeesNothingIsLeftOutOnlyUnderACameraThatReplacesTheWholeScreen) {
    // Like the backdrop that clears the screen while no scene has a camera: the scene's camera hides it, or not.
    Camera* backdrop = AddCamera();
    backdrop->depth = -100;
    // An empty mask: this camera sees no layer and gives nothing but its background.
    backdrop->layerMask = LayerMask();
    backdrop->backgroundColor = kBlue;
    _camera->backgroundColor = kRed;
    struct Case {
        const char* name;
        Rect viewport;
        CameraClear clear;
        Color right;
        // The scene's camera copies its picture onto the screen in one call, the backdrop its own in another.
        int calls;
    };
    const Case cases[] = {
        {"over all of the screen", {0, 0, 1, 1}, CameraClear::Color, kRed, 1},
        {"over its left half", {0, 0, 0.5f, 1}, CameraClear::Color, kBlue, 2},
        {"seen through", {0, 0, 1, 1}, CameraClear::Depth, kBlue, 2},
    };
    for (const Case& scene : cases) {
        _camera->viewport = scene.viewport;
        _camera->clear = scene.clear;
        Shoot();
        // Ten pixels from the right edge, outside the left half. Blue there with half a viewport
        // comes from the backdrop, which must not be skipped.
        EXPECT_TRUE(Shows(_picture.Pixel(_picture.width - 10, _picture.height / 2), scene.right)) << scene.name;
        EXPECT_TRUE(Shows(_picture.Pixel(10, _picture.height / 2), scene.clear == CameraClear::Color ? kRed : kBlue))
            << scene.name;
        EXPECT_EQ(Global<Graphics>().Stats().calls, scene.calls) << scene.name;
    }
}

// Overlay batches of changing number and size follow one another, so that room left from an
// earlier picture could show through as old quads or wrong colours.
TEST_F(Picturing, BatchesOfEverySizeFromPictureToPictureDrawWhatTheyHoldNowAndNothingOfWhatTheyHeldBefore) {
    Camera* overlay = AddCamera();
    overlay->depth = 1;
    overlay->overlay = true;
    overlay->clear = CameraClear::Depth;
    // Quads of a tenth of a metre in a row from `left`, each batch in its colour.
    std::vector<std::pair<Color, int>> shown;
    // White leaves the colours of the vertices as they are, so one texture serves all batches.
    const auto white = std::make_shared<Texture>(Image(1, 1, kWhite), TextureOptions{.mipmaps = false});
    // Reads the list afresh for each picture through the reference, so changing it before Shoot is
    // all that a test step needs.
    Global<Graphics>().OnCollectBatches.Add(overlay, [&](const Camera& camera, BatchList& batches) {
        if (&camera != overlay) {
            return;
        }
        float left = -4.0f;
        for (const auto& [color, quads] : shown) {
            Batch& batch = batches.emplace_back(Batch{.texture = white});
            for (int quad = 0; quad < quads; ++quad, left += 0.1f) {
                const auto corner = [&](float x, float y) { return BatchVertex{{left + x, y, 0}, {0, 0}, color}; };
                batch.AddQuad(corner(0, -1), corner(0, 1), corner(0.1f, 1), corner(0.1f, -1));
            }
        }
    });
    const auto expectShown = [&](std::string_view picture) {
        SCOPED_TRACE(picture);
        Shoot();
        float left = -4.0f;
        for (const auto& [color, quads] : shown) {
            // The middle of the batch. With 70 red quads from -4 it is at -4 + 3.5 = -0.5, and the
            // blue ones after them start at 3.
            EXPECT_TRUE(Shows(At({left + quads * 0.05f, 0, 0}), color));
            left += quads * 0.1f;
        }
        // Just past the last quad, and near the right end that the widest lists come close to.
        // Quads left over from a longer picture would show at one of these.
        EXPECT_TRUE(Shows(At({left + 0.3f, 0, 0}), kBlack));
        EXPECT_TRUE(Shows(At({3.9f, 0, 0}), kBlack));
    };
    shown = {{kRed, 70}, {kBlue, 2}};
    expectShown("first");
    // Far less than the room that the first picture made, a little less, and more.
    shown = {{kGreen, 1}, {kRed, 1}};
    expectShown("smaller");
    shown = {{kBlue, 2}, {kGreen, 2}, {kRed, 3}};
    expectShown("a little smaller, and a batch more");
    shown = {{kRed, 1}};
    expectShown("fewer batches");
    // 76 quads, more than the 72 of the first picture, so the room made then no longer suffices.
    shown = {{kGreen, 72}, {kBlue, 3}, {kRed, 1}};
    expectShown("larger");
}

// Shaders are compiled when something is drawn with them, so a square in view is given to each
// shader file found. A sun with shadows, a point light and bloom bring in the parts that a bare
// scene would not use.
TEST_F(Picturing, EveryShippedShaderCompilesWithShadowsAndExtraLights) {
    CreateNode("Sun")->AddComponent<Light>()->castShadows = true;
    CreateNode("Lamp")->AddComponent<Light>()->kind = LightKind::Point;
    for (const std::string& path : ResourcePaths()) {
        if (path.ends_with(".shader")) {
            AddSquare(kZero, std::make_shared<Material>(LoadAsset<Shader>(path)));
        }
    }
    _camera->GetNode().AddComponent<PostProcess>()->bloomIntensity = 1;
    EXPECT_NO_THROW(Shoot());
}

// The shader tests its keyword as a value in an expression, so both settings can run in one
// program. The setting has to be sent for each material, or one would be drawn with the state of
// the last.
TEST_F(Picturing, MaterialsWithAndWithoutAKeywordThatTheShaderSwitchesShareAProgramAndEachDrawsItsOwn) {
    constexpr std::string_view kText = R"(@switch _RED_ON
#define EXACT_COLOR
#include "surface.glsl"
#ifdef FRAGMENT
void Shade(inout Surface surface) {
    surface.albedo = _RED_ON ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0);
}
#endif
)";
    // The function hands over the text of included files, here looked up in the shaders folder.
    const auto shader = std::make_shared<Shader>("switched", std::string(kText), [](const std::string& include) {
        return LocateFile("shaders/" + include).ReadBytes();
    });
    const auto plain = std::make_shared<Material>(shader);
    AddSquare({-3, 0, 0}, plain);
    Shoot();
    const std::int64_t programs = CountGlObjects().Made(GlObject::Kind::Program);

    const auto red = std::make_shared<Material>(shader);
    red->SetKeyword("_RED_ON", true);
    AddSquare({3, 0, 0}, red);
    AddSquare({0, 3, 2}, std::make_shared<Material>(shader));
    Shoot();
    EXPECT_EQ(CountGlObjects().Made(GlObject::Kind::Program), programs);
    // Compared exactly and not with Shows, as the shader defines EXACT_COLOR itself.
    EXPECT_EQ(At({-3, 0, 0}), kGreen);
    EXPECT_EQ(At({3, 0, 0}), kRed);
    EXPECT_EQ(At({0, 3, 2}), kGreen) << "drawn after the red one";
}

// The error for a shader that fails must carry its name, as the person reading it may have many
// shaders to look through.
TEST_F(Picturing, AShaderThatDoesNotCompileIsNamed) {
    const auto shader = std::make_shared<Shader>("broken", "void main() { nonsense; }", nullptr);
    // Making the shader and the material does not compile anything yet, so these lines stay
    // outside the try. The error is due in Shoot, and a picture without one fails the test.
    AddSquare(kZero, std::make_shared<Material>(shader));
    try {
        Shoot();
        FAIL();
    } catch (const GraphicsError& error) {
        EXPECT_NE(std::string_view(error.what()).find("'broken'"), std::string_view::npos);
    }
}

}  // namespace
}  // namespace engine
