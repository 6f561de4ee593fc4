#pragma once
// Game logging through spdlog. The launch can switch logging off; errors still reach the log
// file when one is set. Tests can capture lines to check what the game said.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    template <class... A>
    static void Logf(fmt::format_string<A...> f, A&&... a) { Log(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void LogWarningf(fmt::format_string<A...> f, A&&... a) { LogWarning(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void LogErrorf(fmt::format_string<A...> f, A&&... a) { LogError(fmt::format(f, std::forward<A>(a)...)); }

    // One line per key for the life of the process: a missing reference or an operation that does
    // nothing yet is told once, not every frame. False when the key was told before.
    static bool LogWarningOnce(std::string_view key, std::string_view text);
    static bool LogErrorOnce(std::string_view key, std::string_view text);
    // Forgets which keys were told (a test starts as a fresh process would).
    static void ForgetOnce();

    // The global switch (the game's own "logger enabled").
    static void SetEnabled(bool on);
    static bool enabled();
    // Keeps logging on whatever the game asks (--log).
    static void SetForced(bool on);
    // Print to the console (stderr). Off in tests and headless runs unless asked.
    static void SetConsole(bool on);
    // Appends every line (errors always) to this file; empty closes it.
    static void SetLogFile(const std::string& path);

    // Values that must never appear in a log line; each is shown as its fingerprint instead.
    // Values shorter than 4 characters are not tracked (they would mask ordinary text).
    static void RegisterSecret(const std::string& value);
    // The redaction applied to every line (exposed for journals that write their own files).
    static std::string Redact(std::string_view text);

    // Test capture: every line, whatever the switch says.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& captured();
    static bool CapturedContains(std::string_view needle);
    static void ClearCapture();
};

}  // namespace engine
