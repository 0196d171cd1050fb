/*
 * Collects the engine's log into one marked-up text, newest message first, draws it over the
 * screen and can copy messages to disk. A log sink hands entries to Receive, which passes them to
 * Log for the screen and diskLog for the file; OnGui draws the collected text through FancyLabel.
 * Nothing is captured until OnUpdate finds GlobalData valid and runs Initialise, which reads the
 * configuration and makes the subscriptions. Text, forced switches and file name live in one
 * global ConsoleStatics, so they can be set before a console exists and outlast it. ScreenLog
 * keeps its own numbered list there too.
 */
#include "game/debug/console/console_to_gui.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/environment.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/log.h"
#include "framework/core/errors.h"
#include "game/boot/records/global_data.h"

namespace game::debug {
namespace {

// Colours are in FancyLabel's markup: red, green, blue and alpha, two hexadecimal digits each, so
// this one is opaque red. Log puts one of them before a message and kEndColor after it.
constexpr const char* kErrorColor = "#FF0000FF";
constexpr const char* kAssertColor = "#00FFFFFF";
constexpr const char* kWarningColor = "#FFFF00FF";
constexpr const char* kEndColor = "#!";
constexpr float kConsoleEdge = 10.0f;
/// Each blank at the end of a segment of marked-up text stands for this much space.
constexpr float kBlankPixels = 5.0f;
/// A colour is "#" and eight hexadecimal digits, and one more character must follow.
constexpr size_t kColorSequence = 10;
constexpr float kScreenLogFontSize = 14.0f;

/// What lasts for the whole run, whichever console object is alive.
struct ConsoleStatics {
    // Set by ForceOn and never set back. Initialise treats it as if the configuration had asked
    // for the overlay.
    bool forceOn = false;
    bool forceOnAutoActivateOnError = false;
    // Keeps OnGui from drawing, while capturing and the error-log file go on as usual.
    bool disableGui = false;
    // The newest message stands first, so cutting the end of the text drops the oldest part.
    std::string myLog;
    std::string diskLogFile;
    // Counts every message ScreenLog was ever given, not those it still holds; the numbers shown
    // are worked out from it.
    int screenLines = 0;
    std::string screenMessage;
};

ConsoleStatics& Statics() {
    return engine::Global<ConsoleStatics>();
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct, where localtime would return one shared by the whole
    // process.
    localtime_r(&now, &local);
    return local;
}

std::string FormatTime(const char* format) {
    const std::tm local = LocalNow();
    // The expanded text and its terminator must fit here, as strftime otherwise leaves the
    // contents unspecified. "%Y%m%d-%H%M%S" needs 16 bytes.
    char text[64];
    std::strftime(text, sizeof(text), format, &local);
    return text;
}

// Null until GlobalData is valid, so a caller has to test one or the other before it reads a
// setting.
const ConfigurationFile* Configuration() {
    return GlobalData::IsValid() ? &GlobalData::Instance()->RosterUpdateSettings() : nullptr;
}

bool StopLoggingOnException() {
    return GlobalData::IsValid() && GlobalData::Instance()->CheckConfigStopLoggingOnException();
}

/// A kind of error that freezes the console, by the names under which it is logged.
struct WatchedError {
    std::string_view names[2];
    // Points at a member of the console that receives the message, so an entry is only good for
    // the length of that call.
    bool* flag;

    // An unused name is skipped because an empty text is found in every string: without the test,
    // an entry with one name would match every message.
    bool IsIn(std::string_view text) const {
        return std::ranges::any_of(names, [text](std::string_view name) {
            return !name.empty() && text.find(name) != std::string_view::npos;
        });
    }
};

// Maps channels of 0 to 255 onto 0 to 1: 255 gives 1.0 and 51 gives 0.2.
engine::Color ColorOf(int red, int green, int blue, int alpha) {
    constexpr float kByte = 255.0f;
    return {red / kByte, green / kByte, blue / kByte, alpha / kByte};
}

/// One stretch of marked-up text that is drawn in one style.
struct MarkupSegment {
    std::string_view text;
    engine::GuiTextStyle style;
    /// The blanks at its end, which stand for space of their own.
    size_t blanks = 0;
    /// A line feed follows it.
    bool endsRow = false;
};

/// The rows of a marked-up text, aligned as asked: a row of centred or right-aligned text starts with the room that
/// its text leaves in the rectangle, shared or all of it.
class MarkupRows {
public:
    MarkupRows(engine::ImmediateGui& gui, engine::GuiAlignment alignment, float width)
        : _gui(gui), _alignment(alignment), _width(width) {}

