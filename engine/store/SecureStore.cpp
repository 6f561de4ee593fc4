/*
 * Holds named secrets in a map that mirrors one JSON object of strings on disk. Open fills the map
 * through Load and moves an unusable file aside. Set and Delete change a copy of the map, let
 * Persist replace the file with it, and adopt the copy only when that worked. An empty path makes
 * Persist succeed without touching the disk, which is how a memory store works. GetMovingFrom
 * takes over values from a PreferenceStore, saving here before it deletes there.
 */
#include "engine/store/SecureStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Debug.h"
#include "engine/Notice.h"
#include "engine/json/JsonShape.h"
#include "engine/store/PreferenceStore.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Has to run before another library call can change errno.
std::string Errno() {
    return std::strerror(errno);
}

// One write may take only part of the data: if 4096 of 5000 bytes go out, the next call starts at
// 4096 with 904 left. A result of zero counts as failure, so the loop cannot spin.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename or unlink in the folder durable.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder. A failure is
    // ignored, since the rename or unlink has already taken effect.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::unique_ptr<SecureStore> SecureStore::OpenInMemory() {
    return std::unique_ptr<SecureStore>(new SecureStore());
}

std::unique_ptr<SecureStore> SecureStore::Open(const fs::path& path) {
    std::unique_ptr<SecureStore> store(new SecureStore());
    store->path_ = path;
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (!store->Load()) {
        // Load may have added entries before it met a bad one, and a partial set must not remain.
        store->values_.clear();
        fs::path aside;
        for (int n = 1;; ++n) {
            aside = path;
            aside += fmt::format(".damaged-{}", n);
            if (!fs::exists(aside, ec)) break;
        }
        fs::rename(path, aside, ec);
        if (ec)
            Debug::LogErrorf(
                "Secure store {} is unreadable and could not be moved aside ({}); starting empty",
                path.string(), ec.message());
        else
            Debug::LogErrorf("Secure store {} is unreadable; moved it to {} and started empty", path.string(),
                             aside.string());
        Notice::Tell(ec ? fmt::format("the sign-in details {} are unreadable and could not be moved aside ({}); "
                                      "started without them",
                                      path.string(), ec.message())
                        : fmt::format("the sign-in details {} were unreadable; they are kept as {} and a fresh "
                                      "set started",
                                      path.string(), aside.string()));
    }
    return store;
}

// False when the file exists but cannot be used.
bool SecureStore::Load() {
    // O_NOFOLLOW makes a symbolic link at this path fail to open, so it is treated as unusable. A
    // missing file is the normal first run and leaves the map empty.
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        Debug::LogErrorf("Secure store {} cannot be opened: {}", path_.string(), Errno());
        return false;
    }
    struct stat st {};
    // Checks the descriptor and not the path, so the file examined is the one that is read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Debug::LogErrorf("Secure store {} is not a regular file", path_.string());
        return false;
    }
    // Mode 0644, for example, differs from 0600 and is tightened. If that fails, loading still
    // goes on.
    if ((st.st_mode & 0777) != kOwnerOnly) {
        if (::fchmod(fd, kOwnerOnly) == 0)
            Debug::LogWarningf("Secure store {} had mode {:o}; set it to 600", path_.string(),
                               st.st_mode & 0777);
        else
            Debug::LogErrorf("Secure store {} has mode {:o} and it cannot be changed: {}", path_.string(),
                             st.st_mode & 0777, Errno());
    }
    std::string text;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Debug::LogErrorf("Secure store {} cannot be read: {}", path_.string(), Errno());
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // Never log the text or the parser's message: both can quote a value.
    nlohmann::json doc = engine::json_shape::ParseOutside(text, "secure store");
    if (doc.is_discarded() || !doc.is_object()) return false;
    for (auto& [name, value] : doc.items()) {
        // One value that is not a string rejects the whole file. Skipping it would let the next
        // Persist write a file without that entry.
        if (!value.is_string()) return false;
        values_.emplace(name, Secret(value.get<std::string>()));
    }
    return true;
}

