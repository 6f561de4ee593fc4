#pragma once
// The navigation mesh's tiles kept on disk between launches (in the cache folder), so that a
// launch over geometry built before loads its tiles instead of voxelising the farm again.
// Each tile carries the digest of the inputs it was built from (geometry overlapping it and the
// build settings); the mesh uses a cached tile only when its own digest for that place is the
// same. The file ends with a digest of all it holds: a truncated or altered file is refused
// whole. File: "BVNM", format version, tile count, then per tile x, y, digest, size and bytes
// (little-endian), then the file digest.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NavMeshCache {
  public:
    using Digest = std::array<unsigned char, 32>;

    struct Tile {
        int x = 0, y = 0;
        Digest digest{};
        std::vector<unsigned char> data;  // Detour tile data; empty for a tile with no polygons
    };

    // Incremental digest (BLAKE2b, 32 bytes) of build inputs.
    class Hasher {
      public:
        Hasher();
        void Add(const void* bytes, size_t size);
        template <class T>
        void AddValue(const T& v) {
            Add(&v, sizeof v);
        }
        Digest Finish();

      private:
        alignas(64) unsigned char state_[384];
    };

    // The tiles of the file. False, with why, when it is missing, short, altered or not ours.
    static bool Read(const std::filesystem::path& file, std::vector<Tile>& tiles, std::string* why);
    // Writes the tiles to a side file, then renames it over the file; false (with a log line)
    // when it could not.
    static bool Write(const std::filesystem::path& file, const std::vector<Tile>& tiles);
    static Digest DigestOf(std::string_view bytes);
};

}  // namespace engine
