#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What is wrong with one language's file: keys of the catalogue or of the English file that it lacks, keys that
/// English lacks, and texts whose holes differ from the English ones.
std::vector<std::string> FindLanguageProblems(std::string_view englishFile, std::string_view file);

}  // namespace game
