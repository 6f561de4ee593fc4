#pragma once
// Tells a watching process about every preference write, so the tests that kill the game at
// random moments know which values were committed before the kill. Off unless the environment
// names an open file descriptor in BRIMVALE_STORE_REPORT_FD; then one line per event goes to it:
//   "W <key> <digest>"  a write of that value is about to go to the disk ("-" deletes the key,
//                       key "*" deletes every key; other bytes of a key outside '!'..'~', and
//                       '%' and '*', are written %XX)
//   "C"                 every write begun so far is committed
//   "F"                 the last write begun failed and changed nothing
//   "R"                 every write begun since the last "C" was rolled back
// Only a digest of each value is sent, never the value.
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"

namespace engine {

class StoreWriteReport {
public:
    static bool on();
    static void Begun(std::string_view key, PrefType type, std::string_view valueText);
    static void Deleted(std::string_view key);
    static void DeletedAll();
    static void Committed();
    static void Failed();
    static void RolledBack();

    // The digest sent for a value: its type, then a 64-bit FNV-1a of its text (an Int or a
    // Float written by std::to_string / fmt's shortest form).
    static std::string Digest(PrefType type, std::string_view valueText);
    static std::string IntText(int value);
    static std::string FloatText(float value);
};

}  // namespace engine
