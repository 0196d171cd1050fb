/*
 * Turns a script into steps and runs them in order. The whole script is read and its verbs looked
 * up before the first step runs, so a misspelt verb on the last line stops it before the game is
 * touched; wrong words after a verb show only when their step is reached.
 */
#include "probe/harness/script.h"

#include <iomanip>
#include <sstream>

#include "engine/core/text/strings.h"

namespace probe {
namespace {

struct ScriptStep {
    std::string place;
    const ScriptVerb* verb = nullptr;
    std::vector<std::string> words;
};

std::vector<std::string> WordsOfLine(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A # starts a comment only where a word would start: A#B is one word, and so is a quoted
    // "#1".
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

std::vector<ScriptStep> ReadSteps(std::string_view script) {
    std::vector<ScriptStep> steps;
    int number = 0;
    for (const std::string& line : engine::SplitLines(script)) {
        // Blank lines and comments are counted too, so the number is that of the line in the
        // script.
        const std::string place = fmt::format("Line {} ({})", ++number, engine::Trim(line));
        const std::vector<std::string> words = WordsOfLine(line);
        if (words.empty()) {
            continue;
        }
        const ScriptVerb* verb = ScriptVerb::Find(words.front());
        if (verb == nullptr) {
            throw ScriptError(fmt::format("{}: the verbs are {}.", place, engine::Join(ScriptVerb::Names(), ", ")));
        }
        steps.push_back({place, verb, {words.begin() + 1, words.end()}});
    }
    return steps;
}

}  // namespace

std::string ScriptLine::Word() {
    if (!HasMore()) {
        throw ScriptError("The line ends too soon.");
    }
    return _words[_next++];
}

int ScriptLine::Integer() {
    const std::string word = Word();
    if (const std::optional<int> value = engine::ParseInt(word)) {
        return *value;
    }
    throw ScriptError("\"" + word + "\" is not a whole number.");
}

float ScriptLine::Number() {
    const std::string word = Word();
    if (const std::optional<float> value = engine::ParseFloat(word); value && std::isfinite(*value)) {
        return *value;
    }
    throw ScriptError("\"" + word + "\" is not a number.");
}

bool ScriptLine::Take(std::string_view word) {
    // A word that does not match stays unread, so a verb can try an optional word and read it as
    // something else.
    const bool matches = HasMore() && _words[_next] == word;
    _next += matches ? 1 : 0;
    return matches;
}

void RunScript(Harness& harness, std::string_view script, const engine::Path& shotsFolder) {
    for (const ScriptStep& step : ReadSteps(script)) {
        try {
            ScriptLine line(step.words, shotsFolder);
            step.verb->run(harness, line);
            // Only the verb knows how many words it takes, so this check has to come after it has
            // run.
            if (line.HasMore()) {
                throw ScriptError("\"" + line.Word() + "\" is one word too many.");
            }
        } catch (const std::invalid_argument& error) {
            throw ScriptError(step.place + ": " + error.what());
        } catch (const RunFailure& failure) {
            // Stays a RunFailure, so a caller can still tell a game that did not comply from a
            // faulty script.
            throw RunFailure(step.place + ": " + failure.what());
        }
    }
}

}  // namespace probe
