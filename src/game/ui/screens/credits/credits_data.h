#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace game {

struct CreditsTitle {
    ENGINE_DESCRIBED(CreditsTitle);

    std::string TitleName;
    std::vector<std::string> Names;
};

struct CreditsGroup {
    ENGINE_DESCRIBED(CreditsGroup);

    std::string GroupName;
    std::vector<CreditsTitle> Titles;
};

/// One line of the credits.
struct CreditsLabel {
    enum class LabelType { eTitle, eSub_Title, eName, eSpace };

    LabelType type = LabelType::eSpace;
    std::string text;
};

/// Who made the game. The names of groups and titles are text keys.
class CreditsData : public engine::Asset {
public:
    std::vector<CreditsGroup> Groups;

    /// In the current language, with a space after each title's names.
    std::vector<CreditsLabel> ToLabels() const;

private:
    ENGINE_DESCRIBED(CreditsData);
};

}  // namespace game