    /// Opens the row whose segments are these.
    void Open(std::span<const MarkupSegment> row) const {
        // Every Open must be paired with one Close, which ends the horizontal group begun here.
        _gui.BeginHorizontal();
        if (_alignment == engine::GuiAlignment::Left) {
            return;
        }
        // The width the row will take, counted as FancyLabel draws it: each text as measured in
        // its own style, plus the extra space for its trailing blanks.
        float used = 0.0f;
        for (const MarkupSegment& segment : row) {
            if (!segment.text.empty()) {
                used += _gui.MeasureText(segment.text, segment.style).x;
            }
            used += kBlankPixels * static_cast<float>(segment.blanks);
        }
        // A row wider than the rectangle gets no lead and starts at the left edge. With a width of
        // 200 and 80 used, 120 is left: centred text starts at 60, right-aligned text at 120.
        const float room = std::max(0.0f, _width - used);
        const float lead = _alignment == engine::GuiAlignment::Center ? room / 2.0f : room;
        if (lead > 0.0f) {
            _gui.Space(lead);
        }
        _gui.FlexibleSpace();
    }

    void Close() const {
        // Right-aligned text must end at the edge, so no stretching space may follow it; the other
        // alignments fill up the rest of the row.
        if (_alignment != engine::GuiAlignment::Right) {
            _gui.FlexibleSpace();
        }
        _gui.EndHorizontal();
    }

private:
    engine::ImmediateGui& _gui;
    engine::GuiAlignment _alignment;
    float _width;
};

}  // namespace

ENGINE_TYPE(ConsoleToGUI, engine::Component) {
    ENGINE_FIELD(diskLogPath);
    type.Method("ToggleGUI", &ConsoleToGUI::ToggleGUI).Invoke(ConsoleToGUI::kToggleConsoleOverlayGUI, false);
}

ENGINE_TYPE(ScreenLog, engine::Component) {}

ConsoleToGUI::ConsoleToGUI() = default;
// Defined here and not in the header, where LogSink is only declared: destroying the unique_ptr to
// it needs the complete type.
ConsoleToGUI::~ConsoleToGUI() = default;

const std::string& ConsoleToGUI::Text() {
    return Statics().myLog;
}

void ConsoleToGUI::ClearText() {
    Statics().myLog.clear();
}

const std::string& ConsoleToGUI::DiskLogFile() const {
    return Statics().diskLogFile;
}

std::string_view ConsoleToGUI::KindName(MessageKind type) {
    switch (type) {
        case MessageKind::Error:
            return "Error";
        case MessageKind::Assert:
            return "Assert";
        case MessageKind::Warning:
            return "Warning";
        case MessageKind::Log:
            return "Log";
        case MessageKind::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can still point out a kind that was added and not handled.
    return "Log";
}

std::string ConsoleToGUI::GetLogOutputFolderPath() {
    return engine::GetEnvironment().userFolder;
}

void ConsoleToGUI::AppendLogText(const std::string& logFilePath, std::string_view msg) {
    // On a first run the user folder is not made yet; the log makes it rather than failing for the rest of the run.
    const std::filesystem::path folder = std::filesystem::path(logFilePath).parent_path();
    // A bare file name has no parent folder, and then there is nothing to make. A failure to make
    // the folder is not reported here; it shows when the file cannot be opened.
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    // The file is opened and closed again for each call, so nothing is held between messages.
    // Append mode creates it when missing and keeps what is already there.
    std::ofstream file(logFilePath, std::ios::app | std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + logFilePath);
    }
    file << msg;
    if (!file) {
        throw std::runtime_error("cannot write " + logFilePath);
    }
}

std::string ConsoleToGUI::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Doubles each "#", so "a#1" becomes "a##1", which FancyLabel draws as "a#1". Escaping a text
    // twice would show the "#" twice.
    for (const char letter : text) {
        escaped += letter;
        if (letter == '#') {
            escaped += '#';
        }
    }
    return escaped;
}

