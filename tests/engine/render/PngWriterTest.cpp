// The screenshot encoder: what it writes must read back as the same picture in any PNG reader,
// so the test walks the file as a reader does (chunks, checksums, zlib stored blocks).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"

namespace {

// Big-endian, as PNG stores its numbers: bytes 0, 0, 1, 2 give 258. The widening to 32 bits comes
// before the shift, so a top byte of 128 or more does not run into the sign of an int. The caller
// must make sure four bytes are there.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// The CRC-32 of PNG chunks worked out bit by bit, so the encoder's checksums are compared with a
// separate calculation.
uint32_t BitwiseCrc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
        // mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

struct Decoded {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// Reads back a truecolour PNG whose zlib stream holds only stored blocks.
Decoded Read(const std::vector<uint8_t>& png) {
    Decoded d;
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8), signature);
    std::vector<uint8_t> z;
    std::vector<std::string> order;
    // A chunk takes 12 bytes besides its data: length, type and checksum. The closing IEND has no
    // data and fits exactly.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t len = U32(png, at);
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        // The checksum covers the type and the data but not the length field.
        EXPECT_EQ(U32(png, at + 8 + len), BitwiseCrc(&png[at + 4], len + 4)) << type;
        if (type == "IHDR") {
            d.width = U32(png, at + 8);
            d.height = U32(png, at + 12);
            EXPECT_EQ(png[at + 16], 8);  // bit depth
            EXPECT_EQ(png[at + 17], 2);  // truecolour
        }
        if (type == "IDAT") z.insert(z.end(), png.begin() + static_cast<long>(at) + 8,
                                     png.begin() + static_cast<long>(at + 8 + len));
        order.push_back(type);
        at += 12 + len;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // The two header bytes read as one big-endian number must divide by 31: 0x78 0x01 is 30721, or
    // 31 times 991.
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0) << "zlib header check";
    std::vector<uint8_t> raw;
    size_t at = 2;
    for (bool last = false; !last;) {
        // The lowest bit marks the last block. Stored data fills whole bytes, so the next header
        // begins right after it.
        last = z[at] & 1;
        EXPECT_EQ(z[at] >> 1, 0) << "stored block";
        const size_t n = z[at + 1] | (z[at + 2] << 8);
        // The length is little-endian and is followed by its complement.
        EXPECT_EQ(n ^ 0xFFFF, static_cast<size_t>(z[at + 3] | (z[at + 4] << 8)));
        raw.insert(raw.end(), z.begin() + static_cast<long>(at) + 5, z.begin() + static_cast<long>(at + 5 + n));
        at += 5 + n;
    }
    uint32_t a = 1, b = 0;
    // This is Adler-32. The sum b takes in the new a, so the order matters: a single byte 5 gives
    // a = 6 and b = 6.
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    EXPECT_EQ(U32(z, at), (b << 16) | a);
    // Each row has one filter byte in front. A picture 3 wide has rows of 9 bytes, so the second
    // filter byte is at 10.
    const size_t row = d.width * 3;
    for (size_t y = 0; y < d.height; ++y) {
        EXPECT_EQ(raw[y * (row + 1)], 0) << "no filter";
        d.rgb.insert(d.rgb.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                     raw.begin() + static_cast<long>((y + 1) * (row + 1)));
    }
    return d;
}

TEST(PngWriterTest, PicturesReadBackPixelForPixelAcrossStoredBlocks) {
    struct Case {
        int width, height;
    };
    // 200 by 120 makes 72,000 colour bytes plus 120 filter bytes, more than the 65,535 one stored
    // block can hold.
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{200, 120}}) {  // the last needs two stored blocks
        std::vector<uint8_t> rgb(static_cast<size_t>(c.width * c.height * 3));
        for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 + i / 3);
        const Decoded d = Read(engine::EncodePng(c.width, c.height, rgb));
        EXPECT_EQ(d.width, static_cast<uint32_t>(c.width));
        EXPECT_EQ(d.height, static_cast<uint32_t>(c.height));
        EXPECT_TRUE(d.rgb == rgb) << c.width << "x" << c.height;
    }
}

TEST(PngWriterTest, ASizeThatDoesNotMatchThePixelsGivesNothing) {
    EXPECT_TRUE(engine::EncodePng(0, 1, {}).empty());
    EXPECT_TRUE(engine::EncodePng(2, 2, std::vector<uint8_t>(11)).empty());
    // The product of -1, -1 and 3 is 3, which matches the data, so comparing sizes is not enough
    // to refuse it.
    EXPECT_TRUE(engine::EncodePng(-1, -1, std::vector<uint8_t>(3)).empty());
}

}  // namespace
