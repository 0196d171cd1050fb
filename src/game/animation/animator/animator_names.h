#pragma once

#include <string_view>
#include <vector>

namespace game {

/// A name that the game's code expects its animator graphs to carry.
struct AnimatorName {
    enum class Kind { State, Tag, Parameter };

    std::string_view text;
    Kind kind;
    int hash;
};

/// These hash a literal and note it in `DeclaredAnimatorNames`. They are for the initialisers of constants only.
int StateName(std::string_view fullPath);
int TagName(std::string_view tag);
int ParameterName(std::string_view parameter);

/// Complete before `main` runs.
const std::vector<AnimatorName>& DeclaredAnimatorNames();

}  // namespace game
