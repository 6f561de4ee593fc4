#pragma once
// What the terminal front end shows, drawn into a grid of cells without touching the terminal.
// From the first frame on: the launch (its status text, progress bar and hint, and its panels with
// their buttons); then the farm: the HUD fields on top, the farm from above around the player
// with fences and gates as lines and a short label beside each thing a player acts on, the HUD's
// buttons with their digits, and a window open over the HUD as a panel of its texts and numbered
// buttons. The help line is at the bottom throughout; a notice about the saved data (a file set
// aside, content played without) stays on a row under the title or the HUD. One column is half a
// world unit across, one row one world unit deep, north (+z) up.
#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

class TerminalFrame {
  public:
    // Smaller than this the frame only says "terminal too small".
    static constexpr int kMinWidth = 40, kMinHeight = 12;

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
        Machine,
        Fence,
        Zone,
        Help
    };
    struct Cell {
        char32_t ch = U' ';  // one character of the text, so a letter of any script takes one cell
        Color color = Plain;
    };
    // A label of the map as drawn: its text starts at (x, y).
    struct Label {
        int x = 0, y = 0;
        std::string text;
    };

    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const Cell& at(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
    std::string Row(int y) const;  // the characters only, UTF-8

    // Redraws everything from the world. The buttons shown with a digit are kept as scene paths
    // for ButtonPath.
    void Draw(const engine::World& world);
    // The scene path of the button shown with digit n (1 to 9) in the last drawing; empty when none.
    std::string ButtonPath(int n) const;
    // The shown window's close or back button in the last drawing; empty when it has none.
    const std::string& BackPath() const { return back_; }
    // A window other than the HUD was open in the last drawing (Escape closes it).
    bool windowShown() const { return window_shown_; }
    // Moves the panel's view by rows (down when positive) when it is taller than the screen.
    void Scroll(int rows) { scroll_ += rows; }
    // The map's labels in the last drawing.
    const std::vector<Label>& labels() const { return labels_; }
    // The rows of the farm's map in the last drawing, inclusive; the player is in the middle.
    int mapTop() const { return map_top_; }
    int mapBottom() const { return map_bottom_; }

  private:
    enum Use : unsigned char { Free, Line, Glyph, Written, Blocked };
    struct PanelLine {
        std::string text;
        std::string button;  // scene path of a button line
    };
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    void Put(int x, int y, char32_t ch, Color color, Use use = Written);
    void Text(int x, int y, const std::string& text, Color color, int max_width);
    Use UseAt(int x, int y) const;
    void Centred(int y, const std::string& text, Color color);
    void HelpLine(bool scrolls);
    // The newest thing the player was told about their saved data, on row y; false when none was.
    bool NoticeLine(int y);

    void DrawLaunch(const engine::World& world);
    void DrawFarm(const engine::World& world);
    int DrawHud(const engine::World& world);
    // The HUD's buttons in at most max_rows rows above the help line; the rows they took.
    int DrawHudButtons(const engine::GameObject& hud, int max_rows);
    void DrawMap(const engine::World& world, int top, int bottom);
    bool PlaceLabel(int gx, int gy, const std::string& label, const std::vector<size_t>& cuts, bool word,
                    Color color, int top, int bottom);
    // The panel's size for lines, within the area; returns whether it scrolls.
    Rect PanelRect(const std::vector<PanelLine>& lines, int top, int bottom, bool right) const;
    bool DrawPanel(const std::vector<PanelLine>& lines, const Rect& r);
    static std::vector<PanelLine> PanelLines(const engine::GameObject& root, int wrap);

    int width_ = 0, height_ = 0;
    std::vector<Cell> cells_;
    std::vector<Use> use_;
    std::vector<std::string> buttons_;
    std::vector<Label> labels_;
    std::string back_;
    bool window_shown_ = false;
    int scroll_ = 0;
    int button_rows_ = 1;
    int map_top_ = 0, map_bottom_ = -1;
    int panel_id_ = 0;  // the instance shown in the panel, to start a new one at its top
};

}  // namespace app
