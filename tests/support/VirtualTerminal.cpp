/*
 * Turns a stream of terminal output bytes into a grid of character cells that can be read back as
 * text. Feed runs each byte through a small state machine: printable characters go to Put, and
 * finished control sequences go to Csi, which moves the cursor or edits rows. Both work on
 * whichever of the main and alternate screens is current. Parser state lives in members, so a
 * sequence or a UTF-8 character may be split across two Feed calls. The code relies on every row
 * holding exactly cols_ cells and on the cursor staying inside the grid.
 */
#include "tests/support/VirtualTerminal.h"

#include "app/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace testing_support {
namespace {

// Splits on semicolons and keeps empty fields as 0, so "5;;3" gives {5, 0, 3}, while an empty
// string gives no numbers at all.
std::vector<int> Numbers(const std::string& params) {
    std::vector<int> out;
    std::stringstream in(params);
    for (std::string part; std::getline(in, part, ';');) out.push_back(part.empty() ? 0 : std::atoi(part.c_str()));
    return out;
}

// A missing parameter and an explicit 0 both yield the fallback, so "A" and "0A" each move the
// cursor one row.
int Arg(const std::vector<int>& n, size_t i, int fallback) {
    return i < n.size() && n[i] > 0 ? n[i] : fallback;
}

}  // namespace

VirtualTerminal::VirtualTerminal(int cols, int rows) : cols_(cols), rows_(rows) {
    main_.lines.assign(rows_, std::u32string(cols_, U' '));
    alt_.lines = main_.lines;
    bottom_ = rows_ - 1;
}

void VirtualTerminal::Resize(int cols, int rows) {
    // Both screens are resized, not just the current one, so a later switch finds rows of the
    // right size. Text is cut or padded at the right and bottom and is not wrapped again.
    for (Screen* s : {&main_, &alt_}) {
        s->lines.resize(rows, std::u32string(cols, U' '));
        for (std::u32string& line : s->lines) line.resize(cols, ' ');
    }
    cols_ = cols, rows_ = rows;
    // The old scroll region may not fit the new height, so it goes back to the full screen.
    top_ = 0, bottom_ = rows_ - 1;
    Clamp();
}

// A row outside the screen gives an empty string; a valid one keeps its trailing spaces.
std::string VirtualTerminal::Row(int y) const {
    std::string row;
    if (y >= 0 && y < rows_)
        for (const char32_t c : screen().lines[y]) app::AppendUtf8(row, c);
    return row;
}

std::string VirtualTerminal::Text() const {
    std::string all;
    for (int y = 0; y < rows_; ++y) all += Row(y) + "\n";
    return all;
}

// Rows are searched one at a time, so text that wraps from one row to the next is not found.
bool VirtualTerminal::Contains(std::string_view text) const {
    for (int y = 0; y < rows_; ++y)
        if (Row(y).find(text) != std::string::npos) return true;
    return false;
}

bool VirtualTerminal::Find(char ch, int& x, int& y) const {
    for (int r = 0; r < rows_; ++r)
        if (const size_t c = screen().lines[r].find(static_cast<char32_t>(ch)); c != std::u32string::npos) {
            x = static_cast<int>(c), y = r;
            return true;
        }
    return false;
}

// Rows are indexed with x_ and y_ unchecked elsewhere, so whatever moves the cursor freely must
// end here.
void VirtualTerminal::Clamp() {
    x_ = std::clamp(x_, 0, cols_ - 1);
    y_ = std::clamp(y_, 0, rows_ - 1);
}

// Erasing first and then inserting at bottom keeps the row count and leaves rows outside the
// region in place. With top 1 and bottom 3, rows 2 and 3 move to 1 and 2, a blank row lands at 3,
// and row 4 ends where it was.
void VirtualTerminal::ScrollUp(int top, int bottom, int n) {
    auto& lines = screen().lines;
    for (int i = 0; i < n; ++i) {
        lines.erase(lines.begin() + top);
        lines.insert(lines.begin() + bottom, std::u32string(cols_, U' '));
    }
}

void VirtualTerminal::ScrollDown(int top, int bottom, int n) {
    auto& lines = screen().lines;
    for (int i = 0; i < n; ++i) {
        lines.erase(lines.begin() + bottom);
        lines.insert(lines.begin() + top, std::u32string(cols_, U' '));
    }
}

// Only the region's bottom row scrolls. A cursor below the region moves down until the last row
// and then stays there.
void VirtualTerminal::LineFeed() {
    wrap_pending_ = false;
    if (y_ == bottom_)
        ScrollUp(top_, bottom_, 1);
    else if (y_ < rows_ - 1)
        ++y_;
}

