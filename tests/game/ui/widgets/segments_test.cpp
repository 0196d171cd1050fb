#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/global.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/widgets/segment_ui_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A second of silence, enough for a song that loops.
std::shared_ptr<engine::SoundClip> Silence() {
    engine::SoundSamples samples;
    samples.values.assign(static_cast<std::size_t>(samples.sampleRate), 0);
    return std::make_shared<engine::SoundClip>(engine::EncodeSound(samples, engine::SoundFormat::Wav));
}

class SongBar : public ContentTest {
protected:
    SongBar() {
        auto bank = std::make_shared<engine::SoundBank>();
        for (const char* id : {"mu_leadoff", "mu_bleachers", "mu_extra", "mu_fourth", "mu_unlisted"}) {
            bank->items.push_back({.id = id, .category = "Music", .clips = {Silence()}, .loop = true});
        }
        engine::Global<engine::Audio>().AddBank(bank);
        // Four songs in the menus' list, and names for only the first three; the empty id is a slip of the list.
        WriteResource("songbar.json", R"({
          "type": "Template", "name": "SongBar",
          "components": [{"type": "HUDMusic", "label": "Song",
            "songNames": ["MU_Leadoff", "mu_bleachers", "", "mu_extra", "mu_fourth"],
            "songDisplayName": ["Leadoff Hitter", "Sunny Bleachers", "Quiet Dugout", "Extra Innings"]}],
          "children": [{"name": "Song", "components": [{"type": "Label"}]}]
        })");
        root = engine::InstantiateTemplate("songbar.json");
    }

    std::string Shown() const { return root->Find("Song")->GetComponent<engine::Label>()->Text(); }

    engine::Node* root = nullptr;
};

// A song of the list shows its name in capitals, found whatever the case of its id; a song beyond the named ones, or
// not in the list at all, shows its own id in capitals, and no song shows nothing.
TEST_F(SongBar, ASongShowsItsNameElseItsIdAndSilenceShowsNothing) {
    struct Case {
        const char* playing;
        const char* shown;
    };
    for (const Case one : {Case{"mu_leadoff", "LEADOFF HITTER"}, Case{"mu_extra", "EXTRA INNINGS"},
                           Case{"mu_fourth", "MU_FOURTH"}, Case{"mu_unlisted", "MU_UNLISTED"}, Case{nullptr, ""}}) {
        SCOPED_TRACE(one.playing != nullptr ? one.playing : "silence");
        if (one.playing != nullptr) {
            ASSERT_TRUE(engine::Global<engine::Audio>().PlayMusic(one.playing));
        } else {
            engine::Global<engine::Audio>().StopMusic(0.0f);
        }
        RunFrames(2);
        EXPECT_EQ(Shown(), one.shown);
    }
}

class LoadingBar : public ContentTest {};

TEST_F(LoadingBar, TheBarShowsTheShareDoneKeptBetweenEmptyAndFull) {
    WriteResource("loadingbar.json", R"({
      "type": "Template", "name": "LoadingBar",
      "components": [{"type": "LoadingBarSegmentUIView", "bar": "Fill"}],
      "children": [{"name": "Fill", "components": [{"type": "Sprite"}]}]
    })");
    WriteResource("barless.json", R"({"type": "Template", "name": "Barless",
      "components": [{"type": "LoadingBarSegmentUIView"}]})");
    engine::Node* root = engine::InstantiateTemplate("loadingbar.json");
    LoadingBarSegmentUIView& segment = *root->GetComponent<LoadingBarSegmentUIView>();
    const engine::Sprite& fill = *root->Find("Fill")->GetComponent<engine::Sprite>();
    struct Case {
        float given;
        float shown;
    };
    for (const Case one : {Case{0.25f, 0.25f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}}) {
        segment.SetLoadingBarValue(one.given);
        EXPECT_FLOAT_EQ(fill.FillAmount(), one.shown) << one.given;
    }

    // A template without its bar takes the progress and shows nothing.
    engine::InstantiateTemplate("barless.json")->GetComponent<LoadingBarSegmentUIView>()->SetLoadingBarValue(0.5f);
}

}  // namespace
}  // namespace game
