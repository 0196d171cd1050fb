#include <flite/flite.h>

#include <cstdlib>
#include <mutex>

#include "bake/sounds/sound_recipe.h"

extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace bake {

std::mutex& LibraryRandomLock() {
    static std::mutex mutex;
    return mutex;
}

Wave Speak(const std::string& line, engine::Vec2 speaker) {
    // The synthesiser has one voice for the whole process, and takes its noise from the C library.
    const std::scoped_lock lock(LibraryRandomLock());
    flite_init();
    cst_voice* voice = register_cmu_us_rms(nullptr);
    std::srand(1);
    // This voice keeps its own pitch, so it speaks more slowly and is then played faster.
    constexpr float kOwnPitch = 100.0f;
    const float speed = speaker.x / kOwnPitch;
    feat_set_float(voice->features, "duration_stretch", speaker.y * speed);
    cst_wave* spoken = flite_text_to_wave(line.c_str(), voice);

    const float step = speed * static_cast<float>(spoken->sample_rate) / kSoundRate;
    Wave wave;
    for (float place = 0; place < static_cast<float>(spoken->num_samples - 1);
         place = step * static_cast<float>(wave.size())) {
        const int index = static_cast<int>(place);
        const float sample =
            engine::Lerp(spoken->samples[index], spoken->samples[index + 1], place - static_cast<float>(index));
        // Driven a little hard, it sounds raised.
        wave.push_back(std::tanh(sample / 9000.0f));
    }
    delete_wave(spoken);
    return wave;
}

}  // namespace bake
