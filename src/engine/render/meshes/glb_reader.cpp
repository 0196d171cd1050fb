/*
 * Turns the bytes of a binary glTF 2 file into the engine's MeshData. DecodeGlb has SplitGlb cut
 * the file into its JSON and binary chunks, ReadModel copy the needed JSON entries into plain
 * structs, and GlbReader build one MeshData a mesh from them. Entries refer to each other by
 * index, with -1 for none; such an index is checked when it is followed, in GltfItem, not when it
 * is read. The model's buffers are views into the caller's bytes, which must stay alive until
 * DecodeGlb returns. Input that is refused ends in an exception, not in a partial result.
 */
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/data/json.h"
#include "engine/core/file.h"
#include "engine/render/meshes/glb.h"
#include "engine/render/meshes/glb_space.h"

namespace engine {
namespace {

// The letters run from the lowest byte up: 0x67 is 'g' and 0x46 is 'F'.
constexpr std::uint32_t kGlbMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kGlbVersion = 2;
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;    // "JSON"
constexpr std::uint32_t kBinaryChunk = 0x004E4942;  // "BIN\0"
// Three words: magic, version and the length of the whole file. A chunk's header is two: the
// length of its content, then its kind.
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kChunkAlignment = 4;

constexpr int kTriangles = 4;
constexpr int kSignedByte = 5120;
constexpr int kUnsignedByte = 5121;
constexpr int kSignedShort = 5122;
constexpr int kUnsignedShort = 5123;
constexpr int kSignedInt = 5124;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;
constexpr int kDouble = 5130;

[[noreturn]] void Refuse(const std::string& reason) {
    throw std::runtime_error("not a binary glTF file: " + reason);
}

// An index left at -1 throws here like one past the end, so callers test an optional reference
// before they look it up.
template <typename T>
const T& GltfItem(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::runtime_error("the glTF file refers to something that it does not hold");
    }
    return list[index];
}

// Numbers may start at any byte of the file, where reading through a cast pointer would be
// undefined; memcpy has no such demand. The caller makes sure that sizeof(T) bytes are there.
template <typename T>
T ReadUnaligned(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// The parts of a glTF document that meshes are read from; everything else in the file is passed over.
struct GltfAccessor {
    // An accessor without a view is refused once ReadAccessor follows this.
    int bufferView = -1;
    std::size_t byteOffset = 0;
    int componentType = 0;
    bool normalized = false;
    std::size_t count = 0;
    /// Numbers an item; 0 for a type that is not known.
    int components = 0;

    /// Bytes from one item to the next; -1 when the file gives no sensible one.
    int ByteStride(int viewStride) const;
};

struct GltfBufferView {
    int buffer = -1;
    std::size_t byteOffset = 0;
    // 0 means that the items lie end to end; ByteStride then works out the step.
    int byteStride = 0;
};

using GltfAttributes = std::map<std::string, int>;

struct GltfPrimitive {
    GltfAttributes attributes;
    // With -1 the vertices are used in the order in which they lie; see ReadIndices.
    int indices = -1;
    int mode = kTriangles;
    std::vector<GltfAttributes> targets;
};

struct GltfMesh {
    std::string name;
    std::vector<GltfPrimitive> primitives;
    /// As the file's extras give them; a name that is no text is empty.
    std::optional<std::vector<std::string>> targetNames;
};

// The node's placement is not kept, so meshes come out in their own space, wherever the scene puts
// them.
struct GltfNode {
    std::string name;
    int mesh = -1;
    int skin = -1;
};

struct GltfSkin {
    // A skin that a mesh uses must have these: ReadSkin throws on -1.
    int inverseBindMatrices = -1;
    std::vector<int> joints;
};

struct GltfModel {
    std::vector<GltfMesh> meshes;
    std::vector<GltfAccessor> accessors;
    std::vector<GltfBufferView> bufferViews;
    // Views into the bytes given to DecodeGlb, not copies.
    std::vector<std::span<const std::uint8_t>> buffers;
    std::vector<GltfNode> nodes;
    std::vector<GltfSkin> skins;
};

int ComponentBytes(int componentType) {
    switch (componentType) {
        case kSignedByte:
        case kUnsignedByte:
            return 1;
        case kSignedShort:
        case kUnsignedShort:
            return 2;
        case kSignedInt:
        case kUnsignedInt:
        case kFloat:
            return 4;
        case kDouble:
            return 8;
        default:
            return -1;
    }
}

// Only the number of components counts later, so VEC4 and MAT2 are the same to the reader.
int ComponentsOfType(std::string_view type) {
    constexpr std::pair<std::string_view, int> kTypes[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
                                                           {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    for (const auto& [name, components] : kTypes) {
        if (type == name) {
            return components;
        }
    }
    return 0;
}

// Three floats end to end give 4 * 3 = 12. A given stride of 32 is kept for floats, while 30 gives
// -1 because it would put later floats off their 4-byte grid. A negative multiple passes through
// here and is refused by the stride > 0 test in ReadAccessor.
int GltfAccessor::ByteStride(int viewStride) const {
    const int componentBytes = ComponentBytes(componentType);
    if (componentBytes <= 0) {
        return -1;
    }
    if (viewStride == 0) {
        // Items that lie end to end.
        return components > 0 ? componentBytes * components : -1;
    }
    return viewStride % componentBytes == 0 ? viewStride : -1;
}

int IntOr(const Json& object, std::string_view key, int fallback) {
    const Json* value = object.Find(key);
    return value != nullptr ? value->AsInt() : fallback;
}

std::size_t SizeOr(const Json& object, std::string_view key, std::size_t fallback) {
    const Json* value = object.Find(key);
    if (value == nullptr) {
        return fallback;
    }
    // Read as a signed number first: cast straight to size_t, -1 would become a huge size instead
    // of an error.
    const int64_t size = value->AsInt64();
    if (size < 0) {
        Refuse(std::string(key) + " is negative");
    }
    return static_cast<std::size_t>(size);
}

std::string TextOr(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value != nullptr ? value->AsString() : std::string();
}

/// The items of a list that the document may leave out.
const std::vector<Json>& ItemsOf(const Json& object, std::string_view key) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Json> kNone;
    const Json* value = object.Find(key);
    return value != nullptr ? value->Items() : kNone;
}

// The map is sorted by name, so two primitives that list the same attributes in a different order
// still compare equal in GlbReader::Read.
GltfAttributes ReadAttributes(const Json& json) {
    GltfAttributes attributes;
    for (const Json::Member& member : json.Members()) {
        attributes[member.key] = member.value.AsInt();
    }
    return attributes;
}

GltfMesh ReadMesh(const Json& json) {
    GltfMesh mesh;
    mesh.name = TextOr(json, "name");
    for (const Json& written : ItemsOf(json, "primitives")) {
        GltfPrimitive& primitive = mesh.primitives.emplace_back();
        primitive.attributes = ReadAttributes(written.At("attributes"));
        primitive.indices = IntOr(written, "indices", -1);
        primitive.mode = IntOr(written, "mode", kTriangles);
        for (const Json& target : ItemsOf(written, "targets")) {
            primitive.targets.push_back(ReadAttributes(target));
        }
    }
    // The format leaves the content of extras open, so an unexpected shape here means no names
    // rather than a refused file.
    const Json* extras = json.Find("extras");
    const Json* names = extras != nullptr && extras->IsObject() ? extras->Find("targetNames") : nullptr;
    if (names != nullptr && names->IsArray()) {
        std::vector<std::string>& targetNames = mesh.targetNames.emplace();
        for (const Json& name : names->Items()) {
            // A name that is no text still takes its place, so that later ones stay with their
            // targets: ["a", 5, "b"] becomes "a", "", "b".
            targetNames.push_back(name.IsString() ? name.AsString() : std::string());
        }
    }
    return mesh;
}

GltfAccessor ReadAccessorEntry(const Json& json) {
    return {.bufferView = IntOr(json, "bufferView", -1),
            .byteOffset = SizeOr(json, "byteOffset", 0),
            .componentType = json.At("componentType").AsInt(),
            .normalized = json.Get("normalized", false),
            .count = SizeOr(json, "count", 0),
            .components = ComponentsOfType(json.At("type").AsString())};
}

GltfNode ReadNode(const Json& json) {
    return {.name = TextOr(json, "name"), .mesh = IntOr(json, "mesh", -1), .skin = IntOr(json, "skin", -1)};
}

GltfSkin ReadSkinEntry(const Json& json) {
    GltfSkin skin{.inverseBindMatrices = IntOr(json, "inverseBindMatrices", -1)};
    for (const Json& joint : json.At("joints").Items()) {
        skin.joints.push_back(joint.AsInt());
    }
    return skin;
}

/// The chunks of a binary glTF file: the document, and the bytes of its first buffer, which it may lack.
struct GlbChunks {
    // Both members are views into the bytes passed to SplitGlb.
    std::string_view document;
    std::optional<std::span<const std::uint8_t>> binary;
};

// With a length of 100 and a document of 40 bytes, the document takes bytes 20 to 59, the second
// chunk's header 60 to 67, and its content may have at most 100 - 60 - 8 = 32 bytes, starting at
// 68.
GlbChunks SplitGlb(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes + kChunkHeaderBytes) {
        Refuse("it is too short");
    }
    // Checks no bounds itself: each use comes after a test that the word lies within the file.
    const auto word = [&bytes](std::size_t at) { return ReadUnaligned<std::uint32_t>(&bytes[at]); };
    if (word(0) != kGlbMagic || word(4) != kGlbVersion) {
        Refuse("it does not start as one of version 2");
    }
    const std::size_t length = word(8);
    // Bytes after the stated length are allowed and ignored; from here on all limits are taken
    // from length, not from bytes.size().
    if (length < kHeaderBytes + kChunkHeaderBytes || length > bytes.size()) {
        Refuse("its length does not fit");
    }
    const std::size_t documentBytes = word(kHeaderBytes);
    std::size_t at = kHeaderBytes + kChunkHeaderBytes;
    // Compared with what is left rather than added to at, so a huge chunk length cannot wrap
    // around. The test above keeps length - at from going below zero.
    if (word(kHeaderBytes + 4) != kJsonChunk || documentBytes > length - at) {
        Refuse("its first chunk is no document that fits");
    }
    GlbChunks chunks{.document = AsText(bytes.subspan(at, documentBytes))};
    at += documentBytes;
    // Fewer than 8 bytes left cannot hold a chunk header and count as no binary chunk. Chunks
    // after the second are not looked at.
    if (length - at >= kChunkHeaderBytes) {
        const std::size_t binaryBytes = word(at);
        if (word(at + 4) != kBinaryChunk || binaryBytes > length - at - kChunkHeaderBytes) {
            Refuse("its second chunk is no binary one that fits");
        }
        if (binaryBytes % kChunkAlignment != 0) {
            Refuse("its binary chunk does not end on a whole word");
        }
        chunks.binary = bytes.subspan(at + kChunkHeaderBytes, binaryBytes);
    }
    return chunks;
}

GltfModel ReadModel(std::span<const std::uint8_t> bytes) {
    const GlbChunks chunks = SplitGlb(bytes);
    GltfModel model;
    try {
        const Json document = Json::Parse(chunks.document);
        const Json* asset = document.Find("asset");
        if (asset == nullptr || !asset->IsObject() || !asset->Has("version")) {
            Refuse("it does not say which version of the format it is");
        }
        // There is one binary chunk, so at most one buffer can be accepted; the second fails
        // because model.buffers is no longer empty.
        for (const Json& buffer : ItemsOf(document, "buffers")) {
            // A mesh file must stand alone: it may not make us read other files.
            if (buffer.Has("uri") || !chunks.binary || !model.buffers.empty()) {
                Refuse("a buffer lies outside the file");
            }
            const std::size_t byteLength = SizeOr(buffer, "byteLength", 0);
            // The chunk may be longer than the buffer because it is padded to whole words: a
            // buffer of 30 bytes sits in a chunk of 32, and first() drops the other two.
            if (byteLength > chunks.binary->size()) {
                Refuse("its buffer is longer than its binary chunk");
            }
            model.buffers.push_back(chunks.binary->first(byteLength));
        }
        for (const Json& view : ItemsOf(document, "bufferViews")) {
            // A missing byteLength counts as 0 and is refused too. The length is not kept:
            // ReadAccessor measures items against the buffer.
            if (SizeOr(view, "byteLength", 0) == 0) {
                Refuse("a view of a buffer has no length");
            }
            model.bufferViews.push_back({.buffer = IntOr(view, "buffer", -1),
                                         .byteOffset = SizeOr(view, "byteOffset", 0),
                                         .byteStride = IntOr(view, "byteStride", 0)});
        }
        for (const Json& accessor : ItemsOf(document, "accessors")) {
            model.accessors.push_back(ReadAccessorEntry(accessor));
        }
        for (const Json& mesh : ItemsOf(document, "meshes")) {
            model.meshes.push_back(ReadMesh(mesh));
        }
        for (const Json& node : ItemsOf(document, "nodes")) {
            model.nodes.push_back(ReadNode(node));
        }
        for (const Json& skin : ItemsOf(document, "skins")) {
            model.skins.push_back(ReadSkinEntry(skin));
        }
    } catch (const JsonError& error) {
        // A Refuse from inside the try is a plain runtime_error, which this handler does not
        // catch, so its message gets the prefix only once.
        Refuse(error.what());
    }
    return model;
}

// A double holds each float and 32-bit whole number exactly. Normalized numbers are scaled so that
// the largest becomes 1: byte 255 gives 1.0 and byte 51 gives 0.2. The flag has no effect on
// floats and 32-bit numbers.
double ReadGltfNumber(const unsigned char* bytes, const GltfAccessor& accessor) {
    switch (accessor.componentType) {
        case kFloat:
            return ReadUnaligned<float>(bytes);
        case kUnsignedInt:
            return ReadUnaligned<std::uint32_t>(bytes);
        case kUnsignedShort:
            return ReadUnaligned<std::uint16_t>(bytes) / (accessor.normalized ? 65535.0 : 1.0);
        case kUnsignedByte:
            return *bytes / (accessor.normalized ? 255.0 : 1.0);
        default:
            throw std::runtime_error("the glTF file uses signed whole numbers");
    }
}

/// An unsigned whole number of 1, 2 or 4 bytes.
std::uint32_t ReadWholeNumber(const unsigned char* bytes, int size) {
    switch (size) {
        case 1:
            return *bytes;
        case 2:
            return ReadUnaligned<std::uint16_t>(bytes);
        // Size 4: ReadAccessor comes here only for the three unsigned kinds.
        default:
            return ReadUnaligned<std::uint32_t>(bytes);
    }
}

/// Reads the meshes of a glTF document, checking every index and size on the way.
class GlbReader {
public:
    // Keeps a reference, so the model must outlive the reader.
    explicit GlbReader(const GltfModel& model) : _model(model) {}

    // Each primitive becomes a submesh, and neighbours with equal attributes share one set of
    // vertices. For primitives A, A, B with 10 vertices in A and 6 in B, firstVertex is 0, 0, 10
    // and the mesh has 16 vertices. Only the previous primitive is compared, so A, B, A stores A
    // twice.
    MeshData Read(int meshIndex) const {
        const GltfMesh& source = _model.meshes[meshIndex];
        MeshData mesh;
        mesh.name = source.name;
        const GltfPrimitive* previous = nullptr;
        std::uint32_t firstVertex = 0;
        for (const GltfPrimitive& primitive : source.primitives) {
            if (primitive.mode != kTriangles) {
                throw std::runtime_error("mesh '" + mesh.name + "' is not made of triangles");
            }
            if (previous == nullptr || previous->attributes != primitive.attributes) {
                // Must be taken before Append, while the count is still the number of vertices
                // ahead of the new ones.
                firstVertex = mesh.VertexCount();
                MeshData vertices = ReadVertices(source, primitive);
                ReadSkin(meshIndex, vertices);
                vertices.Validate();
                mesh.Append(vertices);
            }
            // VertexCount is asked after Append, so it marks the end of this primitive's own
            // vertices.
            mesh.submeshes.push_back(ReadIndices(primitive, firstVertex, mesh.VertexCount()));
            previous = &primitive;
        }
        mesh.Validate();
        // Done once, on the finished mesh: the swap is its own inverse, so doing it to a part as
        // well would undo it there.
        SwapGltfSpace(mesh);
        return mesh;
    }

private:
    /// Components that the file lacks keep their value from `blank`.
    template <typename T, typename Component = float>
    std::vector<T> ReadAccessor(int index, const T& blank) const {
        // The path runs from accessor to view to buffer, and each step throws if its index leads
        // nowhere.
        const GltfAccessor& accessor = GltfItem(_model.accessors, index);
        const GltfBufferView& view = GltfItem(_model.bufferViews, accessor.bufferView);
        const std::span<const std::uint8_t> data = GltfItem(_model.buffers, view.buffer);
        const int stride = accessor.ByteStride(view.byteStride);
        const int componentBytes = ComponentBytes(accessor.componentType);
        const int components = accessor.components;
        // T must be nothing but Components in a row, since it is filled by copying bytes: a Vec3
        // of floats has room for 12 / 4 = 3.
        constexpr int kCapacity = sizeof(T) / sizeof(Component);
        // Count and both offsets are each held to the buffer's size before they are used in the
        // sum below, which keeps that sum from wrapping around and passing as small.
        const bool sane = stride > 0 && componentBytes > 0 && components > 0 && components <= kCapacity &&
                          accessor.count > 0 && accessor.count <= data.size() && view.byteOffset <= data.size() &&
                          accessor.byteOffset <= data.size();
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last item needs only its own bytes, not a whole stride. Ten Vec3 at stride 32 from
        // byte 24 end at 24 + 9 * 32 + 12 = 324. Testing sane first matters: with a count of 0,
        // count - 1 would wrap.
        if (!sane || start + (accessor.count - 1) * stride + components * componentBytes > data.size()) {
            throw std::runtime_error("a list in the glTF file does not fit its buffer");
        }

        // Filling with blank first is what gives a COLOR_0 of three components an alpha of 1.
        std::vector<T> values(accessor.count, blank);
        // Nearly every number of a figure is a float: read in place, not through a call that asks for each number
        // what kind it is. Both ways give the same value.
        const bool isFloat = accessor.componentType == kFloat;
        // All four conditions are needed for the bytes in the file to match those of the vector;
        // an interleaved view or a missing component goes to the loop below.
        if (isFloat && std::is_same_v<Component, float> && components == kCapacity && stride == sizeof(T)) {
            // Whole items of floats that lie end to end, as positions, normals and uvs do, are copied as they lie.
            std::memcpy(static_cast<void*>(values.data()), &data[start], values.size() * sizeof(T));
            return values;
        }
        // Whole numbers that fit the component, as joints and indices are, keep their value: read them in place too.
        const bool isWhole = std::is_integral_v<Component> && !accessor.normalized &&
                             componentBytes <= static_cast<int>(sizeof(Component)) &&
                             (accessor.componentType == kUnsignedByte || accessor.componentType == kUnsignedShort ||
                              accessor.componentType == kUnsignedInt);
        // Joints stored as unsigned shorts take this way; joints stored as bytes must be widened
        // and go through the loop.
        if (isWhole && componentBytes == sizeof(Component) && components == kCapacity && stride == sizeof(T)) {
            // Those of the component's own size that lie end to end, as our own files write them, are copied too.
            std::memcpy(static_cast<void*>(values.data()), &data[start], values.size() * sizeof(T));
            return values;
        }
        // The general way, for items that are interleaved, narrower, normalized or short of
        // components.
        for (std::size_t i = 0; i < values.size(); ++i) {
            Component parts[kCapacity];
            const unsigned char* item = &data[start + i * stride];
            for (int part = 0; part < components; ++part) {
                const unsigned char* bytes = item + part * componentBytes;
                if (isWhole) {
                    parts[part] = static_cast<Component>(ReadWholeNumber(bytes, componentBytes));
                    continue;
                }
                const double number = isFloat ? ReadUnaligned<float>(bytes) : ReadGltfNumber(bytes, accessor);
                if constexpr (std::is_integral_v<Component>) {
                    // A corner or bone number given as a float, or in more bytes than it is kept in, must be one that
                    // it can be kept as: any other would come out as some unrelated number.
                    constexpr double kPastLargest = static_cast<double>(std::numeric_limits<Component>::max()) + 1.0;
                    // Written as a negated range so that NaN, which fails every comparison, is
                    // refused as well. The cast cuts off fractions: for 16 bits, 65535.5 is kept
                    // as 65535 and -0.5 as 0, while 65536 throws.
                    if (!(number > -1.0 && number < kPastLargest)) {
                        throw std::runtime_error("a whole number in the glTF file is out of range");
                    }
                }
                parts[part] = static_cast<Component>(number);
            }
            // Copies only the components that were read: the rest of parts is unset, and the rest
            // of the item keeps its blank value.
            std::memcpy(static_cast<void*>(&values[i]), parts, components * sizeof(Component));
        }
        return values;
    }

    template <typename T, typename Component = float>
    std::vector<T> ReadAttribute(const GltfAttributes& attributes, const char* name, const T& blank) const {
        // A missing attribute gives an empty list, while one that names a bad accessor throws.
        const auto found = attributes.find(name);
        return found == attributes.end() ? std::vector<T>() : ReadAccessor<T, Component>(found->second, blank);
    }

    MeshData ReadVertices(const GltfMesh& source, const GltfPrimitive& primitive) const {
        const auto& attributes = primitive.attributes;
        MeshData mesh;
        mesh.name = source.name;
        mesh.positions = ReadAttribute(attributes, "POSITION", Vec3(0.0f));
        mesh.normals = ReadAttribute(attributes, "NORMAL", Vec3(0.0f));
        mesh.uvs = ReadAttribute(attributes, "TEXCOORD_0", Vec2(0.0f));
        mesh.uvs2 = ReadAttribute(attributes, "TEXCOORD_1", Vec2(0.0f));
        mesh.colors = ReadAttribute(attributes, "COLOR_0", Color{1.0f, 1.0f, 1.0f, 1.0f});

        const auto bones = ReadAttribute<std::array<std::uint16_t, 4>, std::uint16_t>(attributes, "JOINTS_0", {});
        const auto weights = ReadAttribute(attributes, "WEIGHTS_0", std::array<float, 4>{});
        // Stops at the shorter list, so with joints or weights missing the mesh gets no bone
        // weights.
        for (std::size_t i = 0; i < bones.size() && i < weights.size(); ++i) {
            mesh.boneWeights.push_back({bones[i], weights[i]});
        }

        for (const auto& target : primitive.targets) {
            // The size is read before the new shape goes in, so it is that shape's own index.
            mesh.blendShapes.push_back({ShapeName(source, mesh.blendShapes.size()),
                                        ReadAttribute(target, "POSITION", Vec3(0.0f)),
                                        ReadAttribute(target, "NORMAL", Vec3(0.0f))});
        }
        return mesh;
    }

    // Without a name in the list, the shape is called by its position: "0", "1" and so on. An
    // empty name that is in the list stays empty.
    static std::string ShapeName(const GltfMesh& source, std::size_t index) {
        if (source.targetNames && index < source.targetNames->size()) {
            return (*source.targetNames)[index];
        }
        return std::to_string(index);
    }

    // Indices in the file count from the primitive's own vertices and are shifted to where those
    // lie in the joined mesh. Without an index list, vertices 10 to 15 give 0 to 5, then 10 to 15.
    std::vector<std::uint32_t> ReadIndices(const GltfPrimitive& primitive, std::uint32_t firstVertex,
                                           std::uint32_t endVertex) const {
        std::vector<std::uint32_t> indices(endVertex - firstVertex);
        std::iota(indices.begin(), indices.end(), 0u);
        if (primitive.indices >= 0) {
            indices = ReadAccessor<std::uint32_t, std::uint32_t>(primitive.indices, 0);
        }
        for (std::uint32_t& index : indices) {
            index += firstVertex;
        }
        return indices;
    }

    // In glTF a node, not the mesh, ties a mesh to its skin. The first node that has this mesh and
    // a skin decides; without one the mesh stays unskinned.
    void ReadSkin(int meshIndex, MeshData& mesh) const {
        for (const GltfNode& node : _model.nodes) {
            if (node.mesh == meshIndex && node.skin >= 0) {
                const GltfSkin& skin = GltfItem(_model.skins, node.skin);
                mesh.bindPoses = ReadAccessor(skin.inverseBindMatrices, Mat4(1.0f));
                // The order must be kept: the numbers in JOINTS_0 are positions in this list.
                for (const int joint : skin.joints) {
                    mesh.boneNames.push_back(GltfItem(_model.nodes, joint).name);
                }
                return;
            }
        }
    }

    const GltfModel& _model;
};

}  // namespace

// The result has one entry for each mesh of the file, in the file's order; one bad mesh fails the
// whole call.
std::vector<MeshData> DecodeGlb(std::span<const std::uint8_t> bytes) {
    const GltfModel model = ReadModel(bytes);
    const GlbReader reader(model);
    std::vector<MeshData> meshes;
    for (std::size_t index = 0; index < model.meshes.size(); ++index) {
        meshes.push_back(reader.Read(static_cast<int>(index)));
    }
    return meshes;
}

}  // namespace engine