// Takes the set as a parameter because callers pass a changed copy that values_ does not hold yet.
// Until the rename, the old file stays as it was.
bool SecureStore::Persist(const std::map<std::string, Secret, std::less<>>& values) const {
    if (path_.empty()) return true;
    std::string text;
    try {
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& [name, value] : values) doc[name] = value.reveal();
        // dump throws on text that is not valid UTF-8. This happens before any file is created, so
        // there is nothing to clean up.
        text = doc.dump();
    } catch (const nlohmann::json::exception&) {
        Debug::LogError("Secure store: a value is not UTF-8 text; nothing was written");
        return false;
    }
    fs::path tmp = path_;
    tmp += fmt::format(".tmp-{}", ::getpid());
    ::unlink(tmp.c_str());  // a leftover of a crashed write
    // O_EXCL insists on a new file, which is why a leftover of the same name is removed first.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (fd < 0) {
        Debug::LogErrorf("Secure store: cannot create {}: {}", tmp.string(), Errno());
        return false;
    }
    // The umask can only narrow the mode; make it exactly owner read/write.
    bool ok = ::fchmod(fd, kOwnerOnly) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved now, because the close below may overwrite errno.
    const std::string error = ok ? "" : Errno();
    // close stands first so that it runs even after a failure, and its own error counts too.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) ok = false;
    if (!ok) {
        // error is empty when the close or the rename failed; errno then still belongs to that
        // call.
        Debug::LogErrorf("Secure store: cannot replace {}: {}", path_.string(),
                         error.empty() ? Errno() : error);
        ::unlink(tmp.c_str());
        return false;
    }
    // Flushing the file does not cover its folder entry, so without this a power cut could undo
    // the rename.
    SyncFolder(path_.parent_path());
    return true;
}

Secret SecureStore::Get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? Secret() : it->second;
}

bool SecureStore::Has(std::string_view name) const {
    return values_.find(name) != values_.end();
}

bool SecureStore::Set(std::string_view name, const Secret& value) {
    auto next = values_;
    next.insert_or_assign(std::string(name), value);
    if (!Persist(next)) {
        Debug::LogErrorf("Secure store: \"{}\" was not saved", name);
        return false;
    }
    values_ = std::move(next);
    return true;
}

bool SecureStore::Delete(std::string_view name) {
    auto it = values_.find(name);
    // Nothing to remove counts as success, and the file is not rewritten.
    if (it == values_.end()) return true;
    auto next = values_;
    next.erase(std::string(name));
    if (!Persist(next)) {
        Debug::LogErrorf("Secure store: \"{}\" was not removed", name);
        return false;
    }
    values_ = std::move(next);
    return true;
}

bool SecureStore::DeleteAll() {
    // The file goes first; if it cannot be removed, the values in memory stay as well. A file
    // already missing is no error.
    if (!path_.empty() && ::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        Debug::LogErrorf("Secure store: cannot remove {}: {}", path_.string(), Errno());
        return false;
    }
    if (!path_.empty()) SyncFolder(path_.parent_path());
    values_.clear();
    return true;
}

Secret SecureStore::GetMovingFrom(PreferenceStore& plain, std::string_view name) {
    if (Has(name)) {
        // Covers a run that ended between the Set and the DeleteKey below. HasKey accepts any
        // type, so a number under this name is removed too.
        if (plain.HasKey(name)) plain.DeleteKey(name);
        return Get(name);
    }
    std::optional<std::string> old = plain.GetString(name);
    // A number under this name reads as no value; it and an empty string stay where they are.
    if (!old || old->empty()) return Secret();
    Secret value(std::move(*old));
    // The caller gets the value either way. After a failed Set the plain copy remains, and the
    // next call tries again.
    if (Set(name, value)) {
        plain.DeleteKey(name);
        Debug::Logf("Moved \"{}\" from the preference store to the secure store", name);
    }
    return value;
}

}  // namespace engine
