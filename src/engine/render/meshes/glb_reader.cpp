#include <tiny_gltf.h>

#include <cstring>
#include <numeric>
#include <stdexcept>
#include <type_traits>

#include "engine/render/meshes/glb.h"
#include "engine/render/meshes/glb_space.h"

namespace engine {
namespace {

template <typename T>
const T& GltfItem(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::runtime_error("the glTF file refers to something that it does not hold");
    }
    return list[index];
}

template <typename T>
T ReadUnaligned(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

double ReadGltfNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadUnaligned<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadUnaligned<std::uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadUnaligned<std::uint16_t>(bytes) / (accessor.normalized ? 65535.0 : 1.0);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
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
        default:
            return ReadUnaligned<std::uint32_t>(bytes);
    }
}

/// Reads the meshes of a parsed glTF document, checking every index and size on the way.
class GlbReader {
public:
    explicit GlbReader(const tinygltf::Model& model) : _model(model) {}

    MeshData Read(int meshIndex) const {
        const tinygltf::Mesh& source = _model.meshes[meshIndex];
        MeshData mesh;
        mesh.name = source.name;
        const tinygltf::Primitive* previous = nullptr;
        std::uint32_t firstVertex = 0;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
                throw std::runtime_error("mesh '" + mesh.name + "' is not made of triangles");
            }
            if (previous == nullptr || previous->attributes != primitive.attributes) {
                firstVertex = mesh.VertexCount();
                MeshData vertices = ReadVertices(source, primitive);
                ReadSkin(meshIndex, vertices);
                vertices.Validate();
                mesh.Append(vertices);
            }
            mesh.submeshes.push_back(ReadIndices(primitive, firstVertex, mesh.VertexCount()));
            previous = &primitive;
        }
        mesh.Validate();
        SwapGltfSpace(mesh);
        return mesh;
    }

private:
    /// Components that the file lacks keep their value from `blank`.
    template <typename T, typename Component = float>
    std::vector<T> ReadAccessor(int index, const T& blank) const {
        const tinygltf::Accessor& accessor = GltfItem(_model.accessors, index);
        const tinygltf::BufferView& view = GltfItem(_model.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = GltfItem(_model.buffers, view.buffer).data;
        const int stride = accessor.ByteStride(view);
        const int componentBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        constexpr int kCapacity = sizeof(T) / sizeof(Component);
        const bool sane = stride > 0 && componentBytes > 0 && components > 0 && components <= kCapacity &&
                          accessor.count > 0 && accessor.count <= data.size() && view.byteOffset <= data.size() &&
                          accessor.byteOffset <= data.size();
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        if (!sane || start + (accessor.count - 1) * stride + components * componentBytes > data.size()) {
            throw std::runtime_error("a list in the glTF file does not fit its buffer");
        }

        std::vector<T> values(accessor.count, blank);
        // Nearly every number of a figure is a float: read in place, not through a call that asks for each number
        // what kind it is. Both ways give the same value.
        const bool isFloat = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        if (isFloat && std::is_same_v<Component, float> && components == kCapacity && stride == sizeof(T)) {
            // Whole items of floats that lie end to end, as positions, normals and uvs do, are copied as they lie.
            std::memcpy(static_cast<void*>(values.data()), &data[start], values.size() * sizeof(T));
            return values;
        }
        // Whole numbers that fit the component, as joints and indices are, keep their value: read them in place too.
        const bool isWhole = std::is_integral_v<Component> && !accessor.normalized &&
                             componentBytes <= static_cast<int>(sizeof(Component)) &&
                             (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                              accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                              accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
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
                parts[part] = static_cast<Component>(number);
            }
            std::memcpy(static_cast<void*>(&values[i]), parts, components * sizeof(Component));
        }
        return values;
    }

    template <typename T, typename Component = float>
    std::vector<T> ReadAttribute(const std::map<std::string, int>& attributes, const char* name, const T& blank) const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? std::vector<T>() : ReadAccessor<T, Component>(found->second, blank);
    }

    MeshData ReadVertices(const tinygltf::Mesh& source, const tinygltf::Primitive& primitive) const {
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
        for (std::size_t i = 0; i < bones.size() && i < weights.size(); ++i) {
            mesh.boneWeights.push_back({bones[i], weights[i]});
        }

        for (const auto& target : primitive.targets) {
            mesh.blendShapes.push_back({ShapeName(source, mesh.blendShapes.size()),
                                        ReadAttribute(target, "POSITION", Vec3(0.0f)),
                                        ReadAttribute(target, "NORMAL", Vec3(0.0f))});
        }
        return mesh;
    }

    static std::string ShapeName(const tinygltf::Mesh& source, std::size_t index) {
        if (source.extras.Has("targetNames") && index < source.extras.Get("targetNames").ArrayLen()) {
            return source.extras.Get("targetNames").Get(static_cast<int>(index)).Get<std::string>();
        }
        return std::to_string(index);
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, std::uint32_t firstVertex,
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

    void ReadSkin(int meshIndex, MeshData& mesh) const {
        for (const tinygltf::Node& node : _model.nodes) {
            if (node.mesh == meshIndex && node.skin >= 0) {
                const tinygltf::Skin& skin = GltfItem(_model.skins, node.skin);
                mesh.bindPoses = ReadAccessor(skin.inverseBindMatrices, Mat4(1.0f));
                for (const int joint : skin.joints) {
                    mesh.boneNames.push_back(GltfItem(_model.nodes, joint).name);
                }
                return;
            }
        }
    }

    const tinygltf::Model& _model;
};

/// A mesh file must stand alone: it may not make us read other files.
tinygltf::FsCallbacks NoFileAccess() {
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = [](const std::string&, void*) { return false; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) {
        return false;
    };
    return callbacks;
}

}  // namespace

std::vector<MeshData> DecodeGlb(std::span<const std::uint8_t> bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(NoFileAccess());
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("not a binary glTF file: " + error);
    }

    const GlbReader reader(model);
    std::vector<MeshData> meshes;
    for (std::size_t index = 0; index < model.meshes.size(); ++index) {
        meshes.push_back(reader.Read(static_cast<int>(index)));
    }
    return meshes;
}

}  // namespace engine