// Polls until the configuration can be read. ForceOn and ForceOnAutoActivateOnError clear the flag
// to have Initialise run again.
void ConsoleToGUI::OnUpdate() {
    if (!initialized && GlobalData::IsValid()) {
        Initialise();
    }
}

void ConsoleToGUI::Initialise() {
    initialized = true;
    // Relies on the test in OnUpdate: without a valid GlobalData this would dereference null.
    const ConfigurationFile& config = *Configuration();
    ConsoleStatics& statics = Statics();
    active = config.consoleOverlay || statics.forceOn;
    autoActivateOnError = config.consoleOverlayAutoActiveOnError || statics.forceOnAutoActivateOnError;
    // The sink survives a second initialisation. Its handler captures this object, which is sound
    // because the object owns the sink and destroys it with itself.
    if (!_sink) {
        _sink = std::make_unique<engine::LogSink>([this](const engine::LogEntry& entry) { Receive(entry); });
    }
    if (active || autoActivateOnError) {
        _consoleSubscribed = true;
        // Clearing first keeps a repeated initialisation from leaving two handlers that would draw
        // the console twice.
        _gui.Clear();
        _gui.Add(engine::Global<engine::ImmediateGui>().OnPass(), this, &ConsoleToGUI::OnGui);
    } else {
        // With neither switch set the component turns itself off. The disk log subscribes only
        // after this, since OnDisable may drop its subscription, and so it can go on while the
        // component is disabled.
        SetEnabled(false);
    }
    if (config.diskLog) {
        diskLogPath = GetLogOutputFolderPath();
        statics.diskLogFile = diskLogPath + "/" + FormatTime("%Y%m%d-%H%M%S") + ".log";
        _diskSubscribed = true;
    }
    ListenWhileSubscribed();
    if (_diskSubscribed) {
        // Logged once the sink is taking messages, so that this line can itself go into the new
        // file.
        engine::LogInfo("diskLogFile created: {}", statics.diskLogFile);
    }
}

// Has to be called after every change of either subscription flag; the sink does not follow them
// by itself.
void ConsoleToGUI::ListenWhileSubscribed() {
    if (_sink) {
        _sink->SetTaking(_consoleSubscribed || _diskSubscribed);
    }
}

void ConsoleToGUI::OnDisable() {
    _consoleSubscribed = false;
    _gui.Clear();
    // When GlobalData is no longer valid, the disk subscription stays as it is.
    if (GlobalData::IsValid() && GlobalData::Instance()->CheckDiskLog()) {
        _diskSubscribed = false;
    }
    ListenWhileSubscribed();
}

void ConsoleToGUI::Receive(const engine::LogEntry& entry) {
    // What the handlers log themselves is not captured again.
    static thread_local bool receiving = false;
    if (receiving) {
        return;
    }
    receiving = true;
    MessageKind kind = MessageKind::Log;
    // The channel is tested before the level, so an exception keeps its own kind whatever level it
    // was logged at. No entry is turned into an Assert here.
    if (entry.channel == engine::kExceptionChannel) {
        kind = MessageKind::Exception;
    } else if (entry.level == engine::LogLevel::Error) {
        kind = MessageKind::Error;
    } else if (entry.level == engine::LogLevel::Warning) {
        kind = MessageKind::Warning;
    }
    // The console comes first, so that a notice of a failed disk write ends up above the message
    // that met the failure.
    if (_consoleSubscribed) {
        Log(entry.text, {}, kind);
    }
    if (_diskSubscribed) {
        diskLog(entry.text, {}, kind);
    }
    receiving = false;
}

