/*
 * Describes the credits data and flattens its groups, titles and names into one list of typed,
 * localized lines.
 */
#include "game/ui/screens/credits/credits_data.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"

namespace game {

ENGINE_TYPE(CreditsTitle) {
    ENGINE_FIELD(TitleName);
    ENGINE_FIELD(Names);
}

ENGINE_TYPE(CreditsGroup) {
    ENGINE_FIELD(GroupName);
    ENGINE_FIELD(Titles);
}

ENGINE_TYPE(CreditsData, engine::Asset) {
    ENGINE_FIELD(Groups);
}

// Lines keep the order of the data. A group with one title of two names gives five lines: title,
// sub-title, two names and a space. A title without names still gives its sub-title and space, and
// no groups give an empty list.
std::vector<CreditsLabel> CreditsData::ToLabels() const {
    using enum CreditsLabel::LabelType;
    std::vector<CreditsLabel> labels;
    for (const CreditsGroup& group : Groups) {
        labels.push_back({eTitle, engine::Localize(group.GroupName)});
        for (const CreditsTitle& title : group.Titles) {
            labels.push_back({eSub_Title, engine::Localize(title.TitleName)});
            // A name that the texts define is said in the language (the team); any other is a proper name.
            for (const std::string& name : title.Names) {
                labels.push_back({eName, engine::TextTable::Get().Exists(name) ? engine::Localize(name) : name});
            }
            labels.push_back({eSpace, {}});
        }
    }
    return labels;
}

}  // namespace game
