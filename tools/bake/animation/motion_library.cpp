/*
 * Turns motion scripts into two maps, one of key poses and one of motions, and hands out their
 * entries by name. Load passes the text of each script to Parse, whose parser first splits it into
 * words and then reads them from left to right through one shared index. Names are looked up
 * during the reading, so a pose or motion has to be defined before another one uses it, either
 * higher up in the same script or in a script parsed earlier.
 */
#include "bake/animation/motion_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "bake/generator.h"

namespace bake {
namespace {

// Exactly `numbers` values must follow the word. They are read into one Vec3, so the count may not
// exceed 3, and components not given stay zero: "elbows 10 20" sets {10, 20, 0}. Two words may
// share a channel and differ in kind, as "lhand" and "lreach" do.
struct ChannelWord {
    std::string_view word;
    Channel channel;
    int numbers;
    Key::Kind kind = Key::Kind::Plain;
};

constexpr ChannelWord kChannelWords[] = {
    {"hips", Channel::Hips, 3},
    {"pelvis", Channel::Pelvis, 3},
    {"chest", Channel::Chest, 3},
    {"head", Channel::Head, 3},
    {"lhand", Channel::LeftHand, 3},
    {"rhand", Channel::RightHand, 3},
    {"lreach", Channel::LeftHand, 3, Key::Kind::Reach},
    {"rreach", Channel::RightHand, 3, Key::Kind::Reach},
    {"lpalm", Channel::LeftPalm, 3},
    {"rpalm", Channel::RightPalm, 3},
    {"elbows", Channel::Elbows, 2},
    {"knees", Channel::Knees, 2},
    {"fingers", Channel::Fingers, 2},
    {"grip", Channel::Grip, 3},
    {"move", Channel::Move, 2},
    {"turn", Channel::Turn, 1},
    {"shift", Channel::Shift, 2},
};

constexpr std::pair<std::string_view, Stride::Style> kStrideWords[] = {
    {"full", Stride::Style::Full},
    {"carry", Stride::Style::Carry},
    {"legs", Stride::Style::Legs},
    {"shuffle", Stride::Style::Shuffle},
};

}  // namespace

/// Reads one script, word by word.
class MotionLibrary::Parser {
public:
    // Drops everything from a '#' to the end of its line; without one, find returns npos and
    // substr keeps the whole line. Line breaks mean nothing to the later reading, and the number
    // stored with each word serves error messages.
    Parser(MotionLibrary& library, const std::string& text, std::string source)
        : _library(library), _source(std::move(source)) {
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::istringstream words(line.substr(0, line.find('#')));
            for (std::string word; words >> word;) {
                _words.push_back({word, number});
            }
        }
    }

    void Run() {
        while (_next < _words.size()) {
            if (Accept("pose")) {
                const std::string name = Word();
                // The right side is evaluated before the map entry is made, so a new pose cannot
                // use its own name. A second definition may build on the first, which it then
                // replaces.
                _library._poses[name] = ReadPose();
            } else if (Accept("motion")) {
                Motion motion = ReadMotion();
                _library._motions[motion.name] = std::move(motion);
            } else {
                Fail("unknown word");
            }
        }
    }

private:
    struct Token {
        std::string text;
        int line;
    };

    // At the end of the script `_next` is one past the last word, so the last word is reported
    // instead. This needs at least one word, which the loop in Run guarantees.
    [[noreturn]] void Fail(std::string_view problem) const {
        const Token& token = _words[std::min(_next, _words.size() - 1)];
        throw std::runtime_error(fmt::format("{}:{}: {} at '{}'", _source, token.line, problem, token.text));
    }

    std::string Peek() const { return _next < _words.size() ? _words[_next].text : std::string(); }

    // Moves on only when the word matches, so callers can try one keyword after another. At the
    // end Peek gives an empty string, which matches no keyword.
    bool Accept(std::string_view word) {
        if (Peek() != word) {
            return false;
        }
        ++_next;
        return true;
    }

    std::string Word() {
        if (_next >= _words.size()) {
            Fail("the script ends early");
        }
        return _words[_next++].text;
    }

    // The whole word has to be a number: for "3rd" strtof stops at the 'r', nothing is consumed
    // and the word is left for the next reader.
    std::optional<float> OptionalNumber() {
        const std::string text = Peek();
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        if (text.empty() || *end != '\0') {
            return std::nullopt;
        }
        ++_next;
        return value;
    }

    float Number() {
        const std::optional<float> value = OptionalNumber();
        if (!value) {
            Fail("expected a number");
        }
        return *value;
    }

    engine::Vec3 Numbers(int count) {
        engine::Vec3 value(0.0f);
        for (int index = 0; index < count; ++index) {
            value[index] = Number();
        }
        return value;
    }

