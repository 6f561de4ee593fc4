/*
 * Serialises mesh tiles into one checked file and reads them back. Write builds the whole image in
 * memory, appends a digest of it and swaps it in by renaming a side file. Read checks that digest
 * before it parses anything, then walks the body with Reader; a failure leaves the caller's tile
 * list empty. Hasher wraps libsodium's generic hash, which serves the file digest here and can be
 * fed build inputs piece by piece.
 */
#include "engine/nav/NavMeshCache.h"

#include <sodium.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Debug.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'B', 'V', 'N', 'M'};
constexpr uint32_t kVersion = 1;
// Upper limits for values taken from the file, checked before they size an allocation: 65536
// tiles, and 64 MiB for one tile.
constexpr uint32_t kMaxTiles = 1u << 16;
constexpr uint32_t kMaxTileBytes = 64u << 20;

// Hasher stores the state as raw bytes, so its header needs no sodium include; this ties the
// buffer size to the real type.
static_assert(sizeof(crypto_generichash_state) <= 384, "Hasher state too small");

// Lowest byte first, whatever the machine's order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Bounds-checked cursor: at stays within in.size(), so the subtraction cannot wrap, and a failed
// read leaves at where it was.
struct Reader {
    std::string_view in;
    size_t at = 0;
    bool U32(uint32_t& v) {
        if (in.size() - at < 4) return false;
        v = 0;
        // Through unsigned char first: a signed 0xff would widen to 0xffffffff and overwrite the
        // other bytes.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
        at += 4;
        return true;
    }
    bool Bytes(void* out, size_t n) {
        if (in.size() - at < n) return false;
        std::memcpy(out, in.data() + at, n);
        at += n;
        return true;
    }
};

}  // namespace

NavMeshCache::Hasher::Hasher() {
    // Runs for every Hasher, which is allowed: sodium_init returns 1 when already started and is
    // negative only on failure.
    if (sodium_init() < 0) Debug::LogErrorOnce("NavMeshCache.sodium", "NavMeshCache: libsodium did not start");
    crypto_generichash_init(reinterpret_cast<crypto_generichash_state*>(state_), nullptr, 0, Digest{}.size());
}

void NavMeshCache::Hasher::Add(const void* bytes, size_t size) {
    crypto_generichash_update(reinterpret_cast<crypto_generichash_state*>(state_),
                              static_cast<const unsigned char*>(bytes), size);
}

NavMeshCache::Digest NavMeshCache::Hasher::Finish() {
    Digest d{};
    crypto_generichash_final(reinterpret_cast<crypto_generichash_state*>(state_), d.data(), d.size());
    return d;
}

NavMeshCache::Digest NavMeshCache::DigestOf(std::string_view bytes) {
    Hasher h;
    h.Add(bytes.data(), bytes.size());
    return h.Finish();
}

bool NavMeshCache::Read(const std::filesystem::path& file, std::vector<Tile>& tiles, std::string* why) {
    tiles.clear();
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        *why = "no cached mesh";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t d = Digest{}.size();
    // The smallest file is 4 + 8 + 32 = 44 bytes, one with no tiles; a file shorter than the
    // digest would make the body length below wrap.
    if (text.size() < sizeof kMagic + 8 + d) {
        *why = "the file is too short";
        return false;
    }
    const std::string_view body(text.data(), text.size() - d);
    const Digest sum = DigestOf(body);
    if (std::memcmp(sum.data(), text.data() + body.size(), d) != 0) {
        *why = "its digest does not match its contents";
        return false;
    }
    Reader r{body};
    char magic[4];
    uint32_t version = 0, count = 0;
    if (!r.Bytes(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !r.U32(version) || version != kVersion) {
        *why = "it is not a mesh file of this version";
        return false;
    }
    if (!r.U32(count) || count > kMaxTiles) {
        *why = "its tile count is out of range";
        return false;
    }
    tiles.resize(count);
    for (Tile& t : tiles) {
        uint32_t x = 0, y = 0, size = 0;
        if (!r.U32(x) || !r.U32(y) || !r.Bytes(t.digest.data(), d) || !r.U32(size) || size > kMaxTileBytes ||
            body.size() - r.at < size) {
            tiles.clear();
            *why = "a tile runs past the end of the file";
            return false;
        }
        // Negative coordinates survive the trip: -1 is written as 0xffffffff and converts back to
        // -1.
        t.x = static_cast<int>(x);
        t.y = static_cast<int>(y);
        t.data.assign(body.begin() + static_cast<std::ptrdiff_t>(r.at),
                      body.begin() + static_cast<std::ptrdiff_t>(r.at + size));
        r.at += size;
    }
    if (r.at != body.size()) {
        tiles.clear();
        *why = "it has bytes after its last tile";
        return false;
    }
    return true;
}

bool NavMeshCache::Write(const std::filesystem::path& file, const std::vector<Tile>& tiles) {
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(tiles.size()));
    for (const Tile& t : tiles) {
        PutU32(out, static_cast<uint32_t>(t.x));
        PutU32(out, static_cast<uint32_t>(t.y));
        out.append(reinterpret_cast<const char*>(t.digest.data()), t.digest.size());
        PutU32(out, static_cast<uint32_t>(t.data.size()));
        out.append(reinterpret_cast<const char*>(t.data.data()), t.data.size());
    }
    // Taken before the digest is appended, so it covers the same bytes that Read treats as the
    // body.
    const Digest sum = DigestOf(out);
    out.append(reinterpret_cast<const char*>(sum.data()), sum.size());

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path side = file;
    side += ".part";
    {
        // The inner block closes the stream before the rename; a failed open or write shows up in
        // the flush test.
        std::ofstream f(side, std::ios::binary | std::ios::trunc);
        f.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!f.flush()) {
            Debug::LogErrorf("NavMesh: could not write the cached mesh {}", side.string());
            std::filesystem::remove(side, ec);
            return false;
        }
    }
    std::filesystem::rename(side, file, ec);
    if (ec) {
        Debug::LogErrorf("NavMesh: could not store the cached mesh {}: {}", file.string(), ec.message());
        std::filesystem::remove(side, ec);
        return false;
    }
    return true;
}

}  // namespace engine
