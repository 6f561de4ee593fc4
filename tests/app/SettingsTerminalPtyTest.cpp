// `brimvale play` in a pseudo-terminal, as a new player would: the HUD's settings button opens the
// settings window, its language arrow turns the window's texts to Arabic, and the support button
// hands the mail link to the desktop's opener (here a stand-in on the PATH that notes its argument
// vector) and the URL service's journal.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/TerminalPlay.h"
#include "core/LaunchSettings.h"
#include "tests/support/PtyPlay.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PtyPlay;

// The digit of the shown button whose label holds label; 0 when none.
int Digit(const PtyPlay::Screen& s, const std::string& label) {
    std::smatch m;
    const std::regex button(R"(\[(\d)\] ([^\[|]*))");
    for (int y = 0; y < s.rows(); ++y) {
        const std::string row = s.Row(y);
        for (auto it = std::sregex_iterator(row.begin(), row.end(), button); it != std::sregex_iterator(); ++it)
            if ((*it)[2].str().find(label) != std::string::npos) return std::stoi((*it)[1]);
    }
    return 0;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SettingsTerminalPty, TheSettingsButtonAndTheLanguageArrowTurnTheWindowToArabicAndSupportOpensTheMail) {
    const fs::path dir = fs::temp_directory_path() / ("brimvale-pty-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    // The desktop opener's stand-in: one line per call with each argument on its own line.
    const fs::path opener = dir / "bin" / "xdg-open";
    {
        std::ofstream out(opener);
        out << "#!/bin/sh\nfor a in \"$@\"; do printf 'arg:%s\\n' \"$a\"; done >> \"" << (dir / "opened.txt").string()
            << "\"\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    {
        PtyPlay play(120, 45, [dir] {
            setenv("PATH", ((dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
            app::RunOptions opts;
            opts.dataDir = (dir / "game").string();
            opts.scene = "farm";
            std::ostringstream out;
            const int rc = app::PlayInTerminal(opts, out);
            fputs(out.str().c_str(), stdout);
            fflush(stdout);
            return rc;
        });
        ASSERT_TRUE(play.WaitFor([](const PtyPlay::Screen& s) { return Digit(s, "Setting") > 0; }, 60))
            << play.screen().Text();
        play.Read(8);  // the start of play settles (its first window, the tutorial's hold on the HUD)
        ASSERT_GT(Digit(play.screen(), "Setting"), 0) << play.screen().Text();
        play.Send(std::to_string(Digit(play.screen(), "Setting")));
        ASSERT_TRUE(play.WaitFor([](const PtyPlay::Screen& s) { return Digit(s, "Language next") > 0; }, 5))
            << play.screen().Text();
        play.Read(0.5);
        EXPECT_TRUE(play.screen().Contains("Sound")) << play.screen().Text();
        play.Send(std::to_string(Digit(play.screen(), "Language next")));
        // Every letter is drawn: the title "الإعدادات" and the support button "الدعم" whole.
        ASSERT_TRUE(play.WaitFor([](const PtyPlay::Screen& s) { return s.Contains("الإعدادات") && !s.Contains("Sound"); }, 5))
            << play.screen().Text();
        play.Read(0.5);
        const int support = Digit(play.screen(), "الدعم");
        ASSERT_GT(support, 0) << play.screen().Text();
        play.Send(std::to_string(support));
        play.Read(1.5);
        play.Send("q");
        const int status = play.Finish(15);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    const std::string mail = "mailto:" + LaunchSettings::Current().supportEmail +
                             "?subject=FeedBack&body=This%20is%20the%20body%20of%20the%20email.";
    EXPECT_EQ(ReadAll(dir / "opened.txt"), "arg:" + mail + "\n") << "one argument, no shell";
    EXPECT_NE(ReadAll(dir / "game" / "state" / "urls-journal.jsonl").find("\"desktop\":true"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
