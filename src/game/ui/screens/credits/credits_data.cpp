#include "game/ui/screens/credits/credits_data.h"

#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"

namespace game {

ENGINE_TYPE(CreditsTitle) {
    type.Field("TitleName", &CreditsTitle::TitleName);
    type.Field("Names", &CreditsTitle::Names);
}

ENGINE_TYPE(CreditsGroup) {
    type.Field("GroupName", &CreditsGroup::GroupName);
    type.Field("Titles", &CreditsGroup::Titles);
}

ENGINE_TYPE(CreditsData, engine::Asset) {
    type.Field("Groups", &CreditsData::Groups);
}

std::vector<CreditsLabel> CreditsData::ToLabels() const {
    using enum CreditsLabel::LabelType;
    std::vector<CreditsLabel> labels;
    for (const CreditsGroup& group : Groups) {
        labels.push_back({eTitle, engine::Localize(group.GroupName)});
        for (const CreditsTitle& title : group.Titles) {
            labels.push_back({eSub_Title, engine::Localize(title.TitleName)});
            for (const std::string& name : title.Names) {
                labels.push_back({eName, name});
            }
            labels.push_back({eSpace, {}});
        }
    }
    return labels;
}

}  // namespace game
