/*
 * Sends each log line through Emit, which redacts it and then hands it to the capture list, the
 * log file and the console as the switches allow. The settings live in one LogState built on first
 * use, while the registered secrets and the keys already told have sets of their own, each with a
 * mutex. Redaction covers only values known when a line is logged, so RegisterSecret has to come
 * first.
 */
#include "engine/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <set>

#include "engine/Secret.h"

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool forced = false;
    bool console = false;
    bool capturing = false;
    std::vector<LogLine> captured;
    std::shared_ptr<spdlog::logger> console_logger;
    std::shared_ptr<spdlog::logger> file_logger;
};

LogState& state() {
    static LogState s;
    return s;
}

struct SecretSet {
    std::mutex mutex;
    std::set<std::string, std::greater<>> values;  // longest-first is not needed: exact matches
};

struct OnceSet {
    std::mutex mutex;
    std::set<std::string, std::less<>> keys;
    // Inserting and testing are one step under the lock, so of several callers with the same key
    // just one gets true.
    bool First(std::string_view key) {
        std::lock_guard lock(mutex);
        return keys.emplace(key).second;
    }
};

OnceSet& told() {
    static OnceSet s;
    return s;
}

SecretSet& secrets() {
    static SecretSet s;
    return s;
}

void Emit(LogLevel level, std::string_view raw) {
    LogState& s = state();
    std::string redacted = Debug::Redact(raw);
    std::string_view text = redacted;
    // Taken before the switches are applied but after redaction, so a test sees fingerprints in
    // place of registered values.
    if (s.capturing) s.captured.push_back({level, std::string(text)});
    bool on = s.enabled || s.forced;
    auto lvl = level == LogLevel::Error ? spdlog::level::err
               : level == LogLevel::Warning ? spdlog::level::warn
                                            : spdlog::level::info;
    // Errors reach the file even when logging is off; the console below has no such exception.
    if (s.file_logger && (on || level == LogLevel::Error)) {
        s.file_logger->log(lvl, "{}", text);
        if (level == LogLevel::Error) s.file_logger->flush();
    }
    if (s.console && on) {
        if (!s.console_logger) {
            s.console_logger = std::make_shared<spdlog::logger>(
                "console", std::make_shared<spdlog::sinks::stderr_sink_st>());
            s.console_logger->set_pattern("[%l] %v");
        }
        s.console_logger->log(lvl, "{}", text);
    }
}

}  // namespace

void Debug::Log(std::string_view text) { Emit(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Emit(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Emit(LogLevel::Error, text); }

bool Debug::LogWarningOnce(std::string_view key, std::string_view text) {
    // The key is spent even if the switches then drop the line. Warnings and errors share one set,
    // so a key told as a warning also silences LogErrorOnce.
    if (!told().First(key)) return false;
    Emit(LogLevel::Warning, text);
    return true;
}

bool Debug::LogErrorOnce(std::string_view key, std::string_view text) {
    if (!told().First(key)) return false;
    Emit(LogLevel::Error, text);
    return true;
}

void Debug::ForgetOnce() {
    std::lock_guard lock(told().mutex);
    told().keys.clear();
}
void Debug::SetEnabled(bool on) { state().enabled = on; }
bool Debug::enabled() { return state().enabled || state().forced; }
void Debug::SetForced(bool on) { state().forced = on; }
void Debug::SetConsole(bool on) { state().console = on; }

void Debug::SetLogFile(const std::string& path) {
    LogState& s = state();
    if (s.file_logger) s.file_logger->flush();
    s.file_logger.reset();
    if (path.empty()) return;
    try {
        // false means append. If opening throws, file_logger is still empty, so the warning below
        // can reach only the capture list and the console.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false);
        s.file_logger = std::make_shared<spdlog::logger>("file", sink);
        s.file_logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file_logger->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& e) {
        Emit(LogLevel::Warning, std::string("Could not open the log file ") + path + ": " + e.what());
    }
}

void Debug::RegisterSecret(const std::string& value) {
    // This also keeps out the empty string, which find would match at every position, so the loop
    // in Redact would not end.
    if (value.size() < 4) return;
    std::lock_guard<std::mutex> lock(secrets().mutex);
    secrets().values.insert(value);
}

std::string Debug::Redact(std::string_view text) {
    std::string out(text);
    // std::mutex is not recursive, so nothing called while it is held may log or redact.
    std::lock_guard<std::mutex> lock(secrets().mutex);
    // Descending order puts a value ahead of its own prefixes: "abcdef" is replaced before "abcd"
    // can break it up.
    for (const auto& v : secrets().values) {
        size_t pos = 0;
        while ((pos = out.find(v, pos)) != std::string::npos) {
            std::string fp = SecretFingerprint(v);
            out.replace(pos, v.size(), fp);
            pos += fp.size();
        }
    }
    return out;
}

// Starting drops the lines of an earlier capture; stopping leaves them readable.
void Debug::StartCapture() { state().capturing = true; state().captured.clear(); }
void Debug::StopCapture() { state().capturing = false; }
const std::vector<LogLine>& Debug::captured() { return state().captured; }
void Debug::ClearCapture() { state().captured.clear(); }
bool Debug::CapturedContains(std::string_view needle) {
    for (const auto& l : state().captured)
        if (l.text.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace engine
