#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sandbox.h"
#include "probe/harness/match_choice.h"

namespace probe {

/// The fingerprint of the rules' state at one moment of a replay: at each pitch, and once at the end.
struct ReplayMark {
    std::string moment;
    int frame = 0;
    std::uint64_t hash = 0;

    bool operator==(const ReplayMark&) const = default;
};

/// A run of the game that is kept with the code, with what the rules looked like at every pitch of it, so that a
/// change that claims to leave play alone can show that it does. Either a seeded match of the computer against
/// itself, or a script of a person's presses (see RunScript) with its seed.
///
/// The text form, a line each:
///     # any number of comments
///     seed 7
///     traced                         (optional: each mark covers every frame since the mark before it)
///     match SOL HRB 3 night          (home, away, innings; night is optional)
/// or
///     script
///     ...the lines of a script...
///     end
/// and then the marks, as `pitch FRAME HASH` and a last `over FRAME HASH`.
struct Replay {
    std::string comments;
    std::uint64_t seed = 1;
    /// Whether each mark takes in the rules' state of every frame since the one before, and not only its own
    /// moment: a change that alters the course of a play but not where it ends shows too.
    bool isTraced = false;
    std::optional<MatchChoice> match;
    std::string script;
    std::vector<ReplayMark> marks;

    /// Throws std::invalid_argument, with the line, for a text that is not a replay.
    static Replay Parse(std::string_view text);
    std::string Text() const;

    /// Plays it again, headless, and returns the marks of this run.
    std::vector<ReplayMark> Play() const;
};

/// Where the marks of a run first part from the recorded ones, in words; empty when they agree.
std::string FirstDifference(const std::vector<ReplayMark>& recorded, const std::vector<ReplayMark>& played);

}  // namespace probe
