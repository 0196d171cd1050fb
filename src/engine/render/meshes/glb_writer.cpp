/*
 * Writes engine meshes as one binary glTF file, by way of a tinygltf model. EncodeGlb passes each
 * mesh to GlbWriter::Add, which moves it to glTF space and appends its lists to the single shared
 * buffer, then Finish turns the whole model into bytes. Each list gets its own view and accessor,
 * and the rest of the model refers to these by index, so entries are only ever appended. Submeshes
 * become primitives that share their vertex accessors, which lets the reader join them again.
 */
#include <tiny_gltf.h>

#include <sstream>
#include <stdexcept>

#include "engine/render/meshes/glb.h"
#include "engine/render/meshes/glb_space.h"

namespace engine {
namespace {

/// Gathers meshes into one glTF document with a single buffer.
class GlbWriter {
public:
    // The buffer and the scene must exist before the first Add, since AddAccessor and AddNode use
    // front().
    GlbWriter() {
        _model.asset.version = "2.0";
        _model.buffers.emplace_back();
        _model.scenes.emplace_back();
        _model.defaultScene = 0;
    }

    // Takes a copy, because the change of space alters the mesh in place.
    void Add(MeshData mesh) {
        mesh.Validate();
        if (mesh.TriangleCount() == 0) {
            throw std::runtime_error("mesh '" + mesh.name + "' has no triangles");
        }
        SwapGltfSpace(mesh);

        tinygltf::Mesh written;
        written.name = mesh.name;
        tinygltf::Primitive primitive = AddVertices(mesh);
        // Only the indices differ from one primitive to the next. Their equal attributes are what
        // GlbReader::Read recognises as shared vertices.
        for (const auto& indices : mesh.submeshes) {
            // An accessor may not be empty, but an empty submesh must keep its material slot.
            primitive.indices = AddAccessor(indices.empty() ? std::vector<std::uint32_t>{0, 0, 0} : indices,
                                            TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
            written.primitives.push_back(primitive);
        }
        if (!mesh.blendShapes.empty()) {
            tinygltf::Value::Array names;
            for (const BlendShape& shape : mesh.blendShapes) {
                names.emplace_back(shape.name);
            }
            // The format has no field of its own for the names of morph targets; ReadMesh looks
            // for them under this key.
            written.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
        }

        tinygltf::Node node;
        node.name = mesh.name;
        // The index that the mesh gets when it is pushed below, so it must be taken before that.
        node.mesh = static_cast<int>(_model.meshes.size());
        node.skin = mesh.bindPoses.empty() ? -1 : AddSkin(mesh);
        _model.meshes.push_back(std::move(written));
        AddNode(std::move(node));
    }

    std::vector<std::uint8_t> Finish() {
        std::ostringstream stream;
        // The last two arguments turn indentation off and the binary form on.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&_model, stream, false, true)) {
            throw std::runtime_error("the meshes could not be written as glTF");
        }
        // Only a view into the stream, so the bytes are copied out before the stream goes.
        const std::string_view bytes = stream.view();
        return {bytes.begin(), bytes.end()};
    }

private:
    template <typename T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // The offset is taken before the insert, so it is where the new bytes begin. After 10
        // positions of 12 bytes, the next list starts at 120. No padding is added: the items
        // passed here are built of 4-byte numbers or of four shorts, which keeps each start on a
        // whole word.
        std::vector<unsigned char>& data = _model.buffers.front().data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(_model.bufferViews.size());
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = componentType;
        _model.bufferViews.push_back(view);
        _model.accessors.push_back(accessor);
        return static_cast<int>(_model.accessors.size()) - 1;
    }

