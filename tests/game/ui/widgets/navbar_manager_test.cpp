#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text_table.h"
#include "game/ui/widgets/navbar_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class PromptCaptions : public EngineTest {};

// A caption is looked up as it stands, then in its phone wording; one that is in neither shows its key, marked, so
// that a missing text cannot pass unseen.
TEST_F(PromptCaptions, ACaptionIsItsOwnTextElseItsPhoneWordingElseItsMarkedKey) {
    engine::TextTable::Get().Load("English",
                                  "Prompt_Back = Back\n"
                                  "Prompt_Swap_Phone = Tap to swap\n"
                                  "Prompt_Sort = Sort\n"
                                  "Prompt_Sort_Phone = Tap to sort\n");
    const NavbarManager& bar = *engine::CreateNode("Bar")->AddComponent<NavbarManager>();
    struct Case {
        std::string key;
        std::string caption;
    };
    for (const Case& one : {Case{"Prompt_Back", "Back"}, Case{"Prompt_Swap", "Tap to swap"},
                            Case{"Prompt_Sort", "Sort"}, Case{"Prompt_Gone", "!!!Prompt_Gone"}}) {
        EXPECT_EQ(bar.ProcessLocalization(one.key), one.caption) << one.key;
    }
}

}  // namespace
}  // namespace game