void ConsoleToGUI::Log(std::string_view logString, std::string_view stackTrace, MessageKind type) {
    // Once a watched error has been seen, the console's text is frozen so that later messages
    // cannot push it out. Nothing clears the flags, so this lasts as long as the object; the disk
    // log is not affected.
    if (GlobalData::IsValid() && StopLoggingOnException() && ExceptionRecorded()) {
        return;
    }
    const char* color = nullptr;
    if (type == MessageKind::Error || type == MessageKind::Exception) {
        color = kErrorColor;
    } else if (type == MessageKind::Assert) {
        color = kAssertColor;
    } else if (type == MessageKind::Warning) {
        color = kWarningColor;
    }
    // Captured text is shown as it was written: a "#" in it is no markup.
    std::string line = fmt::format("{}{}: {}\n{}", color != nullptr ? color : "", KindName(type), Escape(logString),
                                   color != nullptr ? kEndColor : "");
    // These kinds get an extra line for the stack trace, which stays blank when the trace is
    // empty, as it is for messages from Receive.
    const bool isError = type == MessageKind::Error || type == MessageKind::Assert || type == MessageKind::Exception;
    if (isError) {
        line += Escape(stackTrace) + "\n";
    }
    ConsoleStatics& statics = Statics();
    // Added before the watched errors are looked for, so the file that Activate writes contains
    // the message that caused it.
    statics.myLog = line + statics.myLog;

    if (isError && GlobalData::IsValid() && StopLoggingOnException()) {
        // The game's own errors of these kinds are logged under their class names, which are watched beside the
        // exceptions' usual names.
        const std::string missingArgument = engine::ClassName(typeid(framework::MissingArgumentError));
        const std::string nullReference = engine::ClassName(typeid(engine::NullReferenceError));
        const std::string invalidOperation = engine::ClassName(typeid(framework::InvalidOperationError));
        // The entries hold views of the three strings above, which therefore must be named
        // variables that live until the loop is done.
        const WatchedError watched[] = {
            {{"ArgumentNullException", missingArgument}, &aneLogged},
            {{"NullReferenceException", nullReference}, &nreLogged},
            {{"InvalidOperationException", invalidOperation}, &ioeLogged},
            {{"method was called recursively", {}}, &recursiveLogged},
        };
        for (const WatchedError& each : watched) {
            if (each.IsIn(logString)) {
                *each.flag = true;
                // Does nothing if the console is already active, so a message that matches several
                // entries writes one file.
                Activate();
            }
        }
    }
    // Trimmed last, after Activate has written the text in full. Cutting from 65536 to 60000
    // leaves room for about 5500 more characters, so the cut is not repeated for each message.
    if (statics.myLog.size() >= kLongestLog) {
        statics.myLog.resize(kKeptLog);
    }
}

void ConsoleToGUI::diskLog(std::string_view logString, std::string_view stackTrace, MessageKind type) {
    ConsoleStatics& statics = Statics();
    try {
        AppendLogText(statics.diskLogFile, fmt::format("{}: {}\n{}\n", KindName(type), logString, stackTrace));
    } catch (const std::exception& error) {
        // A disk that refuses the log must not break the message that was being logged: the disk log stops, and says
        // so at the top of the console.
        _diskSubscribed = false;
        ListenWhileSubscribed();
        statics.myLog = fmt::format("ERROR ConsoleToGUI: disk log write failed for:\n {}\n {}\n", statics.diskLogFile,
                                    Escape(error.what())) +
                        statics.myLog;
    }
}

