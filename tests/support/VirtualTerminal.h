#pragma once
// A screen that understands what curses sends an xterm (cursor moves, erasing, scroll regions,
// insert and delete, repeats, the alternate screen), so that a test through a pseudo-terminal can
// read the screen a player sees rather than the stream of changes. Attributes and colours are
// dropped; every character from 0x20 up (UTF-8) is one cell.
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class VirtualTerminal {
  public:
    VirtualTerminal(int cols, int rows);

    void Feed(std::string_view bytes);
    // The terminal's new size (what the kernel tells the program with SIGWINCH).
    void Resize(int cols, int rows);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    std::string Row(int y) const;
    std::string Text() const;  // every row, each ending in '\n'
    bool Contains(std::string_view text) const;
    // The first cell holding ch, scanning rows top down; false when none.
    bool Find(char ch, int& x, int& y) const;
    bool alternate() const { return alternate_; }

  private:
    struct Screen {
        std::vector<std::u32string> lines;
    };
    void Put(char32_t c);
    void LineFeed();
    void ScrollUp(int top, int bottom, int n);
    void ScrollDown(int top, int bottom, int n);
    void Csi(char final, const std::string& params, bool priv);
    void Clamp();
    Screen& screen() { return alternate_ ? alt_ : main_; }
    const Screen& screen() const { return alternate_ ? alt_ : main_; }

    int cols_, rows_;
    Screen main_, alt_;
    bool alternate_ = false;
    int x_ = 0, y_ = 0, saved_x_ = 0, saved_y_ = 0;
    int top_ = 0, bottom_ = 0;  // scroll region, inclusive
    bool wrap_pending_ = false, insert_ = false;
    char32_t last_ = U' ';
    // A UTF-8 character being read: its bits so far and the bytes still to come.
    char32_t pending_ = 0;
    int pending_left_ = 0;
    // Parser state.
    enum class State { Text, Escape, Csi, Osc, Charset } state_ = State::Text;
    std::string seq_;
};

}  // namespace testing_support
