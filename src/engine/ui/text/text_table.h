#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/lifetime/event.h"

namespace engine {

/// The texts of the current language, by key.
class TextTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static TextTable& Get();
    /// The texts of a file of "key = text" lines.
    static Texts Parse(std::string_view file);

    /// Raised after every load, just before "OnLocalize" goes to everything under the interface roots.
    Event<> OnLoaded;

    /// Replaces all texts with those of a file of "key = text" lines.
    void Load(std::string_view languageName, std::string_view file);
    const std::string& LanguageName() const { return _languageName; }

    /// Prefers the key's " Mobile" or " Controller" variant under that control scheme. A missing text gives the key.
    std::string Text(std::string_view key) const;
    bool Exists(std::string_view key) const;

private:
    const std::string* Find(std::string_view key, std::string_view suffix) const;

    std::string _languageName;
    Texts _texts;
};

/// Short for `TextTable::Get().Text(key)`.
std::string Localize(std::string_view key);

}  // namespace engine
