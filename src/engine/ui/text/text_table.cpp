/*
 * Holds the texts of the current language and picks the variant that suits the control scheme.
 * Load parses the file, files pointers to the texts by key, stores the language setting and only
 * then tells listeners, so they already find the new texts. Text chooses the variant anew on each
 * call, so a change of scheme shows when a text is next asked for.
 */
#include "engine/ui/text/text_table.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/core/text/strings.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

// The leading space belongs to the suffix: "Play Mobile" varies "Play".
constexpr std::string_view kTouchVariant = " Mobile";
constexpr std::string_view kControllerVariant = " Controller";

// Without the cast, bytes of 0x80 and above, as in UTF-8 letters, would be negative where char is
// signed and count as control bytes.
bool IsControlByte(char byte) {
    return static_cast<unsigned char>(byte) < ' ';
}

void ReadTextLine(std::string_view line, TextTable::Texts& texts) {
    const std::size_t equals = line.find('=');
    if (line.starts_with("//") || equals == std::string_view::npos || equals == 0 || equals + 1 == line.size()) {
        return;
    }
    // Only the first '=' splits, so "a = b = c" files "b = c" under "a". A later line with the
    // same key replaces the earlier one.
    texts[Trim(line.substr(0, equals))] = Replace(Trim(line.substr(equals + 1)), "\\n", "\n");
}

}  // namespace

TextTable& TextTable::Get() {
    return Global<TextTable>();
}

TextTable::Texts TextTable::Parse(std::string_view file) {
    Texts texts;
    while (!file.empty()) {
        // A control byte is consumed alone, since a length of 0 would never shorten the file and
        // the loop would not end. The minimum covers a last line without a line break.
        const std::size_t length = IsControlByte(file.front()) ? 1 : std::min(file.find_first_of("\r\n"), file.size());
        ReadTextLine(file.substr(0, length), texts);
        file.remove_prefix(length);
    }
    return texts;
}

void TextTable::Load(std::string_view languageName, std::string_view file) {
    _languageName = languageName;
    _texts = Parse(file);
    // The entries still point into the replaced texts here, so they must be filed again before any
    // lookup.
    FileTexts();
    Global<Settings>().SetString("Language", _languageName);
    OnLoaded.Raise();
    UiRoot::Broadcast("OnLocalize");
}

void TextTable::FileTexts() {
    _entries.clear();
    for (const auto& [key, text] : _texts) {
        // A map keeps its elements in place, so these pointers hold until `_texts` changes. A
        // variant without a plain text still makes an entry for the plain key, with `text` left
        // null.
        _entries[key].text = &text;
        const std::string_view name = key;
        if (name.ends_with(kTouchVariant)) {
            _entries[std::string(name.substr(0, name.size() - kTouchVariant.size()))].touchText = &text;
        } else if (name.ends_with(kControllerVariant)) {
            _entries[std::string(name.substr(0, name.size() - kControllerVariant.size()))].controllerText = &text;
        }
    }
}

const TextTable::Entry* TextTable::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

std::string TextTable::Text(std::string_view key) const {
    if (key.empty()) {
        return {};
    }
    const ControlScheme scheme = UiInput::Get().Scheme();
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        return std::string(key);
    }
    const std::string* text = nullptr;
    if (scheme != ControlScheme::Mouse) {
        text = scheme == ControlScheme::Touch ? entry->touchText : entry->controllerText;
    }
    text = text != nullptr ? text : entry->text;
    return text != nullptr ? *text : std::string(key);
}

bool TextTable::Exists(std::string_view key) const {
    const Entry* entry = Find(key);
    return entry != nullptr && (entry->text != nullptr || entry->touchText != nullptr);
}

std::string Localize(std::string_view key) {
    return TextTable::Get().Text(key);
}

}  // namespace engine
