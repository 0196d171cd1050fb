#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/meshes/mesh_data.h"

namespace engine {

/// Writes named meshes, with their skins and blend shapes, as a binary glTF file. That format is right-handed and
/// has its texture origin at the top; both functions convert. Throws std::runtime_error for a faulty mesh.
std::vector<std::uint8_t> EncodeGlb(std::span<const MeshData> meshes);

/// Reads the meshes of a binary glTF file. Throws std::runtime_error for a damaged file.
std::vector<MeshData> DecodeGlb(std::span<const std::uint8_t> bytes);

}  // namespace engine
