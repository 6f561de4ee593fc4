// The device's URL service: which links it accepts, how it encodes them and what it journals.
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AppPaths.h"

namespace {

using platform::UrlOpener;

TEST(UrlOpenerTest, OnlyWebAndMailLinksAreOpenedAndEachRequestIsJournalled) {
    // There is no fixture here, so the test makes its own folder and points the app paths at it
    // before a link is opened and journalled.
    char tmpl[] = "/tmp/brimvale-urls-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path root = tmpl;
    engine::AppPaths::Configure(root.string());
    engine::AppPaths::EnsureExist();
    UrlOpener::Reset();
    UrlOpener& opener = UrlOpener::Shared();

    struct Case {
        const char* url;
        bool accepted;
    };
    // Three of the ten pass: https in either letter case, and mailto with an address. Plain http
    // is refused, as are other schemes, a scheme with nothing after it, and a link with a dash in
    // front.
    for (const Case& c : {Case{"https://community.example/invite", true}, Case{"HTTPS://a.example", true},
                          Case{"mailto:help@example.org?subject=Hi", true}, Case{"http://a.example", false},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"https://", false}, Case{"mailto:", false}, Case{"", false},
                          Case{"-https://a.example", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(opener.Open(c.url), c.accepted);
    }
    EXPECT_EQ(opener.opened().size(), 3u);

    // Spaces and bytes outside the URL set are escaped; escapes and reserved characters stay.
    EXPECT_EQ(UrlOpener::Encode("mailto:a@b.c?subject=Feed Back&body=x%20y \"q\" é"),
              "mailto:a@b.c?subject=Feed%20Back&body=x%20y%20%22q%22%20%C3%A9");

    std::ifstream in(engine::AppPaths::stateDir() / "urls-journal.jsonl");
    int lines = 0, refused = 0;
    // The comparison adds 1 for a line that holds "refused". Refused requests are journalled too,
    // so ten calls give ten lines, seven of them refusals.
    for (std::string line; std::getline(in, line); ++lines) refused += line.find("\"refused\"") != std::string::npos;
    EXPECT_EQ(lines, 10);
    EXPECT_EQ(refused, 7);

    UrlOpener::Reset();
    // The reference taken before Reset() is still the one to ask, and its list is now empty.
    EXPECT_TRUE(opener.opened().empty());
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace
