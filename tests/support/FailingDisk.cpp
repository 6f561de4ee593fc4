/*
 * Puts a file layer of its own in front of SQLite's default one and makes some writes fail on
 * demand. Constructing a FailingDisk registers the layer as the default, so connections opened
 * later arrive at Open, which opens the real file behind a small header and installs forwarding
 * methods. Write alone consults the failure state; the other methods pass straight through. That
 * state is global, so all connections share one countdown and one pair of counters, and FailFrom
 * arms them.
 */
#include "tests/support/FailingDisk.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace testing_support {
namespace {

struct State {
    std::atomic<int64_t> countdown{0};  // 0: no failure armed
    std::atomic<int> mode{0};
    std::atomic<int64_t> writes{0};
    std::atomic<int64_t> refused{0};
    std::atomic<bool> full{false};  // a full disk stays full until cleared
};
State g;

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs{};

// The real file's state follows the shim's header in the same allocation.
struct ShimFile {
    // Must stay the first member: SQLite hands over a sqlite3_file pointer, and the casts below
    // treat the same address as a ShimFile.
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
ShimFile* Shim(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f);
}
sqlite3_file* Real(sqlite3_file* f) {
    return Shim(f)->real();
}

// Counts down to the failing write. Armed with 3, the calls see 3, 2 and 1: the first two pass and
// the third is refused, leaving 0. In OneWrite mode later calls then pass, as 0 means not armed.
bool RefuseThisWrite() {
    if (g.full.load()) return true;
    const int64_t left = g.countdown.load();
    if (left <= 0) return false;
    g.countdown.store(left - 1);
    if (left != 1) return false;
    // Set before returning, because Write reads this flag to choose between SQLITE_FULL and
    // SQLITE_IOERR_WRITE.
    if (g.mode.load() == static_cast<int>(FailingDisk::Mode::Full)) g.full.store(true);
    return true;
}

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (RefuseThisWrite()) {
        ++g.refused;
        return g.full.load() ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    // Counted before the real call, so a write that the real file itself fails is included.
    // Refused writes never get here and leave the file as it was.
    ++g.writes;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
// Truncating and syncing still work on a full disk and do not move the countdown.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// One table per method version the real file offers: SQLite checks iVersion before calling the
// shared-memory (2) and memory-mapped (3) methods.
sqlite3_io_methods MethodsOfVersion(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    if (version >= 2) {
        m.xShmMap = ShmMap;
        m.xShmLock = ShmLock;
        m.xShmBarrier = ShmBarrier;
        m.xShmUnmap = ShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = Fetch;
        m.xUnfetch = Unfetch;
    }
    return m;
}
// Static because each open file keeps a pointer into this table, even after the FailingDisk that
// was in place at its opening is gone.
const sqlite3_io_methods kMethods[3] = {MethodsOfVersion(1), MethodsOfVersion(2), MethodsOfVersion(3)};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    ShimFile* shim = Shim(f);
    // SQLite calls xClose whenever this pointer is set, even after a failed open. Cleared first,
    // it stays null on failure, so Close is not run on a file that has no methods.
    shim->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, shim->real(), flags, outFlags);
    if (rc == SQLITE_OK && shim->real()->pMethods) {
        // The table must not promise methods that the real file lacks. Version 2 picks index 1,
        // with shared memory but no Fetch; versions above 3 are offered as 3.
        const int version = std::clamp(shim->real()->pMethods->iVersion, 1, 3);
        shim->base.pMethods = &kMethods[version - 1];
    }
    return rc;
}

}  // namespace

FailingDisk::FailingDisk() {
    sqlite3_initialize();
    // Done once per process. With one FailingDisk alive the default is the shim itself, so looking
    // it up again would make Open call itself without end.
    if (!g_real) {
        g_real = sqlite3_vfs_find(nullptr);
        g_vfs = *g_real;  // the real one's helpers, with its own app data
        g_vfs.pNext = nullptr;
        g_vfs.zName = "brimvale-failing-disk";
        // SQLite allocates this many bytes per file, so the sum leaves room for the header and the
        // real file's state behind it.
        g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
        g_vfs.xOpen = Open;
    }
    Clear();
    sqlite3_vfs_register(&g_vfs, 1);
}

FailingDisk::~FailingDisk() {
    Clear();
    // Just hands the default back. The shim stays registered, so connections opened through it
    // keep working, with no failure armed.
    sqlite3_vfs_register(g_real, 1);
}

void FailingDisk::FailFrom(int64_t n, Mode mode) {
    g.full.store(false);
    g.mode.store(static_cast<int>(mode));
    g.writes.store(0);
    g.refused.store(0);
    // Stored last, so the mode and the zeroed counters are in place before a write can count down.
    // Values below 1 are raised to 1, since 0 would leave the failure unarmed.
    g.countdown.store(std::max<int64_t>(n, 1));
}

void FailingDisk::Clear() {
    g.countdown.store(0);
    g.full.store(false);
    g.writes.store(0);
    g.refused.store(0);
}

int64_t FailingDisk::writes() const {
    return g.writes.load();
}
int64_t FailingDisk::refused() const {
    return g.refused.load();
}

}  // namespace testing_support