void VirtualTerminal::Put(char32_t c) {
    // The wrap is delayed: a character in the last column leaves the cursor there, and only the
    // next one moves down. At 80 columns the 80th character sets the flag and the 81st lands in
    // column 0 of the next row, so filling the bottom row does not scroll by itself.
    if (wrap_pending_) {
        x_ = 0;
        LineFeed();
    }
    std::u32string& line = screen().lines[y_];
    if (insert_) {
        // Insert mode pushes the rest of the row right; the resize drops the cell that falls off
        // the end.
        line.insert(line.begin() + x_, c);
        line.resize(cols_);
    } else {
        line[x_] = c;
    }
    last_ = c;
    if (x_ == cols_ - 1)
        wrap_pending_ = true;
    else
        ++x_;
}

void VirtualTerminal::Feed(std::string_view bytes) {
    for (const char c : bytes) {
        switch (state_) {
            case State::Text:
                if (c == '\x1b') {
                    state_ = State::Escape;
                    seq_.clear();
                } else if (c == '\r') {
                    x_ = 0, wrap_pending_ = false;
                } else if (c == '\n' || c == '\v' || c == '\f') {
                    LineFeed();
                } else if (c == '\b') {
                    if (x_ > 0) --x_;
                    wrap_pending_ = false;
                } else if (c == '\t') {
                    // Tab stops are every 8 columns: from column 5 to 8, from 8 to 16, but never
                    // past the last column.
                    x_ = std::min(cols_ - 1, (x_ / 8 + 1) * 8);
                } else if (const unsigned char b = static_cast<unsigned char>(c); b >= 0x80) {
                    // A continuation byte adds six bits, and the character is drawn once none are
                    // left to come. E2 94 80 starts as 2, becomes 0x94 and then 0x2500.
                    if (pending_left_ > 0 && (b & 0xC0) == 0x80) {
                        pending_ = (pending_ << 6) | (b & 0x3F);
                        if (--pending_left_ == 0) Put(pending_);
                    } else {
                        // The lead byte's high bits tell how many bytes follow. A byte that is no
                        // valid lead gives 0 and is drawn as the replacement character.
                        pending_left_ = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
                        pending_ = b & (0x3F >> pending_left_);
                        if (pending_left_ == 0) Put(U'\uFFFD');
                    }
                } else if (b >= 0x20 && b != 0x7f) {
                    pending_left_ = 0;
                    Put(static_cast<char32_t>(b));
                }
                break;
            case State::Escape:
                // Set before the switch, so one-character escapes return to plain text and only
                // the longer sequences override it.
                state_ = State::Text;
                switch (c) {
                    case '[':
                        state_ = State::Csi;
                        break;
                    case ']':
                        state_ = State::Osc;
                        break;
                    case '(':
                    case ')':
                    case '*':
                    case '+':
                        state_ = State::Charset;
                        break;
                    case '7':
                        // There is one saved position, shared with the s and u sequences and with
                        // the switch to the alternate screen.
                        saved_x_ = x_, saved_y_ = y_;
                        break;
                    case '8':
                        x_ = saved_x_, y_ = saved_y_, wrap_pending_ = false;
                        break;
                    case 'D':
                        LineFeed();
                        break;
                    case 'E':
                        x_ = 0;
                        LineFeed();
                        break;
                    case 'M':
                        // The reverse of a line feed: at the top of the region the rows scroll
                        // down instead of the cursor moving up.
                        wrap_pending_ = false;
                        if (y_ == top_)
                            ScrollDown(top_, bottom_, 1);
                        else if (y_ > 0)
                            --y_;
                        break;
                    case 'c':
                        *this = VirtualTerminal(cols_, rows_);
                        break;
                    default:
                        break;  // keypad modes and the like
                }
                break;
            case State::Charset:
                state_ = State::Text;
                break;
            case State::Osc:
                // The string ends at a bell or at ESC followed by a backslash. The ESC is
                // collected in seq_ first, which is why its last character is checked.
                if (c == '\a' || (c == '\\' && !seq_.empty() && seq_.back() == '\x1b')) {
                    state_ = State::Text;
                } else {
                    seq_ += c;
                }
                break;
            case State::Csi:
                // Bytes from 0x40 to 0x7e end the sequence; anything before that is collected as
                // parameters.
                if (c >= 0x40 && c <= 0x7e) {
                    const bool priv = !seq_.empty() && (seq_[0] == '?' || seq_[0] == '>' || seq_[0] == '!');
                    std::string params = priv ? seq_.substr(1) : seq_;
                    state_ = State::Text;
                    Csi(c, params, priv);
                } else {
                    seq_ += c;
                }
                break;
        }
    }
}

