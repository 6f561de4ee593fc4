// What the player is told beside the log: at once on stderr, or held while a full-screen front
// end owns the terminal and written, in order and once each, when it lets go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Notice.h"

namespace {

using engine::Notice;

TEST(NoticeTest, LinesGoToStderrAtOnceOrOnceReleasedEachOnlyOnce) {
    ::testing::internal::CaptureStderr();
    Notice::Hold();
    Notice::Tell("the saved game was damaged");
    Notice::Tell("the saved game was damaged");
    Notice::Tell("the content could not be kept");
    const std::string whileHeld = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(whileHeld, "");
    EXPECT_EQ(Notice::told(), (std::vector<std::string>{"the saved game was damaged", "the content could not be kept"}));

    ::testing::internal::CaptureStderr();
    Notice::Release();
    Notice::Tell("a store cannot be opened");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "brimvale: the saved game was damaged\nbrimvale: the content could not be kept\n"
              "brimvale: a store cannot be opened\n");

    Notice::Forget();
    EXPECT_TRUE(Notice::told().empty());
}

}  // namespace
