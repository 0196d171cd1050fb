/*
 * Plays one match to its end and measures it on the way. Run chooses the clubs, enters the match
 * and adds listeners that gather figures in the command's fields; Play then runs frame after frame
 * until the game is over. The two work together through those fields: the pitch listener sets back
 * the counter by which Play notices a stuck match, and the frame listener writes down the phase
 * that Play noted before the frame. The logs are written even if the match fails, the report only
 * if it ends.
 */
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/time/clocks.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/camera/camera_manager.h"
#include "game/save/storage/operation.h"
#include "probe/command.h"
#include "probe/harness/allocations.h"
#include "probe/harness/full_match.h"
#include "probe/harness/harness.h"
#include "probe/harness/match_record.h"
#include "probe/progress.h"

namespace probe {
namespace {

/// A match in which nothing is pitched for this long is stuck.
constexpr int kMatchStallFrames = 180 * kFramesPerSecond;
// Bounds the picture options and is the default last frame to picture. It does not cut a match
// short.
constexpr int kLastMatchFrame = 10'000'000;

// An empty code takes the club numbered by the fallback, which must lie from 0 to kClubCount - 1.
// A code must equal the enumerator's name exactly, case included, or the loop runs out and the
// argument is refused.
game::eTeam ClubFromCode(const std::string& code, int fallback) {
    for (int club = 0; club < game::kClubCount; ++club) {
        if (code.empty() ? club == fallback : code == engine::EnumName(static_cast<game::eTeam>(club))) {
            return static_cast<game::eTeam>(club);
        }
    }
    throw BadArgument("no club has the code " + code);
}

// Linux gives ru_maxrss in kilobytes, so 524288 becomes 512. The peak covers the whole life of the
// process, the boot included.
int PeakMegabytes() {
    constexpr int kKilobytesPerMegabyte = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / kKilobytesPerMegabyte);
}

// The second number in statm is the resident size in pages: 51200 pages of 4096 bytes give 200. If
// the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int CountNodes(const std::vector<engine::Node*>& nodes) {
    int count = 0;
    for (const engine::Node* node : nodes) {
        // One for the node itself plus everything below it, so a root with two leaves counts as 3.
        count += 1 + CountNodes(node->Children());
    }
    return count;
}

/// Runs one frame outside of every other function, so that a profiler told to count only inside this one counts the
/// frames listed for `--profile-frames` and nothing else.
[[gnu::noinline]] void RunProfiledFrame(Harness& harness) {
    harness.RunFrame();
}

/// The frame numbers listed in a text file, one to a line.
std::set<int> ReadFrameList(const std::string& file) {
    std::set<int> frames;
    std::istringstream lines(engine::ReadTextFile(file));
    // Words are split at any white space, so blank lines do no harm, and the set drops repeated
    // numbers.
    for (std::string word; lines >> word;) {
        try {
            frames.insert(std::stoi(word));
        } catch (const std::logic_error&) {
            // logic_error is the common base of what stoi throws for a word that is no number and
            // for one too large for an int.
            throw BadArgument(fmt::format("{} lists \"{}\", which is not a frame", file, word));
        }
    }
    return frames;
}

/// What the process holds at the end of an inning: its memory, the scene's nodes and the device's objects.
engine::Json MemorySample(int inning) {
    constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
    const engine::GlCensus census = engine::CountGlObjects();
    engine::Json sample = engine::Json::Object({{"inning", inning},
                                                {"rss_mb", std::round(ResidentMegabytes() * 10.0) / 10.0},
                                                {"nodes", CountNodes(engine::World::Get().Roots())}});
    // Rounds to a tenth of a megabyte, like the resident size above: 12.34 becomes 12.3.
    const auto megabytes = [](std::int64_t bytes) {
        return std::round(static_cast<double>(bytes) / kBytesPerMegabyte * 10.0) / 10.0;
    };
    engine::Json device = engine::Json::Object();
    for (int kind = 0; kind < engine::GlObject::kKinds; ++kind) {
        const auto which = static_cast<engine::GlObject::Kind>(kind);
        sample[std::string(engine::KindName(which))] = census.Live(which);
        // Live counts are listed for every kind, even at zero, but sizes only where there are
        // bytes. A kind absent from device_mb therefore holds none.
        if (census.Bytes(which) != 0) {
            device[std::string(engine::KindName(which))] = megabytes(census.Bytes(which));
        }
    }
    sample["device_mb"] = device;
    return sample;
}