    // After the position, or "hold" in its place, up to two more numbers set the ankle. With one,
    // as in "lfoot hold 15", the ankle becomes {15, 0, 0}; with none its channel is not touched.
    void ReadFoot(KeyPose& pose, Channel foot, Channel ankle) {
        if (Accept("hold")) {
            pose.Set(foot, engine::Vec3(0.0f), Key::Kind::Hold);
        } else {
            pose.Set(foot, Numbers(3));
        }
        if (const std::optional<float> bearing = OptionalNumber()) {
            pose.Set(ankle, {*bearing, OptionalNumber().value_or(0.0f), 0.0f});
        }
    }

    // Keywords are tried before pose names, so a pose named like a keyword cannot be merged by
    // that name. Returns false without consuming anything when the word is neither.
    bool ReadPoseItem(KeyPose& pose) {
        for (const ChannelWord& entry : kChannelWords) {
            if (Accept(entry.word)) {
                pose.Set(entry.channel, Numbers(entry.numbers), entry.kind);
                return true;
            }
        }
        if (Accept("lfoot")) {
            ReadFoot(pose, Channel::LeftFoot, Channel::LeftAnkle);
        } else if (Accept("rfoot")) {
            ReadFoot(pose, Channel::RightFoot, Channel::RightAnkle);
        } else if (Accept("bat")) {
            pose.Set(Channel::Bat, Numbers(3));
            pose.Set(Channel::BatAim, Numbers(2));
        } else if (Accept("ahead")) {
            pose.Translate({0.0f, 0.0f, Number()});
        } else if (_library._poses.contains(Peek())) {
            pose.Merge(_library._poses.at(Word()));
        } else {
            return false;
        }
        return true;
    }

    // Ends at the first word that is no pose item. That word is not an error yet: it goes back to
    // the caller, and if ReadMotion does not know it either, Run fails on it.
    KeyPose ReadPose() {
        KeyPose pose;
        while (ReadPoseItem(pose)) {
        }
        return pose;
    }

    Stride ReadStride() {
        Stride stride;
        stride.start = Number();
        stride.end = Number();
        for (const auto& [word, style] : kStrideWords) {
            if (Accept(word)) {
                stride.style = style;
                break;
            }
        }
        stride.phase = OptionalNumber().value_or(0.0f);
        return stride;
    }

    bool ReadMotionItem(Motion& motion) {
        if (Accept("at")) {
            const float time = Number();
            motion.At(time, ReadPose());
        } else if (Accept("event")) {
            const float time = Number();
            const std::string name = Word();
            motion.Event(time, name, static_cast<int>(OptionalNumber().value_or(0.0f)));
        } else if (Accept("play")) {
            if (!_library._motions.contains(Peek())) {
                Fail("unknown motion");
            }
            const Motion& other = _library._motions.at(Word());
            // The length declared in the script is put back after Play, so a played motion never
            // changes it.
            const float duration = motion.duration;
            motion.Play(other, OptionalNumber().value_or(0.0f));
            motion.duration = duration;
        } else if (Accept("arrive")) {
            const engine::Vec3 numbers = Numbers(3);
            // The first number goes into the waypoint's first field and the other two are x and z:
            // "arrive 0.5 1 2" gives {0.5, {1, 0, 2}}.
            motion.waypoints.push_back({numbers[0], {numbers[1], 0.0f, numbers[2]}});
        } else if (Accept("stride")) {
            motion.strides.push_back(ReadStride());
        } else if (Accept("loop")) {
            motion.loops = true;
        } else if (Accept("gloved")) {
            motion.gloved = true;
        } else {
            return false;
        }
        return true;
    }

    Motion ReadMotion() {
        Motion motion;
        motion.name = Word();
        motion.duration = Number();
        while (ReadMotionItem(motion)) {
        }
        return motion;
    }

    MotionLibrary& _library;
    std::string _source;
    std::vector<Token> _words;
    std::size_t _next = 0;
};

MotionLibrary MotionLibrary::Load(Context& context) {
    std::vector<std::string> paths = context.List("animation", ".motion");
    // The common script goes first because the others may use its poses and motions by name. The
    // partition is stable, so the rest keep their order.
    std::ranges::stable_partition(paths, [](const std::string& path) { return path.ends_with("common.motion"); });
    MotionLibrary library;
    for (const std::string& path : paths) {
        library.Parse(context.ReadText(path), path);
    }
    return library;
}

// Entries are stored one by one as they are completed, so those read before an error remain in the
// library after the throw.
void MotionLibrary::Parse(const std::string& text, const std::string& source) {
    Parser(*this, text, source).Run();
}

KeyPose MotionLibrary::Pose(const std::string& name) const {
    const auto found = _poses.find(name);
    if (found == _poses.end()) {
        throw std::runtime_error("No script describes the pose " + name);
    }
    return found->second;
}

Motion MotionLibrary::Get(const std::string& name) const {
    const auto found = _motions.find(name);
    if (found == _motions.end()) {
        throw std::runtime_error("No script describes the motion " + name);
    }
    return found->second;
}

}  // namespace bake
