/*
 * Steps the loading screen's tips by hand and then by the clock, and checks which tips appear and
 * in what order. ShownTip turns the label texts back into a tip number, and the test collects
 * those numbers in one list that it cuts into passes. ShowTips has to come first, since it puts up
 * the tip that the list starts with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "game/ui/screens/loading/loading_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr std::string_view kBodyKey = "LoadingScreenTipBody";

/// The tips of the loading screen, over labels that show the keys of texts that the test has none of.
class LoadingTips : public ContentTest {
protected:
    LoadingTips() {
        WriteResource("tips.json", R"({
          "type": "Template", "name": "Tips",
          "components": [{"type": "LoadingVariables", "TipPanel": "TipPanel", "TipsTextTitle": "#Title",
                          "TipsText": "#Body", "TipsRotationTime": 2}],
          "children": [{"name": "TipPanel", "children": [
            {"name": "Title", "components": [{"type": "Label"}]},
            {"name": "Body", "components": [{"type": "Label"}]}]}]
        })");
        engine::Node& node = *engine::InstantiateTemplate("tips.json");
        tips = node.GetComponent<LoadingVariables>();
        title = node.Find("TipPanel/Title")->GetComponent<engine::Label>();
        body = node.Find("TipPanel/Body")->GetComponent<engine::Label>();
    }

    int ShownTip() const {
        const std::string text = body->Text();
        EXPECT_TRUE(text.starts_with(kBodyKey)) << text;
        // The digits after the key are the tip's number: "LoadingScreenTipBody12" gives 12, and
        // the title must then end in 12 too.
        const int tip = std::stoi(text.substr(kBodyKey.size()));
        EXPECT_EQ(title->Text(), "LOADINGSCREENTIPHEAD" + std::to_string(tip));
        return tip;
    }

    LoadingVariables* tips = nullptr;
    engine::Label* title = nullptr;
    engine::Label* body = nullptr;
};

TEST_F(LoadingTips, EachPassShowsEveryTipOfThisPlatformOnceAndTheTipsChangeOnTheirOwn) {
    // Tips 0, 10, 18 and 19 are left out below, hence the 4.
    constexpr int kShownPerPass = LoadingVariables::kNumTips - 4;
    std::set<int> allowed;
    for (int tip = 0; tip < LoadingVariables::kNumTips; ++tip) {
        if (tip != 0 && tip != 10 && tip != 18 && tip != 19) {
            allowed.insert(tip);
        }
    }

    tips->ShowTips();
    std::vector<int> shown = {ShownTip()};
    // Starts at 1 because ShowTips has already shown the first tip of the first pass.
    for (int i = 1; i < 3 * kShownPerPass; ++i) {
        tips->SetNextTipsText();
        shown.push_back(ShownTip());
    }
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        const auto begin = shown.begin() + pass * kShownPerPass;
        // A pass has as many entries as there are allowed tips, so a repeated tip would leave the
        // set one short and fail here.
        EXPECT_EQ(std::set<int>(begin, begin + kShownPerPass), allowed);
    }
    EXPECT_NE(std::vector<int>(shown.begin(), shown.begin() + kShownPerPass),
              std::vector<int>(shown.begin() + kShownPerPass, shown.begin() + 2 * kShownPerPass))
        << "each pass is shuffled anew";

    const std::string before = body->Text();
    // The rotation time is 2 seconds: after 1.5 the text must still stand, and after 2.5 in all it
    // must have changed.
    RunSeconds(1.5f);
    EXPECT_EQ(body->Text(), before);
    RunSeconds(1.0f);
    EXPECT_NE(body->Text(), before);
}

}  // namespace
}  // namespace game
