/*
 * Defines the verbs of the script language. Each constant enters itself in the registry of
 * ScriptVerb when the program starts, and RunScript finds it there by its first word. A verb takes
 * its words from the ScriptLine strictly from left to right, so the order of the reads is the
 * grammar of the line. The conditions of wait, expect and keep are one type and mean the same in
 * all three.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/input/devices.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "probe/harness/script.h"

namespace probe {
namespace {

constexpr int kDefaultWaitFrames = 60 * kFramesPerSecond;

/// An optional "x3" repeats a press.
template <class PressOnce>
void PressAsOftenAsAsked(ScriptLine& line, PressOnce press) {
    // No word at all means one press.
    const std::string word = line.HasMore() ? line.Word() : "x1";
    if (!word.starts_with('x')) {
        throw ScriptError("\"" + word + "\" is none of down, up and a count such as x3.");
    }
    // The digits go through a ScriptLine of their own to share the parsing and the error of
    // Integer. "x3" presses three times, "x0" not at all.
    for (int left = ScriptLine({word.substr(1)}, {}).Integer(); left > 0; --left) {
        press();
    }
}

std::optional<bool> DownOrUp(ScriptLine& line) {
    if (line.Take("down")) {
        return true;
    }
    // An empty result means that neither word was there, which is not the same as false for "up".
    // Callers test for a value first and read the next word as something else when there is none.
    return line.Take("up") ? std::optional(false) : std::nullopt;
}

int PadSlot(ScriptLine& line) {
    const int pad = line.Integer();
    if (pad < 0 || pad >= engine::Devices::kPadCount) {
        throw ScriptError("The controllers are 0 to 3.");
    }
    return pad;
}

engine::Vec2 NumberPair(ScriptLine& line) {
    const float x = line.Number();
    return {x, line.Number()};
}

/// "[not] node NAME" for an active node, or "[not] OBSERVATION VALUE".
struct ScriptCondition {
    explicit ScriptCondition(ScriptLine& line) : negated(line.Take("not")), subject(line.Word()), value(line.Word()) {}

    bool Holds(Harness& harness) const {
        // The comparison works as an exclusive or: for "not node Menu" with no such node, negated
        // is true and the finding false, so the condition holds. An observation has to equal the
        // value exactly, case included.
        return negated != (subject == "node" ? engine::FindNode(value) != nullptr : harness.Observe(subject) == value);
    }

    std::string Text() const { return (negated ? "not " : "") + subject + " " + value; }

    // The constructor reads one word into each of these in the order they are declared here,
    // whatever the order of its initialisers. Moving a field would change which word it gets.
    bool negated;
    std::string subject;
    std::string value;
};

int WaitLimit(ScriptLine& line) {
    return line.Take("within") ? line.Integer() : kDefaultWaitFrames;
}

const ScriptVerb kKeyVerb("key", [](Harness& harness, ScriptLine& line) {
    const auto key = line.Member<engine::Key>();
    // "down" and "up" are single changes, so a key can stay held over the lines between them;
    // anything else is a whole press.
    if (const std::optional<bool> down = DownOrUp(line)) {
        harness.Hold(key, *down);
    } else {
        PressAsOftenAsAsked(line, [&] { harness.Press(key); });
    }
});

const ScriptVerb kPadVerb("pad", [](Harness& harness, ScriptLine& line) {
    const int pad = PadSlot(line);
    const auto button = line.Member<engine::PadButton>();
    if (const std::optional<bool> down = DownOrUp(line)) {
        harness.Hold(button, *down, pad);
    } else {
        PressAsOftenAsAsked(line, [&] { harness.Press(button, pad); });
    }
});

const ScriptVerb kAxisVerb("axis", [](Harness& harness, ScriptLine& line) {
    const int pad = PadSlot(line);
    const auto axis = line.Member<engine::PadAxis>();
    harness.Tilt(axis, line.Number(), pad);
});

const ScriptVerb kPlugVerb("plug", [](Harness& harness, ScriptLine& line) { harness.PlugPad(PadSlot(line)); });
const ScriptVerb kUnplugVerb("unplug", [](Harness& harness, ScriptLine& line) { harness.UnplugPad(PadSlot(line)); });
const ScriptVerb kClickVerb("click", [](Harness& harness, ScriptLine& line) { harness.Click(NumberPair(line)); });
const ScriptVerb kTypeVerb("type", [](Harness& harness, ScriptLine& line) { harness.Type(line.Word()); });
const ScriptVerb kFramesVerb("frames", [](Harness& harness, ScriptLine& line) { harness.RunFrames(line.Integer()); });
const ScriptVerb kSecondsVerb("seconds", [](Harness& harness, ScriptLine& line) { harness.RunSeconds(line.Number()); });
const ScriptVerb kErrorVerb("expect-error",
                            [](Harness& harness, ScriptLine& line) { harness.ExpectError(line.Word()); });

const ScriptVerb kMouseVerb("mouse", [](Harness& harness, ScriptLine& line) {
    // Tried first, because a line without "down" or "up" still has both its numbers unread for
    // NumberPair.
    if (const std::optional<bool> down = DownOrUp(line)) {
        harness.Hold(engine::MouseButton::Left, *down);
    } else {
        harness.MoveMouse(NumberPair(line));
    }
});

const ScriptVerb kWheelVerb("wheel", [](Harness& harness, ScriptLine& line) {
    engine::Global<engine::Devices>().ReportWheel({0.0f, line.Number()});
});

const ScriptVerb kSizeVerb("size", [](Harness& harness, ScriptLine& line) {
    // Read before the call, since C++ does not fix the order in which arguments are evaluated, and
    // the height could otherwise be taken first.
    const int width = line.Integer();
    engine::Global<engine::Screen>().ReportSize(width, line.Integer());
});

const ScriptVerb kWaitVerb("wait", [](Harness& harness, ScriptLine& line) {
    const ScriptCondition condition(line);
    harness.RunUntil([&] { return condition.Holds(harness); }, condition.Text(), WaitLimit(line));
});

/// "keep key Space then pad 0 East every 1 until context 69 within 200000": does each action in turn, one every so
/// many seconds, until the condition holds; past the limit in frames it fails as a wait does.
const ScriptVerb kKeepVerb("keep", [](Harness& harness, ScriptLine& line) {
    // Begins with one empty action to collect the words before the first "then". "key Space then
    // pad 0 East" becomes two lists, of two and three words.
    std::vector<std::vector<std::string>> actions(1);
    for (std::string word = line.Word(); word != "every"; word = line.Word()) {
        if (word == "then") {
            actions.emplace_back();
        } else {
            actions.back().push_back(word);
        }
    }
    const float seconds = line.Number();
    if (!line.Take("until")) {
        throw ScriptError("\"keep\" goes on \"until\" a condition.");
    }
    const ScriptCondition condition(line);
    const int limit = WaitLimit(line);
    std::vector<std::pair<const ScriptVerb*, std::vector<std::string>>> steps;
    for (std::vector<std::string>& action : actions) {
        const ScriptVerb* verb = action.empty() ? nullptr : ScriptVerb::Find(action.front());
        // An empty list comes from a "then" with nothing before or after it. An inner "keep"
        // cannot work, because the outer one would take its "every" and "until". All actions are
        // checked before the first one runs.
        if (verb == nullptr || action.front() == "keep") {
            throw ScriptError("Each action of \"keep\" is a line of its own verbs, such as key Space.");
        }
        steps.emplace_back(verb, std::vector<std::string>(action.begin() + 1, action.end()));
    }
    // At least one frame, even for "every 0": with a pause of none, spent would not grow and the
    // limit would never be reached.
    const int pause = std::max(1, static_cast<int>(seconds * kFramesPerSecond));
    int spent = 0;
    // The condition is tested before each action, so if it holds at the start nothing is pressed.
    for (std::size_t turn = 0; !condition.Holds(harness); ++turn) {
        // With a limit of 100 and a pause of 60, actions start at 0 and 60 and the wait fails at
        // 120. Only pauses are counted, not the frames that an action runs by itself.
        if (spent > limit) {
            // Fails as a wait does, saying what it waited for.
            harness.RunUntil([&] { return condition.Holds(harness); }, condition.Text(), 0);
        }
        const auto& [verb, words] = steps[turn % steps.size()];
        // Made anew each turn, because reading a ScriptLine uses up its words.
        ScriptLine action(words, line.ShotsFolder());
        verb->run(harness, action);
        // The pause ends as soon as the condition holds, so no further action disturbs what was
        // waited for.
        for (int frame = 0; frame < pause && !condition.Holds(harness); ++frame) {
            harness.RunFrames(1);
        }
        spent += pause;
    }
});

const ScriptVerb kExpectVerb("expect", [](Harness& harness, ScriptLine& line) {
    const ScriptCondition condition(line);
    // A wait with no frames to spare: the condition has to hold now.
    harness.RunUntil([&] { return condition.Holds(harness); }, condition.Text(), 0);
});

const ScriptVerb kShowVerb("show", [](Harness& harness, ScriptLine& line) {
    const std::string name = line.Word();
    fmt::print("{}: {}\n", name, harness.Observe(name));
});

const ScriptVerb kShotVerb("shot", [](Harness& harness, ScriptLine& line) {
    // The name is read even when no pictures are wanted; left unread, it would make RunScript
    // report a word too many.
    const std::string name = line.Word();
    if (!line.ShotsFolder().empty()) {
        harness.SaveScreenshot(line.ShotsFolder() / (name + ".png"));
    }
});

const ScriptVerb kRestartVerb("restart", [](Harness& harness, ScriptLine& line) {
    harness.Restart();
    // Only a run that saves pictures opens a renderer again, and it does so before the boot.
    if (!line.ShotsFolder().empty()) {
        harness.OpenRenderer();
    }
    harness.Boot();
});

}  // namespace
}  // namespace probe
