// Every file the game keeps between runs, damaged as a disk or a careless hand damages files:
// cut short, a run of bytes flipped, emptied, or something else in its place. The game launches
// on them, reaches the farm or stops with a message and its code, and never crashes; a file it
// cannot use is set aside at most once, and the next launch is as sound as a fresh one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct GameRun {
    pid_t pid = -1;
    fs::path outFile;
    int status = -1;
    std::string out;
    bool exited() const { return WIFEXITED(status); }
    int code() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

// Starts brimvale run on the folder: 12 s of game time from a fixed clock.
GameRun Start(const fs::path& root) {
    GameRun r;
    r.outFile = root.parent_path() / (root.filename().string() + ".out");
    std::vector<std::string> args = {BRIMVALE_GAME_BINARY, "run",     "--fast",     "--seconds", "12",
                                     "--data-dir",         root.string(), "--start-time", "2025-01-01T08:00:00Z"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, r.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (::posix_spawn(&r.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) r.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return r;
}

void Finish(GameRun& r) {
    if (r.pid > 0) ::waitpid(r.pid, &r.status, 0);
    r.pid = -1;
    r.out = ReadAll(r.outFile);
}

GameRun Launch(const fs::path& root) {
    GameRun r = Start(root);
    Finish(r);
    return r;
}

// Files the game set aside under the folder ("<name>.damaged-..."; their WAL side files not counted).
int SetAside(const fs::path& dir) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        const bool side = name.ends_with("-wal") || name.ends_with("-shm");
        n += name.find(".damaged") != std::string::npos && !side;
    }
    return n;
}

using Damage = std::function<void(const fs::path&)>;

void Truncate(const fs::path& f) {
    const std::string text = ReadAll(f);
    std::ofstream(f, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
}
void FlipBytes(const fs::path& f) {
    std::string text = ReadAll(f);
    // 64 bytes past the first quarter: a page of a database, the middle of a text.
    for (size_t i = text.size() / 4; i < text.size() && i < text.size() / 4 + 64; ++i) text[i] = static_cast<char>(~text[i]);
    std::ofstream(f, std::ios::binary | std::ios::trunc) << text;
}
void Empty(const fs::path& f) {
    std::ofstream(f, std::ios::binary | std::ios::trunc).flush();
}
void Folder(const fs::path& f) {
    fs::remove(f);
    fs::create_directories(f / "kept");
}

class DamagedFilesLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brimvale-damaged-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        top = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
    fs::path top;
};

TEST_F(DamagedFilesLaunchTest, TheGameLaunchesOnEveryDamagedFileItKeeps) {
    // A played folder to damage: the device store, the backend's database, the secure store,
    // the content copy and the platform settings.
    const fs::path clean = top / "clean";
    fs::create_directories(clean / "data");
    std::ofstream(clean / "data" / "platform-settings.json") << R"({"backend":{"latencySeconds":0.05}})";
    const GameRun first = Launch(clean);
    ASSERT_EQ(first.code(), 0) << first.out;
    const std::vector<fs::path> kept = {"data/prefs.db", "data/backend.db", "data/secure.json",
                                        "data/platform-settings.json", "cache/content/manifest.json"};
    for (const auto& f : kept) ASSERT_TRUE(fs::exists(clean / f)) << f;

    struct Case {
        const char* name;
        Damage damage;
        bool folder;  // something else in the file's place
    };
    const Case damages[] = {
        {"truncated", Truncate, false},
        {"bytes flipped", FlipBytes, false},
        {"empty", Empty, false},
        {"a folder in its place", Folder, true},
    };
    // Each kind of damage to every kept file at once, the cases' launches side by side.
    std::vector<fs::path> roots;
    std::vector<GameRun> runs;
    for (const Case& c : damages) {
        const fs::path root = top / ("case" + std::to_string(roots.size()));
        fs::copy(clean, root, fs::copy_options::recursive);
        for (const fs::path& file : kept) {
            // The WAL side files go with their database, as a copy by hand would leave them.
            for (const char* side : {"-wal", "-shm"}) fs::remove(root / (file.string() + side));
            c.damage(root / file);
        }
        roots.push_back(root);
        runs.push_back(Start(root));
    }
    std::vector<int> aside(roots.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = damages[i];
        GameRun& r = runs[i];
        Finish(r);
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.exited()) << "the game crashed (status " << r.status << "):\n" << r.out;
        EXPECT_NE(r.code(), 70) << r.out;
        EXPECT_EQ(r.out.find("runtime error"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("AddressSanitizer"), std::string::npos) << r.out;
        aside[i] = SetAside(roots[i]);
        if (c.folder) {
            // Nothing the game did not write is removed: the databases leave a folder in their
            // place where it is (it is no damage), the others at most set it aside whole.
            for (const fs::path& file : kept) {
                const bool inPlace = fs::is_directory(roots[i] / file / "kept");
                const bool setAside = fs::is_directory(roots[i] / (file.string() + ".damaged-1") / "kept");
                EXPECT_TRUE(inPlace || setAside) << file;
                if (file.extension() == ".db") {
                    EXPECT_TRUE(inPlace) << file;
                }
            }
            continue;
        }
        EXPECT_EQ(r.code(), 0) << r.out;
        EXPECT_NE(r.out.find("farm: play started"), std::string::npos) << r.out;
        EXPECT_LE(aside[i], static_cast<int>(kept.size())) << "each damaged file is set aside once at most";
    }
    // The next launch on each is as on a sound folder: nothing more is set aside.
    for (size_t i = 0; i < roots.size(); ++i) runs[i] = damages[i].folder ? GameRun{} : Start(roots[i]);
    for (size_t i = 0; i < roots.size(); ++i) {
        if (damages[i].folder) continue;
        SCOPED_TRACE(std::string(damages[i].name) + ", launched again");
        Finish(runs[i]);
        EXPECT_EQ(runs[i].code(), 0) << runs[i].out;
        EXPECT_NE(runs[i].out.find("farm: play started"), std::string::npos) << runs[i].out;
        EXPECT_EQ(SetAside(roots[i]), aside[i]) << runs[i].out;
    }
}

}  // namespace
