#pragma once
// A small PNG encoder for 8-bit RGB pictures: one IDAT of stored (uncompressed) deflate blocks,
// which every reader accepts. Screenshots are rare, so size matters less than having no codec.
#include <cstdint>
#include <vector>

namespace engine {

// rgb holds width * height * 3 bytes, rows top to bottom. An empty result for a size that does not
// match or is not positive.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace engine
