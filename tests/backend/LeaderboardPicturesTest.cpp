// Another player's avatar address is outside input: only a plain decimal index inside the picture
// list names a picture; anything else shows the first.
#include <gtest/gtest.h>

#include "backend/leaderBoardViewStruct.h"

namespace {

using Assets::Brimvale::Scripts::UI::leaderBoardViewStruct;

TEST(LeaderboardPicturesTest, OnlyADecimalIndexInsideTheListNamesAPicture) {
    const struct {
        const char* address;
        int picture;
    } cases[] = {{"0", 0}, {"3", 3}, {"5", 5}, {"6", 0},  {"99", 0}, {"-1", 0}, {"abc", 0},
                 {"3.5", 0}, {"", 0}, {" 2", 0}, {"2 ", 0}, {"+2", 0}, {"2abc", 0}, {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(leaderBoardViewStruct::PictureIndex(c.address, 6), c.picture) << '"' << c.address << '"';
}

}  // namespace
