// Base64 of binary data kept in the preference store.
#include <gtest/gtest.h>

#include <string>

#include "engine/Base64.h"

namespace {

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // Lengths that leave one byte over end in "==", two bytes in "=", and multiples of three in no
    // padding. The last entry passes its length, 10, because it contains a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\x89PNG\r\n\x1a\n\0\xff", 10), "iVBORw0KGgoA/w=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(engine::Base64::Encode(bytes), text);
        EXPECT_EQ(engine::Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64Test, MalformedTextDecodesToNothing) {
    // In order: short, missing and excess padding, a foreign character, text after the padding,
    // and padding in the middle.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zm8=", "Z=g="}) EXPECT_FALSE(engine::Base64::Decode(text)) << text;
}

}  // namespace