void ConsoleToGUI::Activate() {
    // Only the change from inactive to active writes a file; switching the console off with
    // ToggleGUI makes another one possible.
    if (active || !autoActivateOnError) {
        return;
    }
    active = true;
    ConsoleStatics& statics = Statics();
    statics.myLog = "ConsoleToGUI: auto activated due to error being detected.\n\n" + statics.myLog;
    // Declared outside the try block so that the handler can name the file that failed.
    std::string path;
    try {
        // tm_year counts from 1900 and tm_mon from 0, hence the additions. Month and day are not
        // padded but the time is: five past nine gives "09-05-00".
        const std::tm now = LocalNow();
        path = fmt::format("{}/Zarvo.ConsoleToGUI.ERROR.log.{}-{}-{}-{:02}-{:02}-{:02}.txt", GetLogOutputFolderPath(),
                           now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
        AppendLogText(path, "Zarvo.ConsoleToGUI log write timestamp: " + FormatTime("%c") + "\n\n");
        AppendLogText(path, statics.myLog);
        statics.myLog = "ConsoleToGUI: error log file written to: " + Escape(path) + "\n\n" + statics.myLog;
    } catch (const std::exception& error) {
        statics.myLog = fmt::format("ERROR ConsoleToGUI: log file write failed for:\n {}\n {}\n", Escape(path),
                                    Escape(error.what())) +
                        statics.myLog;
    }
}

void ConsoleToGUI::ToggleGUI() {
    active = !active;
    // Hiding the console drops its text, so when shown again it holds only what has arrived since.
    // The subscriptions stay as they are.
    if (!active) {
        ClearText();
    }
}

void ConsoleToGUI::ForceOn(const char* msg) {
    ConsoleStatics& statics = Statics();
    if (statics.forceOn) {
        return;
    }
    statics.forceOn = true;
    // A console that found nothing to do has disabled itself. Clearing initialized and enabling it
    // lets the next OnUpdate initialise it again, now with the switch set. One that is not yet
    // initialised needs no help, as it will read the switch itself.
    if (IsValid() && Instance()->initialized && !Instance()->IsEnabled()) {
        Instance()->initialized = false;
        Instance()->SetEnabled(true);
    }
    if (msg != nullptr) {
        statics.myLog = fmt::format("ConsoleToGUI.ForceOn: {}\n", msg) + statics.myLog;
    }
}

void ConsoleToGUI::ForceOnAutoActivateOnError(bool logFileOnly, const char* msg) {
    ConsoleStatics& statics = Statics();
    if (statics.forceOnAutoActivateOnError) {
        return;
    }
    statics.forceOnAutoActivateOnError = true;
    // Only the first call counts: a later one returns above and cannot change whether the console
    // is drawn.
    statics.disableGui = logFileOnly;
    if (IsValid() && Instance()->initialized && !Instance()->IsEnabled()) {
        Instance()->initialized = false;
        Instance()->SetEnabled(true);
    }
    if (msg != nullptr) {
        statics.myLog = fmt::format("\nConsoleToGUI.ForceOnAutoActivateOnError: {}\n\n", msg) + statics.myLog;
    }
}

void ConsoleToGUI::OnGui() {
    if (!active || Statics().disableGui) {
        return;
    }
    FancyLabel(TextArea(), Statics().myLog, engine::GuiAlignment::Left);
}

// On a screen of 1280 by 720 without a notice this gives x 10, y 10, width 1260 and height 700. A
// notice that ends at 50 moves the top to 60 and leaves a height of 650, never less than 0.
engine::Rect ConsoleToGUI::TextArea() {
    const engine::Vec2 screen = engine::Global<engine::ImmediateGui>().ScreenSize();
    float top = kConsoleEdge;
    // The notice of a configuration file stands in the same corner; the console starts below it.
    if (const std::optional<engine::Rect> notice =
            GlobalData::IsValid() ? GlobalData::Instance()->ConfigurationNoticeArea() : std::nullopt) {
        top = std::max(top, notice->Max().y + kConsoleEdge);
    }
    return {kConsoleEdge, top, screen.x - 2 * kConsoleEdge, std::max(0.0f, screen.y - top - kConsoleEdge)};
}

int ConsoleToGUI::HexStringToInt(std::string_view hexString) {
    int value = 0;
    int weight = 1;
    // Reads from the last digit to the first while the weight grows by 16: "1F" gives 15 + 1 * 16
    // = 31. Lower-case digits count as well.
    for (auto letter = hexString.rbegin(); letter != hexString.rend(); ++letter) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(*letter)));
        int digit = 0;
        if (upper >= '0' && upper <= '9') {
            digit = upper - '0';
        } else if (upper >= 'A' && upper <= 'F') {
            digit = upper - 'A' + 10;
        } else {
            return -1;
        }
        value += digit * weight;
        weight *= 16;
    }
    return value;
}