    // The format demands the smallest and largest corner for positions. The list must not be
    // empty, because of front().
    int AddPositions(const std::vector<Vec3>& positions) {
        Vec3 low = positions.front();
        Vec3 high = low;
        for (const Vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const int index = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
        // back() is the accessor just added, so nothing else may be added in between.
        _model.accessors.back().minValues = {low.x, low.y, low.z};
        _model.accessors.back().maxValues = {high.x, high.y, high.z};
        return index;
    }

    tinygltf::Primitive AddVertices(const MeshData& mesh) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        const auto addIfPresent = [&](auto& attributes, const char* name, const auto& values, int type) {
            if (!values.empty()) {
                attributes[name] = AddAccessor(values, type);
            }
        };
        primitive.attributes["POSITION"] = AddPositions(mesh.positions);
        addIfPresent(primitive.attributes, "NORMAL", mesh.normals, TINYGLTF_TYPE_VEC3);
        addIfPresent(primitive.attributes, "TEXCOORD_0", mesh.uvs, TINYGLTF_TYPE_VEC2);
        addIfPresent(primitive.attributes, "TEXCOORD_1", mesh.uvs2, TINYGLTF_TYPE_VEC2);
        addIfPresent(primitive.attributes, "COLOR_0", mesh.colors, TINYGLTF_TYPE_VEC4);

        std::vector<std::array<std::uint16_t, 4>> bones;
        std::vector<std::array<float, 4>> weights;
        for (const BoneWeights& vertex : mesh.boneWeights) {
            bones.push_back(vertex.bones);
            weights.push_back(vertex.weights);
        }
        if (!bones.empty()) {
            primitive.attributes["JOINTS_0"] =
                AddAccessor(bones, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
            primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4);
        }

        for (const BlendShape& stretch : mesh.blendShapes) {
            const BlendShape shape = stretch.Spread(mesh.positions.size());
            std::vector<Vec3> offsets = shape.positions;
            // A target must have as many items as the mesh has vertices; missing ones get no
            // offset.
            offsets.resize(mesh.positions.size(), Vec3(0.0f));
            auto& target = primitive.targets.emplace_back();
            target["POSITION"] = AddPositions(offsets);
            addIfPresent(target, "NORMAL", shape.normals, TINYGLTF_TYPE_VEC3);
        }
        return primitive;
    }

    int AddNode(tinygltf::Node node) {
        const int index = static_cast<int>(_model.nodes.size());
        _model.nodes.push_back(std::move(node));
        _model.scenes.front().nodes.push_back(index);
        return index;
    }

    /// The joints are written side by side in their bind pose: the skeleton itself lives in a template.
    int AddSkin(const MeshData& mesh) {
        tinygltf::Skin skin;
        skin.inverseBindMatrices = AddAccessor(mesh.bindPoses, TINYGLTF_TYPE_MAT4);
        for (std::size_t bone = 0; bone < mesh.bindPoses.size(); ++bone) {
            tinygltf::Node joint;
            joint.name = mesh.boneNames.empty() ? std::string() : mesh.boneNames[bone];
            // A bind pose takes the mesh into the joint's space, so its inverse places the joint.
            // AddNode makes every joint a root of the scene, which lets this matrix serve as its
            // local one.
            const Mat4 pose = glm::inverse(mesh.bindPoses[bone]);
            // Both glm and glTF keep matrices column by column, so the numbers go out in order.
            for (int column = 0; column < 4; ++column) {
                joint.matrix.insert(joint.matrix.end(),
                                    {pose[column].x, pose[column].y, pose[column].z, pose[column].w});
            }
            skin.joints.push_back(FindOrAddJoint(std::move(joint)));
        }
        _model.skins.push_back(std::move(skin));
        return static_cast<int>(_model.skins.size()) - 1;
    }

    // Meshes with the same skeleton share its joints. Name and matrix must match exactly, so equal
    // names in different poses stay separate. Mesh nodes have no matrix and are never taken for
    // joints.
    int FindOrAddJoint(tinygltf::Node joint) {
        for (std::size_t index = 0; index < _model.nodes.size(); ++index) {
            if (_model.nodes[index].name == joint.name && _model.nodes[index].matrix == joint.matrix) {
                return static_cast<int>(index);
            }
        }
        return AddNode(std::move(joint));
    }

    tinygltf::Model _model;
};

}  // namespace

std::vector<std::uint8_t> EncodeGlb(std::span<const MeshData> meshes) {
    GlbWriter writer;
    for (const MeshData& mesh : meshes) {
        writer.Add(mesh);
    }
    return writer.Finish();
}

}  // namespace engine
