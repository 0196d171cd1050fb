#include "engine/assets/assets.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/glb.h"
#include "engine/render/meshes/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

MeshData SkinnedTriangle() {
    MeshData mesh;
    mesh.name = "Sleeve";
    mesh.positions = {{1, 0, 0}, {1, 2, 0}, {3, 0, 1}};
    mesh.uvs = {{0, 0}, {0, 0.75f}, {1, 0}};
    mesh.colors = {kRed, kGreen, kBlue};
    mesh.submeshes = {{0, 1, 2}, {2, 1, 0}};
    mesh.bindPoses = {Mat4(1), ComposeMatrix({1, 2, 3}, FromEuler(10, 20, 30), kOne)};
    mesh.boneNames = {"Shoulder", "Elbow"};
    mesh.boneWeights.assign(3, {{1, 0}, {0.75f, 0.25f}});
    mesh.blendShapes = {{"Heavy", {kRight, kUp, kZero}, {}}, {"Lean", {kUp}, {}, 1}};
    return mesh;
}

TEST_F(ContentTest, AMeshComesBackFromItsFileWithSkinShapesAndSubmeshes) {
    const MeshData written = SkinnedTriangle();
    MeshData other = written;
    other.name = "Other";
    WriteResource("arm.glb", AsText(EncodeGlb(std::array{other, written})));

    const std::shared_ptr<Mesh> mesh = LoadAsset<Mesh>("arm.glb#Sleeve");
    const MeshData& read = mesh->Data();
    EXPECT_EQ(read.name, "Sleeve");
    EXPECT_EQ(read.positions, written.positions);
    EXPECT_EQ(read.uvs, written.uvs);
    EXPECT_EQ(read.colors, written.colors);
    EXPECT_EQ(read.submeshes, written.submeshes);
    EXPECT_EQ(read.bindPoses, written.bindPoses);
    EXPECT_EQ(read.boneNames, written.boneNames);
    EXPECT_EQ(read.boneWeights.at(2).bones, written.boneWeights[2].bones);
    EXPECT_EQ(read.boneWeights.at(2).weights, written.boneWeights[2].weights);
    EXPECT_EQ(read.blendShapes.at(read.BlendShapeIndex("Heavy")).positions, written.blendShapes[0].positions);
    // A shape that moves only some vertices is written as moving the others by nothing.
    EXPECT_EQ(read.blendShapes.at(read.BlendShapeIndex("Lean")).positions, (std::vector{kZero, kUp, kZero}));
}

TEST(Glb, AFileWhoseListsOverrunItsBufferIsRefused) {
    std::string file(AsText(EncodeGlb(std::array{SkinnedTriangle()})));
    EXPECT_THROW(DecodeGlb(AsBytes(file).first(file.size() / 2)), std::runtime_error);

    const std::string_view bindPoseCount = "\"count\":2";
    file.replace(file.find(bindPoseCount), bindPoseCount.size(), "\"count\":9");
    EXPECT_THROW(DecodeGlb(AsBytes(file)), std::runtime_error);
}

TEST_F(ContentTest, AMaterialTakesItsShadersDefaultsAndRefusesAPropertyThatItLacks) {
    WriteResource("shaders/paint.shader",
                  "@blend Alpha\n@float _Wear 0.5\n@color _Color 1 1 1 1\n@texture _MainTex white");
    WriteResource("dirt.png", AsText(Image(4, 2, kRed).EncodePng()));
    WriteResource("good.json", R"({"type": "Material", "shader": "paint", "_Color": "#00FF00", "queue": 2600,
                                   "_MainTex": {"texture": "dirt.png", "scale": [2, 3]}, "keywords": ["ALPHA_CUT"]})");
    WriteResource("bad.json", R"({"type": "Material", "shader": "paint", "_Colour": "#00FF00"})");

    const std::shared_ptr<Material> material = LoadAsset<Material>("good.json");
    EXPECT_EQ(material->GetFloat("_Wear"), 0.5f);
    EXPECT_EQ(material->MainColor(), kGreen);
    EXPECT_EQ(material->MainTexture()->Width(), 4);
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vec2(2, 3));
    EXPECT_TRUE(material->IsKeywordEnabled("ALPHA_CUT"));
    EXPECT_EQ(material->State(), (DrawState{.blend = BlendMode::Alpha, .depthWrite = false, .queue = 2600}));
    EXPECT_THROW(LoadAsset<Material>("bad.json"), ContentError);
}

}  // namespace
}  // namespace engine
