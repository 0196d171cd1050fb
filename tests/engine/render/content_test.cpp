/*
 * Builds small meshes and materials, stores them in the form the engine loads, and checks the
 * values that come back. Meshes go through the engine's own glb encoder, or through a glb
 * assembled by hand where the layout must differ from what that encoder writes; materials go
 * through shader and JSON text. Each success is paired with input that differs in one respect and
 * must throw. The glb tests work on bytes in memory, while the ContentTest cases write a resource
 * first and then load it by name.
 */
#include <fmt/format.h>

#include <limits>

#include "engine/assets/assets.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/glb.h"
#include "engine/render/meshes/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The two submeshes list the same corners in opposite order, so a swapped submesh or a winding
// reversed on one side only shows up. The second bind pose both moves and turns, which an identity
// alone would not exercise. "Lean" gives a position for one vertex out of three.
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
    // The wanted mesh is put second, so taking the first mesh in the file would fail. The two
    // differ in nothing but name, which makes the name check the one that tells them apart.
    WriteResource("arm.glb", AsText(EncodeGlb(std::array{other, written})));

    const std::shared_ptr<Mesh> mesh = LoadAsset<Mesh>("arm.glb#Sleeve");
    const MeshData& read = mesh->Data();
    EXPECT_EQ(read.name, "Sleeve");
    // Exact comparison is fair here: reading mirrors x by negating it, and a second negation gives
    // back the same float.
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
    // The header at the front still states the length of the whole file.
    EXPECT_THROW(DecodeGlb(AsBytes(file).first(file.size() / 2)), std::runtime_error);

    // Two bones give the bind poses a count of 2. Nine matrices of 64 bytes need 576 bytes where
    // 128 were written. The replacement is as long as the original, so the chunk lengths stay
    // right. If the encoder spaced its JSON differently, find would return npos and replace would
    // throw, failing the test.
    const std::string_view bindPoseCount = "\"count\":2";
    file.replace(file.find(bindPoseCount), bindPoseCount.size(), "\"count\":9");
    EXPECT_THROW(DecodeGlb(AsBytes(file)), std::runtime_error);
}

/// A binary glTF file of one document and one buffer, as another program may lay it out.
std::vector<std::uint8_t> GlbOf(std::string document, std::vector<std::uint8_t> buffer) {
    // Each chunk is padded to whole words.
    document.resize((document.size() + 3) / 4 * 4, ' ');
    // Padding changes only this copy: 54 bytes become 56, while the document still says 54.
    buffer.resize((buffer.size() + 3) / 4 * 4, 0);
    // Appends the lowest byte first whatever the machine's order, so 12 becomes 0C 00 00 00.
    const auto word = [](std::vector<std::uint8_t>& bytes, std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    std::vector<std::uint8_t> file;
    word(file, 0x46546C67);
    word(file, 2);
    // Twelve bytes of file header, then eight bytes ahead of each chunk. Both sizes must be taken
    // after the padding above.
    word(file, static_cast<std::uint32_t>(12 + 8 + document.size() + 8 + buffer.size()));
    word(file, static_cast<std::uint32_t>(document.size()));
    word(file, 0x4E4F534A);
    file.insert(file.end(), document.begin(), document.end());
    word(file, static_cast<std::uint32_t>(buffer.size()));
    word(file, 0x004E4942);
    file.insert(file.end(), buffer.begin(), buffer.end());
    return file;
}

// Appends the value's bytes as they lie in memory, so the argument's type sets the width: 12 bytes
// for a Vec3, one for a uint8_t.
template <typename T>
void Put(std::vector<std::uint8_t>& bytes, T value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

// Our own files lay every list end to end in floats; a file may instead interleave its vertices, give colours as
// bytes that stand for fractions, and number its corners with shorts.
TEST(Glb, AFileThatInterleavesItsVerticesAndUsesSmallNumbersReadsAsItsValues) {
    std::vector<std::uint8_t> buffer;
    const std::array<Vec3, 3> positions = {{{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}};
    const std::array<std::array<std::uint8_t, 4>, 3> colors = {{{255, 0, 0, 255}, {0, 51, 0, 255}, {0, 0, 255, 0}}};
    // Each vertex takes 12 bytes of position and 4 of colour, hence the stride of 16, the colour
    // offset of 12 and the 48 bytes in all.
    for (int i = 0; i < 3; ++i) {
        Put(buffer, positions[i]);
        for (const std::uint8_t part : colors[i]) {
            Put(buffer, part);
        }
    }
    // The loop variable's type makes each corner two bytes; as plain ints they would take four and
    // no longer match the 6 bytes declared below.
    for (const std::uint16_t corner : {0, 2, 1}) {
        Put(buffer, corner);
    }
    // Doubled braces are fmt's escape for single ones. The one real placeholder receives 54.
    const std::string document = fmt::format(R"({{"asset": {{"version": "2.0"}}, "buffers": [{{"byteLength": {}}}],
        "bufferViews": [{{"buffer": 0, "byteLength": 48, "byteStride": 16}},
                        {{"buffer": 0, "byteOffset": 48, "byteLength": 6}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}},
                      {{"bufferView": 0, "byteOffset": 12, "componentType": 5121, "normalized": true, "count": 3,
                        "type": "VEC4"}},
                      {{"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}}],
        "meshes": [{{"name": "Pennant", "primitives": [{{"attributes": {{"POSITION": 0, "COLOR_0": 1}},
                                                          "indices": 2}}]}}]}})",
                                             buffer.size());

    const std::vector<MeshData> meshes = DecodeGlb(GlbOf(document, buffer));
    ASSERT_EQ(meshes.size(), 1u);
    const MeshData& mesh = meshes.front();
    EXPECT_EQ(mesh.name, "Pennant");
    // Mirrored into our space.
    EXPECT_EQ(mesh.positions, (std::vector<Vec3>{{-1, 0, 0}, {0, 2, 0}, {0, 0, 3}}));
    // 51 / 255 is 0.2.
    EXPECT_EQ(mesh.colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 0.2f, 0, 1}, {0, 0, 1, 0}}));
    ASSERT_EQ(mesh.submeshes.size(), 1u);
    EXPECT_EQ(mesh.TriangleCount(), 1);

    // The same file with its vertices running past the end of their buffer.
    const std::string overrun =
        std::string(document).replace(document.find("\"byteStride\": 16"), 16, "\"byteStride\": 20");
    // With a stride of 20 the third colour would lie at bytes 52 to 56, beyond the view's 48 and
    // the buffer's 54.
    EXPECT_THROW(DecodeGlb(GlbOf(overrun, buffer)), std::runtime_error);
}

