#pragma once

#include <string>
#include <string_view>

#include "engine/core/data/enum.h"

namespace game {

/// A member's name is also the name of its language file.
ENGINE_ENUM(SystemLanguage, Chinese = 6, Dutch = 9, English = 10, French = 14, German = 15, Italian = 21, Japanese = 22,
            Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34, Unknown = 42);

/// Whether a count takes the singular of the word it counts. English, German and Spanish keep it for one alone;
/// French takes it for none as for one ("0 Retrait", "1 Retrait", "2 Retraits"). Japanese has a single form.
bool CountTakesSingular(SystemLanguage language, int count);

/// The locale that the player's messages are in, such as "fr_CA.UTF-8": `Global<SystemLocale>()`. It starts as the
/// process's environment gives it.
struct SystemLocale {
    SystemLocale();

    SystemLanguage Language() const;

    std::string name;
};

}  // namespace game