bool ConsoleToGUI::FancyLabel(const engine::Rect& rect, std::string_view text, engine::GuiAlignment alignment) {
    // The text is read first, so that each row knows its width before it is laid out.
    std::vector<MarkupSegment> segments;
    const char* error = nullptr;
    engine::GuiTextStyle style;
    std::optional<engine::Color> color;
    enum class Pending { None, Bold, Italic } pending = Pending::None;

    size_t position = 0;
    // The end of the text is a valid position: an empty text still yields one empty segment, and
    // so does the end of a text after its last line feed. Setting resume to one past the size ends
    // the loop.
    while (position <= text.size()) {
        const size_t mark = text.find('#', position);
        const size_t lineFeed = text.find('\n', position);
        // The style is fixed before the next mark is read, so a mark changes only the text after
        // it. In "a#FF0000FFb" the "a" keeps the old colour and the "b" is red.
        style.color = color;
        // One font style at a time: italic after bold takes its place, and neither is undone within the text.
        if (pending == Pending::Bold) {
            style.bold = true;
            style.italic = false;
        } else if (pending == Pending::Italic) {
            style.italic = true;
            style.bold = false;
        }

        size_t end = text.size();
        size_t resume = text.size() + 1;
        bool endsRow = false;
        Pending next = Pending::None;
        // Whichever comes first, a "#" or a line feed, ends the segment; with neither, the segment
        // takes the rest of the text.
        if (mark != std::string_view::npos && (lineFeed == std::string_view::npos || mark < lineFeed)) {
            const char after = mark + 1 < text.size() ? text[mark + 1] : '\0';
            end = mark;
            resume = mark + 2;
            if (after == '#') {
                // Keeps the first "#" as the last character of this segment and skips the second:
                // "a##b" becomes "a#" and "b".
                end = mark + 1;
            } else if (after == '!') {
                color.reset();
            } else if (after == 'x') {
                next = Pending::Bold;
            } else if (after == 'i') {
                next = Pending::Italic;
            } else if (after != 'n') {
                // A "#" at the very end of the text lands here too and is an error.
                if (text.size() - mark < kColorSequence) {
                    error = "Invalid # escape sequence";
                    // Leaves the loop before the current segment is stored: what came before is
                    // still drawn, the text right in front of the bad sequence is not.
                    break;
                }
                int channels[4];
                for (int i = 0; i < 4 && error == nullptr; ++i) {
                    channels[i] = HexStringToInt(text.substr(mark + 1 + 2 * i, 2));
                    if (channels[i] < 0) {
                        error = "Invalid color sequence";
                    }
                }
                if (error != nullptr) {
                    break;
                }
                color = ColorOf(channels[0], channels[1], channels[2], channels[3]);
                // Skips the "#" and its eight digits, nine characters in all.
                resume = mark + kColorSequence - 1;
            }
        } else if (lineFeed != std::string_view::npos) {
            end = lineFeed;
            resume = lineFeed + 1;
            endsRow = true;
        }
        pending = next;

        const std::string_view segment = text.substr(position, end - position);
        const size_t trimmed = segment.find_last_not_of(' ');
        // For "ab  " the last other character is at 1, so 4 - 1 - 1 = 2 blanks; a segment of
        // nothing but blanks counts them all.
        const size_t blanks = trimmed == std::string_view::npos ? segment.size() : segment.size() - trimmed - 1;
        segments.push_back({segment, style, blanks, endsRow});
        position = resume;
    }

    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    const MarkupRows rows(gui, alignment, rect.width);
    const std::span<const MarkupSegment> all(segments);
    // Returns the segments from first up to and including the one that ends the row. The limit on
    // the length allows first to equal the number of segments, which happens when an error follows
    // a line feed, and gives an empty row.
    const auto rowFrom = [&](size_t first) {
        size_t last = first;
        while (last < all.size() && !all[last].endsRow) {
            ++last;
        }
        return all.subspan(first, std::min(last + 1, all.size()) - first);
    };

    gui.BeginArea(rect);
    gui.BeginVertical();
    rows.Open(rowFrom(0));
    for (size_t i = 0; i < all.size(); ++i) {
        const MarkupSegment& segment = all[i];
        if (!segment.text.empty()) {
            gui.LayoutLabel(segment.text, segment.style);
        }
        if (segment.blanks > 0) {
            gui.Space(kBlankPixels * static_cast<float>(segment.blanks));
        }
        if (segment.endsRow) {
            rows.Close();
            rows.Open(rowFrom(i + 1));
        }
    }
    // The groups and the area are closed on this path as well, since a Begin without its End would
    // upset whatever is drawn afterwards.
    if (error != nullptr) {
        engine::LogInfo("{}", error);
        gui.EndHorizontal();
        gui.EndVertical();
        gui.EndArea();
        return false;
    }
    rows.Close();
    gui.FlexibleSpace();
    gui.EndVertical();
    gui.EndArea();
    return true;
}