// A file may number its corners with floats. Whole ones in reach are read as they stand; any other has no corner to
// stand for, and the file is refused rather than read as some other corner.
TEST(Glb, CornersNumberedWithFloatsAreReadOnlyWhereTheyAreCornerNumbers) {
    // Three positions fill 36 bytes and three float corners 12 more, matching the fixed 48 in the
    // document.
    const auto decode = [](std::array<float, 3> corners) {
        std::vector<std::uint8_t> buffer;
        for (const Vec3& position : {Vec3(1, 0, 0), Vec3(0, 2, 0), Vec3(0, 0, 3)}) {
            Put(buffer, position);
        }
        for (const float corner : corners) {
            Put(buffer, corner);
        }
        const std::string document = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 48}],
            "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                          {"bufferView": 1, "componentType": 5126, "count": 3, "type": "SCALAR"}],
            "meshes": [{"name": "Flag", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}]})";
        return DecodeGlb(GlbOf(document, buffer));
    };
    const std::vector<MeshData> meshes = decode({0.0f, 2.0f, 1.0f});
    ASSERT_EQ(meshes.size(), 1u);
    // Wound the other way round, as the mesh is mirrored into our space.
    EXPECT_EQ(meshes.front().submeshes, (std::vector<std::vector<std::uint32_t>>{{0, 1, 2}}));

    // 4294967296 is one more than a 32-bit index can hold. NaN compares false with every bound, so
    // a check that only looks for values too small or too large would let it through.
    for (const float corner : {4294967296.0f, 1e30f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(decode({0.0f, corner, 1.0f}), std::runtime_error) << corner;
    }
}

TEST_F(ContentTest, AMaterialTakesItsShadersDefaultsAndRefusesAPropertyThatItLacks) {
    // good.json leaves _Wear out, so the 0.5 read below can come only from this default, whereas
    // _Color is overridden.
    WriteResource("shaders/paint.shader",
                  "@blend Alpha\n@float _Wear 0.5\n@color _Color 1 1 1 1\n@texture _MainTex white");
    WriteResource("dirt.png", AsText(Image(4, 2, kRed).EncodePng()));
    WriteResource("good.json", R"({"type": "Material", "shader": "paint", "_Color": "#00FF00", "queue": 2600,
                                   "_MainTex": {"texture": "dirt.png", "scale": [2, 3]}, "keywords": ["ALPHA_CUT"]})");
    // Only the property's spelling is wrong, so the refusal must come from that.
    WriteResource("bad.json", R"({"type": "Material", "shader": "paint", "_Colour": "#00FF00"})");

    const std::shared_ptr<Material> material = LoadAsset<Material>("good.json");
    EXPECT_EQ(material->GetFloat("_Wear"), 0.5f);
    EXPECT_EQ(material->MainColor(), kGreen);
    EXPECT_EQ(material->MainTexture()->Width(), 4);
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vec2(2, 3));
    EXPECT_TRUE(material->IsKeywordEnabled("ALPHA_CUT"));
    // Blending comes from the shader and the queue from the JSON; neither text mentions depth
    // writing.
    EXPECT_EQ(material->State(), (DrawState{.blend = BlendMode::Alpha, .depthWrite = false, .queue = 2600}));
    EXPECT_THROW(LoadAsset<Material>("bad.json"), ContentError);
}

}  // namespace
}  // namespace engine
