/*
 * Turns each entry into one redacted line of JSON and appends it to the journal file, which is
 * opened and closed again on each call. SetPath and Append take the same mutex.
 */
#include "platform/Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/Debug.h"

namespace platform {

void Journal::SetPath(std::filesystem::path path) {
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = std::move(path);
}

void Journal::Append(const nlohmann::ordered_json& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (path_.empty()) return;
    // Indent -1 keeps the entry on one line, and invalid UTF-8 is replaced instead of throwing.
    std::string line =
        engine::Debug::Redact(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    line += '\n';
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Debug::LogWarning("Could not open the journal " + path_.string());
        return;
    }
    const char* p = line.data();
    size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fd);
}

}  // namespace platform