void VirtualTerminal::Csi(char final, const std::string& params, bool priv) {
    const std::vector<int> n = Numbers(params);
    // Taken before the cursor moves, so it is for the cases that edit the cursor's own row.
    std::u32string& line = screen().lines[y_];
    if (priv) {
        if ((final == 'h' || final == 'l') && std::find(n.begin(), n.end(), 1049) != n.end()) {
            const bool on = final == 'h';
            // Entering twice must not overwrite the saved cursor or blank the screen again. The
            // main screen's rows stay untouched for the return.
            if (on && !alternate_) {
                saved_x_ = x_, saved_y_ = y_;
                alternate_ = true;
                alt_.lines.assign(rows_, std::u32string(cols_, U' '));
            } else if (!on && alternate_) {
                alternate_ = false;
                x_ = saved_x_, y_ = saved_y_;
            }
        }
        return;  // cursor visibility, keypad, soft reset: nothing on the screen
    }
    // A repeat keeps the pending wrap, so its first copy goes to the next row just as a typed
    // character would.
    if (final != 'b') wrap_pending_ = false;
    switch (final) {
        case 'A':
            y_ -= Arg(n, 0, 1);
            break;
        case 'B':
            y_ += Arg(n, 0, 1);
            break;
        case 'C':
            x_ += Arg(n, 0, 1);
            break;
        case 'D':
            x_ -= Arg(n, 0, 1);
            break;
        case 'E':
            x_ = 0, y_ += Arg(n, 0, 1);
            break;
        case 'F':
            x_ = 0, y_ -= Arg(n, 0, 1);
            break;
        case 'G':
        case '`':
            // Positions arrive counted from 1 and are stored from 0. Values beyond the edge are
            // caught by the Clamp at the end.
            x_ = Arg(n, 0, 1) - 1;
            break;
        case 'd':
            y_ = Arg(n, 0, 1) - 1;
            break;
        case 'H':
        case 'f':
            y_ = Arg(n, 0, 1) - 1, x_ = Arg(n, 1, 1) - 1;
            break;
        case 'J': {
            const int mode = n.empty() ? 0 : n[0];
            auto& lines = screen().lines;
            if (mode == 0) {
                line.replace(x_, cols_ - x_, cols_ - x_, ' ');
                for (int r = y_ + 1; r < rows_; ++r) lines[r].assign(cols_, ' ');
            } else if (mode == 1) {
                // Mode 1 includes the cursor's own cell, hence x_ + 1.
                line.replace(0, x_ + 1, x_ + 1, ' ');
                for (int r = 0; r < y_; ++r) lines[r].assign(cols_, ' ');
            } else {
                for (auto& l : lines) l.assign(cols_, ' ');
            }
            break;
        }
        case 'K': {
            const int mode = n.empty() ? 0 : n[0];
            if (mode == 0)
                line.replace(x_, cols_ - x_, cols_ - x_, ' ');
            else if (mode == 1)
                line.replace(0, x_ + 1, x_ + 1, ' ');
            else
                line.assign(cols_, ' ');
            break;
        }
        case 'X': {
            // Limited to the cells right of the cursor, so the row keeps its width.
            const int k = std::min(Arg(n, 0, 1), cols_ - x_);
            line.replace(x_, k, k, ' ');
            break;
        }
        case 'P': {
            const int k = std::min(Arg(n, 0, 1), cols_ - x_);
            line.erase(x_, k);
            line.resize(cols_, ' ');
            break;
        }
        case '@': {
            const int k = std::min(Arg(n, 0, 1), cols_ - x_);
            line.insert(x_, k, ' ');
            line.resize(cols_);
            break;
        }
        case 'L':
            // Rows are inserted from the cursor to the region's bottom; outside the region nothing
            // shifts.
            if (y_ >= top_ && y_ <= bottom_) ScrollDown(y_, bottom_, Arg(n, 0, 1));
            x_ = 0;
            break;
        case 'M':
            if (y_ >= top_ && y_ <= bottom_) ScrollUp(y_, bottom_, Arg(n, 0, 1));
            x_ = 0;
            break;
        case 'S':
            ScrollUp(top_, bottom_, Arg(n, 0, 1));
            break;
        case 'T':
            ScrollDown(top_, bottom_, Arg(n, 0, 1));
            break;
        case 'r':
            top_ = Arg(n, 0, 1) - 1;
            bottom_ = Arg(n, 1, rows_) - 1;
            // The bottom is clamped against the already clamped top, so the region always has at
            // least one row. "5;20" gives rows 4 to 19.
            top_ = std::clamp(top_, 0, rows_ - 1), bottom_ = std::clamp(bottom_, top_, rows_ - 1);
            x_ = 0, y_ = 0;
            break;
        case 'b':
            for (int k = Arg(n, 0, 1); k > 0; --k) Put(last_);
            break;
        case 'h':
        case 'l':
            if (std::find(n.begin(), n.end(), 4) != n.end()) insert_ = final == 'h';
            break;
        case 's':
            saved_x_ = x_, saved_y_ = y_;
            break;
        case 'u':
            x_ = saved_x_, y_ = saved_y_;
            break;
        default:
            break;  // attributes, colours, window operations
    }
    Clamp();
}

}  // namespace testing_support
