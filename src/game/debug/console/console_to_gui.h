#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "framework/core/singleton.h"

namespace engine {
class LogSink;
struct LogEntry;
}  // namespace engine

namespace game::debug {

/// The developers' console: every message of the engine's log, newest first, coloured by kind and drawn over the
/// whole screen. The configuration file switches it on (`consoleOverlay`), lets an exception switch it on and write an
/// error-log file (`consoleOverlayAutoActiveOnError` with `stopLoggingOnException`), and writes a plain disk log of
/// every message (`diskLog`). With the debug flag the page "Console Overlay" shows and hides it.
class ConsoleToGUI : public framework::ManagerSingleton<ConsoleToGUI> {
    ENGINE_DESCRIBED(ConsoleToGUI);

public:
    enum class MessageKind { Error, Assert, Warning, Log, Exception };

    static constexpr const char* kToggleConsoleOverlayGUI = "Toggle Console Overlay GUI";
    /// The console keeps its text below this size by dropping its oldest part.
    static constexpr size_t kLongestLog = 65536;
    static constexpr size_t kKeptLog = 60000;

    ConsoleToGUI();
    ~ConsoleToGUI() override;

    void OnUpdate() override;
    void OnDisable() override;

    void ToggleGUI();
    static void ForceOn(const char* msg);
    static void ForceOnAutoActivateOnError(bool logFileOnly, const char* msg);

    /// The console's handler of a log message.
    void Log(std::string_view logString, std::string_view stackTrace, MessageKind type);
    /// The disk log's handler: every message of every kind.
    void diskLog(std::string_view logString, std::string_view stackTrace, MessageKind type);
    /// Switches the console on when an error has been seen, and writes the error-log file.
    void Activate();

    /// Draws a text with the console's markup: "##" a "#", "#!" the default colour again, "#x" bold, "#i" italic,
    /// "#n" nothing, "#RRGGBBAA" a colour. Returns false, with the error logged, on a sequence it cannot read.
    static bool FancyLabel(const engine::Rect& rect, std::string_view text, engine::GuiAlignment alignment);
    /// Where the console writes: the screen inside its edge, below the notice of a configuration file when one shows.
    static engine::Rect TextArea();
    /// The value of a hexadecimal text; -1 for any other character, 0 for an empty text.
    static int HexStringToInt(std::string_view hexString);
    /// Captured text, with its "#" written so that the markup shows it as it was.
    static std::string Escape(std::string_view text);

    static std::string GetLogOutputFolderPath();
    /// Appends the text to the file, which it creates when missing. Throws the file system's error.
    static void AppendLogText(const std::string& logFilePath, std::string_view msg);
    static void PrepareLogOutputFile(const std::string& /*logFilePath*/) {}

    static const std::string& Text();
    static void ClearText();
    bool IsActive() const { return active; }
    const std::string& DiskLogFile() const;

    std::string diskLogPath;

private:
    static std::string_view KindName(MessageKind type);
    void Initialise();
    void OnGui();
    void Receive(const engine::LogEntry& entry);
    /// The sink takes messages while the console or the disk log shows them.
    void ListenWhileSubscribed();
    bool ExceptionRecorded() const { return aneLogged || nreLogged || ioeLogged || recursiveLogged; }

    bool initialized = false;
    bool active = false;
    bool autoActivateOnError = false;
    bool aneLogged = false;
    bool nreLogged = false;
    bool ioeLogged = false;
    bool recursiveLogged = false;
    bool _consoleSubscribed = false;
    bool _diskSubscribed = false;
    std::unique_ptr<engine::LogSink> _sink;
    /// The debug pass, while the console is shown.
    engine::Subscriptions _gui;
};

/// A numbered list of the last forty messages that diagnostic code hands to it, drawn on the right third of the screen.
class ScreenLog : public engine::Component {
    ENGINE_DESCRIBED(ScreenLog);

public:
    static constexpr int kMaxLines = 40;

    static const std::string& Message();
    static void SetMessage(std::string_view value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGui();
    /// The debug pass, while the log is enabled.
    engine::Subscriptions _gui;
};

}  // namespace game::debug
