/*
 * Writes one line for each store event to a descriptor named in the environment, or nothing when
 * none is usable. A W line announces a write with its key and a digest, or "-" for a deletion; C,
 * F or R tells how it ended.
 */
#include "engine/store/StoreWriteReport.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

int ReportFd() {
    // Read once, on first use. "7" is accepted; "2", "7x" and "1048576" all give -1, which turns
    // reporting off.
    static const int fd = [] {
        const char* text = std::getenv("BRIMVALE_STORE_REPORT_FD");
        if (!text || !*text) return -1;
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        return (*end == '\0' && n > 2 && n < 1 << 20) ? static_cast<int>(n) : -1;
    }();
    return fd;
}

void Send(std::string line) {
    const int fd = ReportFd();
    if (fd < 0) return;
    line += '\n';
    size_t sent = 0;
    while (sent < line.size()) {
        const ssize_t n = ::write(fd, line.data() + sent, line.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        // A failed write drops the rest of the line without telling the caller.
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// Keys are the game's own names; anything that would break the line is escaped.
std::string KeyText(std::string_view key) {
    std::string out;
    for (unsigned char c : key) {
        // "a b" becomes "a%20b", and a key "*" becomes "%2A", distinct from DeletedAll's star. An
        // empty key is a lone "%", which escaping cannot produce.
        if (c <= ' ' || c == '%' || c == '*' || c >= 0x7f)
            out += fmt::format("%{:02X}", c);
        else
            out += static_cast<char>(c);
    }
    return out.empty() ? "%" : out;
}

}  // namespace

bool StoreWriteReport::on() {
    return ReportFd() >= 0;
}

std::string StoreWriteReport::IntText(int value) {
    return std::to_string(value);
}

std::string StoreWriteReport::FloatText(float value) {
    return fmt::format("{}", value);
}

std::string StoreWriteReport::Digest(PrefType type, std::string_view valueText) {
    // 64-bit FNV-1a. The type number in front keeps the integer 1 and the string "1" apart.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : valueText) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return fmt::format("{}{:016x}", static_cast<int>(type), h);
}

void StoreWriteReport::Begun(std::string_view key, PrefType type, std::string_view valueText) {
    if (on()) Send(fmt::format("W {} {}", KeyText(key), Digest(type, valueText)));
}

void StoreWriteReport::Deleted(std::string_view key) {
    if (on()) Send(fmt::format("W {} -", KeyText(key)));
}

void StoreWriteReport::DeletedAll() {
    if (on()) Send("W * -");
}

void StoreWriteReport::Committed() {
    if (on()) Send("C");
}

void StoreWriteReport::Failed() {
    if (on()) Send("F");
}

void StoreWriteReport::RolledBack() {
    if (on()) Send("R");
}

}  // namespace engine