const std::string& ScreenLog::Message() {
    return Statics().screenMessage;
}

void ScreenLog::SetMessage(std::string_view value) {
    ConsoleStatics& statics = Statics();
    ++statics.screenLines;
    // Each message starts with its own line feed, so until the first rebuild the text begins with
    // an empty line.
    statics.screenMessage += fmt::format("\n{}: {}", statics.screenLines, value);
    if (statics.screenLines <= kMaxLines) {
        return;
    }
    std::vector<std::string_view> pieces;
    // The pieces are views into screenMessage, which must not change until the new text is
    // complete; that is why it is built apart and moved in at the end.
    std::string_view rest = statics.screenMessage;
    for (size_t cut = rest.find('\n'); cut != std::string_view::npos; cut = rest.find('\n')) {
        pieces.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    pieces.push_back(rest);
    const size_t first = pieces.size() - kMaxLines;
    std::string rebuilt;
    // Number of the oldest message kept: after the 41st it is 41 - 40 + 1 = 2.
    int number = statics.screenLines - kMaxLines + 1;
    for (size_t i = first; i < pieces.size(); ++i, ++number) {
        // Cuts off the old number, which ends at the first blank, as the line gets its number
        // anew: "17: ready" leaves "ready".
        const size_t blank = pieces[i].find(' ');
        const std::string_view body = blank == std::string_view::npos ? pieces[i] : pieces[i].substr(blank + 1);
        rebuilt += fmt::format("{}{}: {}", i > first ? "\n" : "", number, body);
    }
    statics.screenMessage = std::move(rebuilt);
}

void ScreenLog::OnEnable() {
    _gui.Add(engine::Global<engine::ImmediateGui>().OnPass(), this, &ScreenLog::OnGui);
}

void ScreenLog::OnDisable() {
    _gui.Clear();
}

void ScreenLog::OnGui() {
    if (Message().empty()) {
        return;
    }
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    const engine::Vec2 screen = gui.ScreenSize();
    // The division is done in whole numbers, so the left edge falls on a whole pixel if the width
    // is whole: 1280 gives 1280 - 426 = 854.
    const float left = screen.x - static_cast<float>(static_cast<int>(screen.x) / 3);
    gui.Label({left, 0, screen.x, screen.y}, Message(),
              {.color = engine::Color{1, 1, 1, 1}, .size = kScreenLogFontSize});
}

}  // namespace game::debug
