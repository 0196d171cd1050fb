#pragma once

#include <filesystem>

/// Where tools and tests find the checkout that they were built from. The game itself never asks.
namespace project {

std::filesystem::path SourceFolder();
/// build/<preset>; baked content lies in its folder "data".
std::filesystem::path BuildFolder();

}  // namespace project