// An instance is good for one run: the figures gathered in its fields start from their
// initialisers and are not cleared by Run.
class MatchCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("--innings", _innings, "The length of the match").Between(1, 9);
        arguments.Add("--home", _home, "The home club's code");
        arguments.Add("--away", _away, "The visiting club's code");
        arguments.Add("--night", _isNight, "Plays under the lights");
        arguments.Add("--report", _reportFile, "Where to write the figures").InExistingFolder();
        arguments.Add("--log", _logFile, "Where to write a line per pitch and play").InExistingFolder();
        arguments.Add("--shots", _shotsFolder, "Where to put pictures, and a list of the camera's changes")
            .InExistingFolder();
        // The lower limit of 1 also keeps IsShotDue from dividing by zero.
        arguments.Add("--shot-every", _framesBetweenShots, "The frames between pictures").Between(1, kLastMatchFrame);
        arguments.Add("--shots-from", _firstShotFrame, "The frame of the first picture").Between(0, kLastMatchFrame);
        arguments.Add("--shots-to", _lastShotFrame, "The last frame to picture").Between(0, kLastMatchFrame);
        arguments.Add("--wav", _soundFile, "Where to write the sound").InExistingFolder();
        arguments.Add("--frames", _framesFile, "Where to write each frame's processor time and the match's phase")
            .InExistingFolder();
        arguments.Add("--profile-frames", _profiledFramesFile,
                      "A list of frames to run inside the one function that a profiler is told to count");
    }

    void Run(const RunOptions& options) override {
        // The clubs are chosen before the harness is built, so a wrong code is refused before
        // anything boots. The mask keeps the low 31 bits, so that the int cannot be negative and
        // its remainders are valid club numbers: seed 4294967299 becomes 3. The report shows this
        // reduced number, while the harness gets the options with the full seed.
        const MatchChoice choice = Choose(static_cast<int>(options.seed & 0x7fffffff));
        Harness harness(options);
        if (!_shotsFolder.empty()) {
            harness.OpenRenderer();
        }
        game::BallGameModel& match = EnterFullMatch(harness, choice);
        MatchRecord record(match);
        match.OnPlayTimedOut.Add(&record, [this] { ++_failsafes; });
        match.OnBallPitched.Add(&record, [this] { _framesSincePitch = 0; });
        // The next line uses the camera manager's instance, which need not be there yet when the
        // match has been entered.
        harness.RunUntil([] { return game::CameraManager::IsValid(); }, "the cameras");
        game::CameraManager::Instance()->OnCameraModeChanged.Add(&record, [this](game::CameraMode mode) {
            // Six digits and the engine's frame number, as in the pictures' names, so the line for
            // 000600 belongs beside 000600.png.
            _cameraLog += fmt::format("{:06} {}\n", engine::Time::Frame(), mode);
        });
        harness.OnFrameRun.Add(&record, [this, &harness](double seconds) {
            // The same time is kept in two units: 0.0042 seconds is 4.2 milliseconds in the
            // report's figures and 4200 microseconds in the line for --frames.
            _frameMs.push_back(seconds * 1000.0);
            if (!_framesFile.empty()) {
                _frameLines += fmt::format("{} {:.0f} {}\n", engine::Time::Frame(), seconds * 1e6, _phaseOfFrame);
            }
            _frameAllocations.push_back(harness.LastFrameAllocations());
        });
        if (!_shotsFolder.empty()) {
            // TakeShot notes the starting count just before it asks for the picture, and the
            // difference is taken here, once the screen is drawn.
            engine::Global<engine::Graphics>().OnScreenDrawn.Add(
                &record, [this] { _pictureAllocations.push_back(AllocationsSoFar() - _allocationsBeforePicture); });
        }
        if (!_soundFile.empty()) {
            engine::Global<engine::Audio>().StartRecording();
        }
        // The saves of the boot are not the match's.
        game::WaitForSaveWriters();
        // The result is dropped on purpose, to start the count afresh. The wait has to come first,
        // or a boot save still being written would be counted later as the match's.
        game::TakeSaveWriterFigures();

        try {
            Play(harness, match);
        } catch (...) {
            // A failed match is when the logs are needed most. The bare rethrow keeps the
            // exception's type, by which RunProbe chooses the exit status.
            WriteLog(record);
            throw;
        }
        WriteLog(record);
        // Saves still under way must end before WriteReport takes their figures, or they would be
        // missing from them.
        game::WaitForSaveWriters();
        WriteReport(choice, record);
        // This comes after the report, so the figures are at hand when the books disagree. The
        // sound comes later still and is not written in that case.
        if (const std::string differences = record.BooksDisagreement(); !differences.empty()) {
            throw std::runtime_error("the books do not balance:\n" + differences);
        }
        if (!_soundFile.empty()) {
            engine::WriteTextFile(_soundFile, engine::EncodeSound(engine::Global<engine::Audio>().StopRecording(),
                                                                  engine::SoundFormat::Wav));
        }
        harness.Finish();
    }

