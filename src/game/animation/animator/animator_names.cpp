/*
 * Hashes the names that constants are initialised with and lists them, so that a hash can be
 * turned back into text.
 */
#include "game/animation/animator/animator_names.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

// Built at first use, so constants in any source file can add to it, whatever order the files are
// initialised in.
std::vector<AnimatorName>& NameList() {
    static std::vector<AnimatorName> names;
    return names;
}

int DeclareName(std::string_view text, AnimatorName::Kind kind) {
    return NameList().emplace_back(text, kind, engine::AnimatorHash(text)).hash;
}

}  // namespace

int StateName(std::string_view fullPath) {
    return DeclareName(fullPath, AnimatorName::Kind::State);
}

int TagName(std::string_view tag) {
    return DeclareName(tag, AnimatorName::Kind::Tag);
}

int ParameterName(std::string_view parameter) {
    return DeclareName(parameter, AnimatorName::Kind::Parameter);
}

const std::vector<AnimatorName>& DeclaredAnimatorNames() {
    return NameList();
}

}  // namespace game
