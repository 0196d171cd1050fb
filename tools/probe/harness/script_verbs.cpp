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
    const std::string word = line.HasMore() ? line.Word() : "x1";
    if (!word.starts_with('x')) {
        throw ScriptError("\"" + word + "\" is none of down, up and a count such as x3.");
    }
    for (int left = ScriptLine({word.substr(1)}, {}).Integer(); left > 0; --left) {
        press();
    }
}

std::optional<bool> DownOrUp(ScriptLine& line) {
    if (line.Take("down")) {
        return true;
    }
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
        return negated != (subject == "node" ? engine::FindNode(value) != nullptr : harness.Observe(subject) == value);
    }

    std::string Text() const { return (negated ? "not " : "") + subject + " " + value; }

    bool negated;
    std::string subject;
    std::string value;
};

int WaitLimit(ScriptLine& line) {
    return line.Take("within") ? line.Integer() : kDefaultWaitFrames;
}

const ScriptVerb kKeyVerb("key", [](Harness& harness, ScriptLine& line) {
    const auto key = line.Member<engine::Key>();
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
    const int width = line.Integer();
    engine::Global<engine::Screen>().ReportSize(width, line.Integer());
});

const ScriptVerb kWaitVerb("wait", [](Harness& harness, ScriptLine& line) {
    const ScriptCondition condition(line);
    harness.RunUntil([&] { return condition.Holds(harness); }, condition.Text(), WaitLimit(line));
});

const ScriptVerb kExpectVerb("expect", [](Harness& harness, ScriptLine& line) {
    const ScriptCondition condition(line);
    harness.RunUntil([&] { return condition.Holds(harness); }, condition.Text(), 0);
});

const ScriptVerb kShowVerb("show", [](Harness& harness, ScriptLine& line) {
    const std::string name = line.Word();
    fmt::print("{}: {}\n", name, harness.Observe(name));
});

const ScriptVerb kShotVerb("shot", [](Harness& harness, ScriptLine& line) {
    const std::string name = line.Word();
    if (!line.ShotsFolder().empty()) {
        harness.SaveScreenshot(line.ShotsFolder() / (name + ".png"));
    }
});

const ScriptVerb kRestartVerb("restart", [](Harness& harness, ScriptLine& line) {
    harness.Restart();
    if (!line.ShotsFolder().empty()) {
        harness.OpenRenderer();
    }
    harness.Boot();
});

}  // namespace
}  // namespace probe