private:
    MatchChoice Choose(int seed) const {
        const game::eTeam home = ClubFromCode(_home, seed % game::kClubCount);
        // The step lies from 1 to kClubCount - 1, so a visiting club taken from the seed is never
        // the home club. With 10 clubs, seed 23 gives home 3, step 1 + (161 + 2) % 9 = 2 and away
        // 5. Taking the remainder by 1000 before multiplying keeps the product small.
        const int step = 1 + (seed % 1000 * 7 + seed / game::kClubCount) % (game::kClubCount - 1);
        const game::eTeam away = ClubFromCode(_away, (static_cast<int>(home) + step) % game::kClubCount);
        if (home == away) {
            // Only a given --away code can lead here. As the home club may come from the seed, the
            // same code can be fine with one seed and refused with another.
            throw BadArgument("a club cannot play itself");
        }
        return {home, away, _innings, _isNight, seed};
    }

    void Play(Harness& harness, const game::BallGameModel& match) {
        Progress progress;
        const std::set<int> profiledFrames =
            _profiledFramesFile.empty() ? std::set<int>() : ReadFrameList(_profiledFramesFile);
        while (!match.IsGameOver()) {
            // Noted before the frame runs, because the frame listener writes it once the state may
            // already have moved on.
            _phaseOfFrame = engine::EnumName(match.State());
            // The frame about to run will carry the next number: frame 600 is picked while the
            // clock still says 599. This matches the numbers that --frames writes, so its output
            // can serve to make the list.
            if (profiledFrames.contains(engine::Time::Frame() + 1)) {
                RunProfiledFrame(harness);
            } else {
                harness.RunFrame();
            }
            if (!_shotsFolder.empty()) {
                // The "Saving" badge stays up until the file is on the disk, which the game polls each frame. Letting
                // this frame's saves reach the disk before the next one puts it down on the same frame in every run,
                // however fast the disk, and so with it whatever the pictures draw after it.
                game::WaitForSaveWriters();
            }
            // Pictures are numbered by the frames that the log gives.
            const int frame = engine::Time::Frame();
            // The pitch listener sets the counter to 0 during the frame, so it holds the frames
            // since the last pitch, or since the start if there was none.
            if (++_framesSincePitch > kMatchStallFrames) {
                throw std::runtime_error(fmt::format("the match is stuck in state {}", match.State()));
            }
            if (IsShotDue(frame)) {
                TakeShot(harness, frame);
            }
            // A change of inning means that the previous one is over: when the number goes from 0
            // to 1, the sample is stored as inning 1.
            if (match.Inning() != _inningSampled) {
                _memory.Add(MemorySample(_inningSampled + 1));
                _inningSampled = match.Inning();
            }
            progress.Report(fmt::format("inning {}", match.Inning()));
        }
        // The last inning ends with the game and not with a change of number, so the loop has not
        // sampled it.
        _memory.Add(MemorySample(_inningSampled + 1));
    }

    // Both ends count: from frame 100, every 300 frames, pictures fall on 100, 400 and 700. The
    // test against the first frame is needed as well as the remainder, which is also 0 at whole
    // steps before it.
    bool IsShotDue(int frame) const {
        return !_shotsFolder.empty() && frame >= _firstShotFrame && frame <= _lastShotFrame &&
               (frame - _firstShotFrame) % _framesBetweenShots == 0;
    }

    void TakeShot(Harness& harness, int frame) {
        const engine::Path file = engine::Path(_shotsFolder) / fmt::format("{:06}.png", frame);
        _allocationsBeforePicture = AllocationsSoFar();
        harness.SaveScreenshot(file);
        const engine::DrawStats stats = engine::Global<engine::Graphics>().Stats();
        // The two maxima are kept apart and may come from different pictures.
        _mostDrawn.calls = std::max(_mostDrawn.calls, stats.calls);
        _mostDrawn.triangles = std::max(_mostDrawn.triangles, stats.triangles);
    }

    // Run calls this on success and on failure alike. The text is gathered in memory and written
    // in one go, so nothing is on the disk while the match is still being played.
    void WriteLog(const MatchRecord& record) const {
        if (!_logFile.empty()) {
            engine::WriteTextFile(_logFile, record.Text());
        }
        if (!_framesFile.empty()) {
            engine::WriteTextFile(_framesFile, _frameLines);
        }
        if (!_shotsFolder.empty()) {
            engine::WriteTextFile(engine::Path(_shotsFolder) / "cameras.txt", _cameraLog);
        }
    }

    /// Blocks taken from the heap per frame of the match, or per picture; null where the build does not count them.
    static engine::Json AllocationFigures(std::vector<std::uint64_t>& counts) {
        if (!AreAllocationsCounted() || counts.empty()) {
            return engine::Json();
        }
        // Sorts the caller's list itself, so the order of the frames is lost; call it once the
        // match is over.
        std::ranges::sort(counts);
        const auto percentile = [&counts](std::size_t percent) {
            // Takes the value at a rank, rounded down, without interpolating: of 200 counts, the
            // 50th percentile is index 199 * 50 / 100 = 99 and the 99th is index 197.
            return static_cast<double>(counts[(counts.size() - 1) * percent / 100]);
        };
        double total = 0.0;
        for (const std::uint64_t count : counts) {
            total += static_cast<double>(count);
        }
        return engine::Json::Object(
            {{"p50", percentile(50)}, {"p99", percentile(99)}, {"mean", total / static_cast<double>(counts.size())}});
    }

    /// What the match's saves cost: the files written, flushed, overtaken or left alone, and a frame's longest wait.
    static engine::Json SaveFigures() {
        const game::SaveWriterFigures figures = game::TakeSaveWriterFigures();
        const auto byFile = [](const std::map<std::string, int>& counts) {
            engine::Json files = engine::Json::Object();
            for (const auto& [file, count] : counts) {
                files[file] = count;
            }
            return files;
        };
        // The report gives both this sum over the files and, under synced_by_file, its parts.
        int syncs = 0;
        for (const auto& [file, count] : figures.syncs) {
            syncs += count;
        }
        return engine::Json::Object({{"written", figures.copies},
                                     {"synced", syncs},
                                     {"superseded_by_file", byFile(figures.superseded)},
                                     {"synced_by_file", byFile(figures.syncs)},
                                     {"unchanged_by_file", byFile(figures.unchanged)},
                                     {"frame_wait_ms_max", figures.longestFrameWaitMs}});
    }

    void WriteReport(const MatchChoice& choice, const MatchRecord& record) {
        // The percentiles below read by rank, so the times must be sorted first; rank 100 is then
        // the last and longest. At least one frame must have been run.
        std::ranges::sort(_frameMs);
        const auto percentile = [this](std::size_t percent) { return _frameMs[(_frameMs.size() - 1) * percent / 100]; };
        const int frames = static_cast<int>(_frameMs.size());
        engine::Json report = engine::Json::Object(
            {{"seed", choice.seed},
             {"frames", frames},
             {"game_seconds", frames / kFramesPerSecond},
             {"cpu_seconds", CpuSeconds()},
             {"frame_ms",
              engine::Json::Object({{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}})},
             {"peak_mb", PeakMegabytes()},
             {"allocations_per_frame", AllocationFigures(_frameAllocations)},
             {"memory", _memory},
             {"failsafes", _failsafes},
             {"saves", SaveFigures()},
             {"away", record.SideReport(game::TeamSide::Away)},
             {"home", record.SideReport(game::TeamSide::Home)}});
        // Without pictures nothing is gathered for this part, so the report leaves it out instead
        // of showing zeros.
        if (!_shotsFolder.empty()) {
            report["draw"] =
                engine::Json::Object({{"calls_max", _mostDrawn.calls},
                                      {"triangles_max", _mostDrawn.triangles},
                                      {"allocations_per_picture", AllocationFigures(_pictureAllocations)}});
        }
        PrintOrWrite(report, _reportFile);
    }

    int _innings = 9;
    std::string _home;
    std::string _away;
    bool _isNight = false;
    std::string _reportFile;
    std::string _logFile;
    std::string _shotsFolder;
    int _framesBetweenShots = 5 * kFramesPerSecond;
    int _firstShotFrame = 0;
    int _lastShotFrame = kLastMatchFrame;
    std::string _soundFile;
    std::string _framesFile;
    std::string _profiledFramesFile;

    std::string _cameraLog;
    /// A line per frame of the match for `--frames`: its number, its processor time in microseconds and the match's
    /// phase as it began.
    std::string _frameLines;
    // Set by Play before each frame and read by the frame listener.
    std::string _phaseOfFrame;
    std::vector<double> _frameMs;
    std::vector<std::uint64_t> _frameAllocations;
    /// From the call for a picture until its screen is drawn, the encoding left out.
    std::vector<std::uint64_t> _pictureAllocations;
    std::uint64_t _allocationsBeforePicture = 0;
    engine::DrawStats _mostDrawn;
    int _failsafes = 0;
    /// One sample as each inning ends.
    engine::Json _memory = engine::Json::Array();
    // The match's inning number when memory was last sampled; Play compares it with the current
    // one after every frame.
    int _inningSampled = 0;
    int _framesSincePitch = 0;
};

const CommandEntry kMatchCommand("match", "Plays computer against computer to the end", MakeCommand<MatchCommand>);

}  // namespace
}  // namespace probe
