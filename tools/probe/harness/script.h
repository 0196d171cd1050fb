#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/enum.h"
#include "probe/harness/harness.h"
#include "probe/harness/registered.h"

namespace probe {

/// A script that cannot be understood, as against a game that does not do what it says.
class ScriptError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The words of one line after its verb, taken from the left. Asking for what is not there throws a ScriptError.
class ScriptLine {
public:
    ScriptLine(std::vector<std::string> words, engine::Path shotsFolder)
        : _words(std::move(words)), _shotsFolder(std::move(shotsFolder)) {}

    bool HasMore() const { return _next < _words.size(); }
    std::string Word();
    int Integer();
    float Number();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);

    template <class E>
    E Member() {
        const std::string word = Word();
        if (const std::optional<E> member = engine::ParseEnum<E>(word, /*ignoreCase=*/true)) {
            return *member;
        }
        throw ScriptError("There is no such name as \"" + word + "\".");
    }

    /// Empty when no pictures are wanted.
    const engine::Path& ShotsFolder() const { return _shotsFolder; }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
    engine::Path _shotsFolder;
};

/// A word that may start a line of a script. docs/probe.md lists them.
struct ScriptVerb : Registered<ScriptVerb> {
    ScriptVerb(std::string name, void (*action)(Harness&, ScriptLine&)) : Registered(std::move(name)), run(action) {
        Register(this);
    }

    void (*run)(Harness&, ScriptLine&);
};

/// Follows a script: a verb and its words on each line, "quotes" around a word with blanks, # before a comment.
/// Throws a ScriptError or a RunFailure that names the line.
void RunScript(Harness& harness, std::string_view script, const engine::Path& shotsFolder = {});

}  // namespace probe
