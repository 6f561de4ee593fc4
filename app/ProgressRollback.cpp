#include "app/ProgressRollback.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <charconv>
#include <string>
#include <system_error>

#include "engine/Debug.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// ".data.rollback-<pid>-XXXXXX" beside the data folder: on the same file system, so putting the
// folder back is one atomic exchange, and never in the shared temporary folder, since the store
// holds the sign-in secrets (mkdtemp makes it owner-only).
std::string CopyPrefix(const fs::path& data) { return "." + data.filename().string() + ".rollback-"; }

// A run killed before its copy went away leaves it behind: remove those whose run has ended.
void RemoveStaleCopies(const fs::path& data) {
    std::error_code ec;
    const std::string prefix = CopyPrefix(data);
    for (const fs::directory_entry& entry : fs::directory_iterator(data.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        long pid = 0;
        const char* first = name.data() + prefix.size();
        const auto [end, err] = std::from_chars(first, name.data() + name.size(), pid);
        if (err != std::errc{} || end == first || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running
        std::error_code gone;
        fs::remove_all(entry.path(), gone);
        engine::Debug::Log("script rollback: removed the copy a stopped run left at " + entry.path().string());
    }
}

}  // namespace

ProgressRollback::ProgressRollback(fs::path dataDir) : data_(std::move(dataDir)) {
    std::error_code ec;
    if (data_.filename().empty()) data_ = data_.parent_path();
    RemoveStaleCopies(data_);
    existed_ = fs::exists(data_, ec);
    if (!existed_) return;
    std::string templ = (data_.parent_path() / (CopyPrefix(data_) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(templ.data())) {
        engine::Debug::LogError("script rollback: no folder for the copy of " + data_.string());
        return;
    }
    copy_ = templ;
    fs::copy(data_, copy_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        engine::Debug::LogError("script rollback: copying " + data_.string() + " failed: " + ec.message());
        fs::remove_all(copy_, ec);
        copy_.clear();
    }
}

ProgressRollback::~ProgressRollback() {
    std::error_code ec;
    if (!copy_.empty()) fs::remove_all(copy_, ec);
}

bool ProgressRollback::Restore() {
    std::error_code ec;
    if (!existed_) {
        fs::remove_all(data_, ec);
        if (ec) engine::Debug::LogError("script rollback: clearing " + data_.string() + " failed: " + ec.message());
        return !ec;
    }
    if (copy_.empty()) {
        engine::Debug::LogError("script rollback: no copy of " + data_.string() + " to restore");
        return false;
    }
    // One exchange: at every moment the folder is either the script's or the copy, never absent.
    if (::renameat2(AT_FDCWD, copy_.c_str(), AT_FDCWD, data_.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno != ENOENT) {
            engine::Debug::LogError("script rollback: putting " + data_.string() +
                                    " back failed: " + std::generic_category().message(errno));
            return false;
        }
        // The run removed the folder itself: the copy simply takes its place.
        fs::rename(copy_, data_, ec);
        if (ec) {
            engine::Debug::LogError("script rollback: restoring " + data_.string() + " failed: " + ec.message());
            return false;
        }
        copy_.clear();
        return true;
    }
    fs::remove_all(copy_, ec);  // now the script's folder
    copy_.clear();
    return true;
}

}  // namespace app
