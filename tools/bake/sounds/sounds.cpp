/*
 * Turns the JSON recipes in the sounds folder into Ogg clips and a bank that lists them. The
 * generator first gathers the recipes, then enters each in the bank with the paths of its clips,
 * and last makes the clips in parallel. For each clip MakeVariation builds a wave by synthesis,
 * speech or music, and Encode trims, levels and compresses it.
 */
#include <algorithm>

#include "bake/generator.h"
#include "bake/sounds/sound_recipe.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace bake {

ENGINE_TYPE(SoundLayer) {
    ENGINE_FIELD(source);
    ENGINE_FIELD(at);
    ENGINE_FIELD(attack);
    ENGINE_FIELD(hold);
    ENGINE_FIELD(decay);
    ENGINE_FIELD(gain);
    ENGINE_FIELD(pitch);
    ENGINE_FIELD(q);
    ENGINE_FIELD(vowel);
    ENGINE_FIELD(people);
    ENGINE_FIELD(repeats);
    ENGINE_FIELD(every);
}

ENGINE_TYPE(TunePart) {
    ENGINE_FIELD(program);
    ENGINE_FIELD(velocity);
    ENGINE_FIELD(octave);
    ENGINE_FIELD(bars);
    ENGINE_FIELD(notes);
}

ENGINE_TYPE(Tune) {
    ENGINE_FIELD(tempo);
    ENGINE_FIELD(bars);
    ENGINE_FIELD(chords);
    ENGINE_FIELD(parts);
}

ENGINE_TYPE(SoundRecipe, engine::SoundItem) {
    ENGINE_FIELD(layers);
    ENGINE_FIELD(variations);
    ENGINE_FIELD(lines);
    ENGINE_FIELD(speaker);
    ENGINE_FIELD(tunes);
    ENGINE_FIELD(echo);
}

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
/// Leaves room for the overshoot of the Ogg coding.
constexpr float kPeakLevel = 0.8f;

// Layers vary by their seed, so the recipe names a count; lines and tunes give one variation for
// each entry. MakeVariation picks the entry by the same index, so the two functions must agree.
int VariationCount(const SoundRecipe& recipe) {
    return recipe.layers.empty() ? static_cast<int>(recipe.lines.size() + recipe.tunes.size()) : recipe.variations;
}

Wave MakeVariation(const SoundRecipe& recipe, int index, uint32_t seed) {
    Wave wave;
    if (!recipe.layers.empty()) {
        wave = Synthesise(recipe.layers, seed);
    } else if (!recipe.lines.empty()) {
        wave = Speak(recipe.lines.at(index), recipe.speaker);
    } else {
        wave = PlayTune(recipe.tunes.at(index), recipe.loop, kSoundFont);
    }
    if (recipe.echo > 0.0f) {
        AddBallpark(wave, recipe.echo);
    }
    // This follows the echo so that the added tail is faded into the start too. Tunes are left out
    // because PlayTune has already laid their ringing end over their beginning.
    if (recipe.loop && recipe.tunes.empty()) {
        CloseLoop(wave);
    }
    return wave;
}

/// At full level and, unless it loops, without silence at either end.
std::string Encode(const Wave& wave, bool loops) {
    const float peak =
        std::max(1e-6f, std::abs(std::ranges::max(wave, {}, [](float sample) { return std::abs(sample); })));
    const auto above = [&](float share) {
        return [=](float sample) { return loops || std::abs(sample) > share * peak; };
    };
    // The reversed search stops at the last sample above a thousandth of the peak, and base()
    // gives the place just after it. In a silent wave that is the beginning, so no samples are
    // kept.
    const auto end = std::find_if(wave.rbegin(), wave.rend(), above(0.001f)).base();
    engine::SoundSamples samples{.sampleRate = kSoundRate};
    for (auto sample = std::find_if(wave.begin(), end, above(0.004f)); sample != end; ++sample) {
        // The loudest sample becomes 0.8 * 32767, or about 26213, however loud the wave was.
        samples.values.push_back(static_cast<int16_t>(*sample / peak * kPeakLevel * 32767.0f));
    }
    return engine::EncodeSound(samples, engine::SoundFormat::Ogg);
}

}  // namespace

BAKE_GENERATOR(sounds) {
    std::vector<SoundRecipe> recipes;
    for (const std::string& path : context.List("sounds", ".json")) {
        std::vector<SoundRecipe> more;
        engine::ReadContext file(path);
        engine::ReadValue(more, context.ReadJson(path), file);
        recipes.insert(recipes.end(), more.begin(), more.end());
    }

    // Refers to its recipe instead of copying it, so `recipes` must not grow once the first job
    // exists.
    struct Job {
        const SoundRecipe& recipe;
        int index;
        std::string path;
    };
    std::vector<Job> jobs;
    engine::Json bank = engine::Json::Object({{"type", "SoundBank"}});
    for (const SoundRecipe& recipe : recipes) {
        // Written as the base type, which keeps the layers, lines and tunes out of the bank.
        engine::Json& item = bank["items"].Add(engine::WriteValue<engine::SoundItem>(recipe));
        for (int index = 0; index < VariationCount(recipe); ++index) {
            jobs.push_back({recipe, index, fmt::format("audio/clips/{}_{}.ogg", recipe.id, index + 1)});
            item["clips"].Add(jobs.back().path);
        }
    }
    // The seed comes from the clip's path and not from the order of the jobs, which may finish in
    // any order.
    ParallelFor(jobs.size(), [&](size_t index) {
        const Job& job = jobs[index];
        context.WriteResource(job.path,
                              Encode(MakeVariation(job.recipe, job.index, context.Seed(job.path)), job.recipe.loop));
    });
    context.WriteResource("audio/sounds.json", bank.Dump(true));
}

}  // namespace bake
