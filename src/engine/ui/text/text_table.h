#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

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
    /// A key's own text and its variants, where the file has them; they point into `_texts`.
    struct Entry {
        const std::string* text = nullptr;
        const std::string* touchText = nullptr;
        const std::string* controllerText = nullptr;
    };
    /// Hashes a key held as a string and a key asked as a view alike.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    /// Files every text under its key, and every variant under the key that it varies as well.
    void FileTexts();
    const Entry* Find(std::string_view key) const;

    std::string _languageName;
    Texts _texts;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> _entries;
};

/// Short for `TextTable::Get().Text(key)`.
std::string Localize(std::string_view key);

}  // namespace engine
