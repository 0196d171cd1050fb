/*
 * Registers a content check that proves the sounds the game refers to exist. The ids come from two
 * places: string values found by walking the components of two templates, and a fixed list of ids
 * that appear in code. Both go through RequireSound, which notes a finding for an id that the
 * audio engine does not have. Last, the check makes sure that the audio hub's script fields are
 * filled.
 */
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/core/data/registry.h"
#include "game/audio/audio_scripts.h"
#include "probe/content_check.h"

namespace probe {
namespace {

/// The ids that code names.
constexpr const char* kFixedSoundIds[] = {
    "mu_game_intro",
    "mu_inning_break",
    "sfx_crowd_default_low",
    "sfx_gameplay_ball_bounce_foul_pole",
    "sfx_gameplay_catcher_catch",
    "sfx_gameplay_fireworks",
    "sfx_ui_achievement",
    "sfx_ui_back",
    "sfx_ui_highlight",
    "sfx_ui_mainmenu_banner_hit_light",
    "sfx_ui_random",
    "sfx_ui_ready",
    "sfx_ui_score_update",
    "sfx_ui_select",
    "sfx_ui_start_button",
    "sfx_ui_startgame_whooshes",
    "sfx_ui_swap_home",
    "sfx_ui_woosh_banner_out",
    "vo_umpire_Zarvo_safe",
};

// One id passes without a lookup: kEmptyCrowdSound, which content may hold although the audio
// engine need not have it.
void RequireSound(const std::string& id, Findings& findings) {
    findings.Require(id == game::kEmptyCrowdSound || engine::Global<engine::Audio>().HasItem(id),
                     "there is no sound \"" + id + "\"");
}

/// Looks through all fields of a component for what has the form of a sound's id.
void RequireSoundsIn(const engine::Json& value, Findings& findings) {
    // Objects and arrays are walked to their full depth. Numbers, booleans and nulls match no
    // branch and are skipped.
    if (value.IsObject()) {
        for (const engine::Json::Member& member : value.Members()) {
            RequireSoundsIn(member.value, findings);
        }
    } else if (value.IsArray()) {
        for (const engine::Json& item : value.Items()) {
            RequireSoundsIn(item, findings);
        }
    } else if (value.IsString()) {
        const std::string& text = value.AsString();
        // The prefix alone marks a string as a sound's id, wherever it stands. Ids with a new
        // prefix would go unchecked until it is added here.
        if (text.starts_with("sfx_") || text.starts_with("mu_") || text.starts_with("vo_")) {
            RequireSound(text, findings);
        }
    }
}

void CheckSounds(Harness&, Findings& findings) {
    for (const char* path : {"audio/audio_scripts.json", "video/video_manager.json"}) {
        for (const engine::Component* component : engine::InstantiateTemplate(path)->Components()) {
            RequireSoundsIn(engine::WriteObject(*component), findings);
        }
    }
    for (const char* id : kFixedSoundIds) {
        RequireSound(id, findings);
    }
    const game::AudioScripts& hub = *game::AudioScripts::Instance();
// The included list expands this once per entry, so a script added to the list is checked without
// a change here. #Class turns the class's name into text for the message.
#define AUDIO_SCRIPT(Field, Class, Kind) findings.Require(hub.Field != nullptr, "the audio hub has no " #Class);
#include "game/audio/audio_scripts.inc"
#undef AUDIO_SCRIPT
}

const ContentCheck kSoundCheck("sounds", CheckSounds);

}  // namespace
}  // namespace probe
