#pragma once
// What the terminal front end shows, drawn into a grid of cells without touching the terminal:
// the HUD line on top, the farm from above around the player, and the open window as a panel
// with its texts and numbered buttons (at most 9) at the right edge. One column is half a world unit across,
// one row one world unit deep, north (+z) up.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class TerminalFrame {
  public:
    enum Color : unsigned char {
        Plain,
        Player,
        Stack,
        Place,
        Panel,
        Hud,
        Crop,
        Animal,
        Helper,
        BuyZone,
        Machine
    };
    struct Cell {
        char ch = ' ';
        Color color = Plain;
    };

    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const Cell& at(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
    std::string Row(int y) const;  // the characters only

    // Redraws everything from the world. Buttons of the open window, in their numbers' order
    // (number 1 first), are kept as scene paths for ButtonPath.
    void Draw(const engine::World& world);
    // The scene path of the button numbered n (1-based) in the last drawing; empty when none.
    std::string ButtonPath(int n) const;
    // The open window's back or close button in the last drawing; empty when it has none.
    const std::string& BackPath() const { return back_; }

  private:
    void Put(int x, int y, char ch, Color color);
    void Text(int x, int y, const std::string& text, Color color, int max_width);
    void DrawWindow();

    int width_ = 0, height_ = 0;
    std::vector<Cell> cells_;
    std::vector<std::string> buttons_;
    std::string back_;
};

}  // namespace app
