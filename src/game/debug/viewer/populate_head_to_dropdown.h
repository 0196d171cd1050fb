#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace game {

class ViewerPopupList;

/// Fills the character viewer's list of heads: the generic head, and the players who have a scanned one, by name.
class PopulateHeadToDropdown : public engine::Component {
    ENGINE_DESCRIBED(PopulateHeadToDropdown);

public:
    static constexpr const char* kGenericEntry = "Generic";
    /// Stands for every initial.
    static constexpr char kEveryInitial = '-';

    void PopulateListByLetter(char letter);
    /// The id of the head of that name, or empty.
    std::string GetPlayerID(const std::string& name) const;

    void OnCreate() override;

private:
    /// In name order: the position in `headIDs` and the player's name.
    std::vector<std::pair<int, std::string>> headNames;
    std::vector<std::string> headIDs;
    engine::Ref<ViewerPopupList> scrollablePopupList;
};

}  // namespace game
