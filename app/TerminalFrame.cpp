/*
 * Draws the launch or the farm as a grid of coloured characters and records which buttons the
 * digit keys press. Beside each cell's character stands a use mark, which later drawing consults
 * to stay off the HUD and the panels, to join fences and to find free room for labels. A farm
 * frame goes from the outside in: HUD, notice and buttons first, then the window's area is
 * reserved, the map is drawn round it, and the window's text and the help line come last. Button
 * paths are collected in drawing order, so a digit means what the latest frame showed. The scroll
 * position and the last window's id outlive a frame, while the cells, buttons and labels are
 * rebuilt by every Draw.
 */
#include "app/TerminalFrame.h"

#include "app/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "app/HudLine.h"
#include "app/MapLines.h"
#include "app/ObjectGlyph.h"
#include "app/ShownWindow.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/SplashSceneLoader.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

namespace app {
namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;

// A terminal cell is about twice as tall as it is wide, so two columns per unit against one row
// per unit keep distances in proportion.
constexpr float kColumnsPerUnit = 2.0f;
// One button for each of the digit keys 1 to 9.
constexpr int kMaxButtons = 9;
constexpr int kMaxHudRows = 3;
constexpr int kLabelMin = 3;  // a word shortened below this is dropped

const char* const kHelp = "arrows/WASD walk | 1-9 press | Esc back | q save and quit";
const char* const kHelpShort = "WASD walk 1-9 press Esc back q quit";
const char* const kHelpScrollShort = "1-9 press Esc back PgUp/PgDn q quit";  // no walking under a window

// Names from the root down, joined by '/', as in "SplashCanvas/NoInternetPopUp/RetryButton".
std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name;
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

// The endings are case-sensitive. "WheatField" is a place, while "NavField" is turned away by the
// first test although its ending matches.
bool NamesPlace(const std::string& name) {
    if (name.find("Nav") != std::string::npos) return false;  // walkable ground, not a place
    for (const char* end : {"Field", "Area", "Machine", "Input", "Counter", "Zone", "Trough", "Table"})
        if (name.ends_with(end)) return true;
    return false;
}

// Several kinds share a colour. A kind that the switch does not name falls through to Plain.
TerminalFrame::Color ColorOf(ObjectGlyph::Kind kind) {
    switch (kind) {
        case ObjectGlyph::Stack:
        case ObjectGlyph::Trough:
            return TerminalFrame::Stack;
        case ObjectGlyph::Crop:
        case ObjectGlyph::Field:
            return TerminalFrame::Crop;
        case ObjectGlyph::Animal:
            return TerminalFrame::Animal;
        case ObjectGlyph::Helper:
            return TerminalFrame::Helper;
        case ObjectGlyph::BuyZone:
        case ObjectGlyph::Trade:
            return TerminalFrame::BuyZone;
        case ObjectGlyph::Machine:
            return TerminalFrame::Machine;
        case ObjectGlyph::Zone:
            return TerminalFrame::Zone;
    }
    return TerminalFrame::Plain;
}

// Drawn over: patches, then what stands still, then what moves.
int LayerOf(ObjectGlyph::Kind kind) {
    switch (kind) {
        case ObjectGlyph::Crop:
            return 0;
        case ObjectGlyph::Animal:
        case ObjectGlyph::Helper:
            // DrawMap also takes layer 2 to mean "moves" when it orders the labels, so a kind put
            // here is labelled after those that stand still.
            return 2;
        default:
            return 1;
    }
}

bool IsBack(const std::string& name) {
    std::string lower = name;
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which bytes of UTF-8 text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("close") != std::string::npos || lower.find("back") != std::string::npos;
}

// Bytes from 0x80 up belong to non-ASCII UTF-8 characters and count as letters, so a text in
// another script is not mistaken for a bare number.
bool HasLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

bool HasDigit(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// An object's name as words: "SeasonPassBtn" -> "Season pass", "Row_corn" -> "Row corn".
std::string Humanize(std::string name) {
    // At most one suffix goes, and a name that is nothing but the suffix stays whole:
    // "BuyButtonText" loses "Text" and ends as "Buy button", while "Button" is kept.
    for (const char* suffix : {"Button", "Btn", "BTN", "Text", "Txt"})
        if (name.size() > std::string(suffix).size() && name.ends_with(suffix)) {
            name.resize(name.size() - std::string(suffix).size());
            break;
        }
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '_' || c == '.' || c == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        const bool upper = std::isupper(c) != 0;
        const bool after_lower = i > 0 && (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                                           std::isdigit(static_cast<unsigned char>(name[i - 1])));
        // A capital starts a new word only after a small letter or a digit, so "Area2Gate" becomes
        // "Area2 gate" but a run of capitals as in "HUDPanel" is left alone.
        if (upper && after_lower && !out.empty() && out.back() != ' ') out += ' ';
        out += out.empty() ? static_cast<char>(std::toupper(c))
                           : static_cast<char>(upper && after_lower ? std::tolower(c) : c);
    }
    return out;
}

// A text of a window with what it is: texts that say something stand on their own, a bare number
// gets the name of its object (or of the object's parent, for a generic name).
std::string Labelled(const engine::Text& text) {
    // With letters the text is used as it is. Otherwise "250" on "CoinsText" gives "Coins 250",
    // and "250" on "AmountText" under "MilkRow" gives "Milk row amount 250".
    if (HasLetter(text.text)) return text.text;
    const engine::GameObject& go = text.gameObject();
    std::string label = Humanize(go.name);
    std::string lower = label;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const engine::Transform* up = go.transform().parent())
        for (const char* generic : {"count", "amount", "value", "label", "number", "message"})
            if (lower == generic) {
                label = Humanize(up->gameObject().name) + " " + lower;
                break;
            }
    return label + " " + text.text;
}

// Words of text in lines of at most width characters (a longer word is cut).
std::vector<std::string> Wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    // Without this, a long word would be cut by no characters at a time and the loop below would
    // not end.
    if (width <= 0) return lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
        std::string word = text.substr(i, j - i);
        const bool newline = j < text.size() && text[j] == '\n';
        i = j + (newline ? 1 : 0);
        // The width counts characters but the cut is a byte offset. At width 5, "abcdefghijkl"
        // gives the lines "abcde" and "fghij", and the rest, "kl", goes on as an ordinary word
        // that others can follow on its line.
        while (CodePointCount(word) > width) {
            if (!line.empty()) lines.push_back(line), line.clear();
            const size_t cut = Utf8Prefix(word, width);
            lines.push_back(word.substr(0, cut));
            word = word.substr(cut);
        }
        if (!word.empty()) {
            if (!line.empty() && CodePointCount(line) + 1 + CodePointCount(word) > width)
                lines.push_back(line), line.clear();
            line += (line.empty() ? "" : " ") + word;
        }
        // Pushed even when the line is empty, so two newlines in a row keep their blank line.
        if (newline) lines.push_back(line), line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A HUD field in room characters: the label (first word) and a final count stay whole; the words
// between are dropped from the end ("task Sell 3 milk.. 2/3"). Empty when even that is too long.
std::string ShortenField(const std::string& field, int room) {
    if (static_cast<int>(field.size()) <= room) return field;
    std::vector<std::string> tokens;
    for (size_t i = 0, j; i < field.size(); i = j + 1) {
        j = field.find(' ', i);
        if (j == std::string::npos) j = field.size();
        if (j > i) tokens.push_back(field.substr(i, j - i));
    }
    // A lone word has nothing between label and count to drop, so the field is left out.
    if (tokens.size() < 2) return "";
    const std::string head = tokens.front();
    // The last word is kept whole only if it holds a digit, like "2/3"; otherwise it is one more
    // word that may be dropped.
    const std::string tail = HasDigit(tokens.back()) ? tokens.back() : "";
    const size_t last = tail.empty() ? tokens.size() : tokens.size() - 1;
    std::string middle;
    for (size_t k = 1; k < last; ++k) {
        const std::string next = middle + (middle.empty() ? "" : " ") + tokens[k];
        // Counts the label, a blank, the words so far, the two dots, and a blank with the count if
        // there is one. For "task Sell 3 milk from cows 2/3" in 22 characters, "Sell 3 milk" makes
        // 4+1+11+2+4 = 22 and fits, while adding "from" makes 27 and stops the loop.
        const int len = static_cast<int>(head.size() + 1 + next.size() + 2 + (tail.empty() ? 0 : 1 + tail.size()));
        if (len > room) break;
        middle = next;
    }
    std::string out = head + " " + middle + "..";
    if (!tail.empty()) out += " " + tail;
    // Checked again because the label, dots and count alone may be too long when no middle word
    // was taken: "task .. 2/3" still needs 11.
    return static_cast<int>(out.size()) <= room ? out : "";
}

// The longest form of a map label that fits in room: whole, cut after a whole part, or a leading
// word shortened (never a number). Empty when none fits.
std::string Fit(const std::string& label, const std::vector<size_t>& cuts, int room) {
    if (room <= 0) return "";
    if (static_cast<int>(label.size()) <= room) return label;
    // Searched from the back, so the cuts must be in rising order for the longest fit to win. With
    // a cut at 7, "cow 3/5, hungry" in a room of 10 becomes "cow 3/5".
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it)
        if (static_cast<int>(*it) <= room) return label.substr(0, *it);
    std::string cut = label.substr(0, static_cast<size_t>(room));
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',')) cut.pop_back();
    // A cut through a number would read as a different one, "120" as "12", so anything left with a
    // digit is refused. "Milking" may become "Milk", but "Mi" is under kLabelMin and is dropped.
    if (static_cast<int>(cut.size()) < kLabelMin || HasDigit(cut) || !std::isalpha(static_cast<unsigned char>(cut[0])))
        return "";
    return cut;
}

}  // namespace

// Both grids are kept the same length and are indexed by y * width_ + x. Negative sizes count as
// zero, and the old contents are thrown away.
void TerminalFrame::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
    use_.assign(cells_.size(), Free);
}

std::string TerminalFrame::Row(int y) const {
    std::string row;
    // Only a first guess, since a character outside ASCII takes more than one byte.
    row.reserve(static_cast<size_t>(width_));
    for (int x = 0; x < width_; ++x) AppendUtf8(row, at(x, y).ch);
    return row;
}

// Digits count from 1 while the vector counts from 0; a digit without a button gives an empty
// path.
std::string TerminalFrame::ButtonPath(int n) const {
    return n >= 1 && n <= static_cast<int>(buttons_.size()) ? buttons_[n - 1] : std::string();
}

// Clips to the grid, so callers may draw past the edges. It does not look at the old use mark: a
// caller that must respect Blocked has to ask UseAt first.
void TerminalFrame::Put(int x, int y, char32_t ch, Color color, Use use) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = static_cast<size_t>(y) * width_ + x;
    cells_[i] = {ch, color};
    use_[i] = use;
}

// Outside the grid counts as Blocked, so a search for free cells ends at the edge and a look at
// the neighbour of column 0 needs no test of its own.
TerminalFrame::Use TerminalFrame::UseAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Blocked;
    return use_[static_cast<size_t>(y) * width_ + x];
}

// Counts characters, not bytes, against max_width; NextCodePoint moves the byte offset on. Control
// characters turn into blanks, because a newline or an escape sent to the terminal would upset the
// whole frame.
void TerminalFrame::Text(int x, int y, const std::string& text, Color color, int max_width) {
    size_t at = 0;
    for (int i = 0; i < max_width && at < text.size(); ++i) {
        const char32_t c = NextCodePoint(text, at);
        Put(x + i, y, c < 32 || c == 127 ? U' ' : c, color);
    }
}

void TerminalFrame::Centred(int y, const std::string& text, Color color) {
    // Clamping to the width makes an overlong text start at column 0 and lose its end. In 40
    // columns an 18-character text starts at column 11.
    const int n = std::min<int>(CodePointCount(text), width_);
    Text((width_ - n) / 2, y, text, color, n);
}

void TerminalFrame::HelpLine(bool scrolls) {
    const bool wide = width_ >= static_cast<int>(std::string(kHelp).size());
    std::string help = wide ? kHelp : kHelpShort;
    if (scrolls) {
        const std::string more = " | PgUp/PgDn scroll";
        // The long help takes 57 characters and this addition 19, so both show from 76 columns up.
        // At 60 columns they do not fit together, and the short scrolling form replaces the line.
        help = static_cast<int>(help.size() + more.size()) <= width_ ? help + more : kHelpScrollShort;
    }
    for (int x = 0; x < width_; ++x) Put(x, height_ - 1, ' ', Help, Blocked);
    Text(0, height_ - 1, help, Help, width_);
}

// Tells whether a row was used, so that the callers can move what follows down by one. With three
// notices it shows the latest and "(+2 more, listed on exit)".
bool TerminalFrame::NoticeLine(int y) {
    const std::vector<std::string> told = engine::Notice::told();
    if (told.empty()) return false;
    std::string line = "! " + told.back();
    if (told.size() > 1) line += " (+" + std::to_string(told.size() - 1) + " more, listed on exit)";
    for (int x = 0; x < width_; ++x) Put(x, y, ' ', Machine, Blocked);
    Text(0, y, line, Machine, width_);
    return true;
}

void TerminalFrame::Draw(const engine::World& world) {
    // A frame starts from nothing, as the digits and labels must match what is on screen now. The
    // scroll position and the number of HUD button rows are deliberately not among the things
    // cleared, for DrawFarm needs their last values.
    std::fill(cells_.begin(), cells_.end(), Cell{});
    std::fill(use_.begin(), use_.end(), Free);
    buttons_.clear();
    labels_.clear();
    back_.clear();
    window_shown_ = false;
    // A bottom above the top means an empty map, which holds for a frame that draws no farm.
    map_top_ = 0, map_bottom_ = -1;
    if (width_ == 0 || height_ == 0) return;
    // The layouts further on subtract fixed margins from the size, so they run only above the
    // minimum. Here no button is recorded, and every digit gives an empty path.
    if (width_ < kMinWidth || height_ < kMinHeight) {
        const int y = std::max(0, height_ / 2 - 1);
        Centred(y, "terminal too small", Plain);
        Centred(y + 1, std::to_string(kMinWidth) + "x" + std::to_string(kMinHeight) + " at least", Plain);
        return;
    }
    // The farm view needs the player to centre on. After the scene has changed but before the
    // player exists, the launch view stays and can say "Loading the farm".
    if (world.activeScene() == 0 || !GameManager::instance || !GameManager::instance->playerController)
        DrawLaunch(world);
    else
        DrawFarm(world);
}

// --- the launch ---

void TerminalFrame::DrawLaunch(const engine::World& world) {
    for (int x = 0; x < width_; ++x) Put(x, 0, ' ', Hud, Blocked);
    Text(1, 0, "brimvale", Hud, width_ - 1);
    const int first = NoticeLine(1) ? 2 : 1;  // the first row below the title and the notice
    HelpLine(false);
    const SplashSceneLoader* loader = world.FindObjectOfType<SplashSceneLoader>();
    if (!loader) {
        Centred(height_ / 2, world.activeScene() == 0 ? "Starting" : "Loading the farm", Plain);
        return;
    }
    auto text_of = [](const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); };
    std::vector<std::string> block;
    const std::string status = text_of(loader->downloadingTxt);
    block.push_back(status.empty() ? "Starting" : status);
    const int bar = std::clamp(width_ - 12, 10, 40);
    const float fill = loader->LoadingBar ? loader->LoadingBar->fillAmount() : 0.0f;
    // Rounds down, so the bar looks full only at a fill of 1. In 80 columns the bar has 40 cells:
    // 0.5 fills 20 of them and 0.99 fills 39.
    const int filled = std::clamp(static_cast<int>(fill * static_cast<float>(bar)), 0, bar);
    std::string progress = "[" + std::string(filled, '#') + std::string(bar - filled, '.') + "]";
    if (const std::string percent = text_of(loader->loadingText); !percent.empty()) progress += " " + percent;
    block.push_back(progress);
    if (const AdjustLocalizedText* hint = loader->hintTextField.get())
        if (const auto* t = hint->gameObject().GetComponent<engine::Text>();
            t && !t->text.empty() && hint->gameObject().activeInHierarchy()) {
            block.emplace_back();
            for (const std::string& line : Wrap(t->text, width_ - 4)) block.push_back(line);
        }
    if (const engine::GameObject* privacy = loader->Privacy.get(); privacy && privacy->activeInHierarchy())
        if (const auto* t = privacy->GetComponentInChildren<engine::Text>(); t && !t->text.empty()) {
            block.emplace_back();
            for (const std::string& line : Wrap(t->text, width_ - 4)) block.push_back(line);
        }
    const int rows = height_ - 2 - first;  // between the title and the help line, one spare
    // Centres the block in the rows left. With 24 rows and no notice there are 21, so a block of
    // two starts at row 10. A block that is too tall starts right under the title and loses its
    // end above the help line.
    const int top = first + std::max(0, (rows - static_cast<int>(block.size())) / 2);
    for (int i = 0; i < static_cast<int>(block.size()) && top + i < height_ - 1; ++i)
        Centred(top + i, block[i], i == 0 ? Player : Plain);

    // A panel that stops the launch, with its buttons.
    for (const engine::Ref<engine::GameObject>* panel : {&loader->forceUpdatePopUp, &loader->NoInternetPopUp}) {
        const engine::GameObject* p = panel->get();
        if (!p || !p->activeInHierarchy()) continue;
        const std::vector<PanelLine> lines = PanelLines(*p, width_ - 6);
        const Rect r = PanelRect(lines, 1, height_ - 2, false);
        DrawPanel(lines, r);
        break;
    }
}

// --- the farm ---

void TerminalFrame::DrawFarm(const engine::World& world) {
    int hud_rows = DrawHud(world);
    if (NoticeLine(hud_rows)) ++hud_rows;
    const Assets::Brimvale::Scripts::UI::Window* shown = ShownWindow(world);
    window_shown_ = shown != nullptr;
    // Under the map the HUD's buttons, on two rows when one cannot hold them and the terminal is
    // tall enough; while a window hides the HUD the map keeps its size.
    const GameWindow* hud = shown ? nullptr : world.FindObjectOfType<GameWindow>();
    if (hud) button_rows_ = DrawHudButtons(hud->gameObject(), height_ >= 20 ? 2 : 1);
    // With 24 rows, two of HUD and one of buttons, the map has rows 2 to 21, the buttons row 22
    // and the help line row 23.
    const int top = hud_rows, bottom = height_ - 2 - button_rows_;  // the map's rows, inclusive
    map_top_ = top, map_bottom_ = bottom;

    std::vector<PanelLine> lines;
    Rect panel;
    if (shown) {
        // The scroll position belongs to one window: it survives the frames while that window
        // stays and goes back to the top when another one is shown.
        if (shown->GetInstanceID() != panel_id_) panel_id_ = shown->GetInstanceID(), scroll_ = 0;
        lines = PanelLines(shown->gameObject(), std::min(width_ - 6, 60));
        panel = PanelRect(lines, top, bottom, true);
        // Reserved before the map is drawn, so that glyphs and fences skip the area and labels
        // look for room beside it. DrawPanel fills it in afterwards.
        for (int y = panel.y; y < panel.y + panel.h; ++y)
            for (int x = panel.x; x < panel.x + panel.w; ++x) Put(x, y, ' ', Panel, Blocked);
    }
    DrawMap(world, top, bottom);
    bool scrolls = false;
    if (shown) {
        scrolls = DrawPanel(lines, panel);
        Text(0, bottom + 1,
             width_ >= 60 ? "digits press the window's buttons, Esc closes it" : "Esc closes the window", Plain,
             width_);
    }
    // Comes last because only DrawPanel can tell whether the window scrolls.
    HelpLine(scrolls);
}

int TerminalFrame::DrawHud(const engine::World& world) {
    // Starts with one row, so the HUD takes a line even when there are no fields.
    std::vector<std::string> rows(1);
    for (const std::string& field : HudFields(world)) {
        std::string& row = rows.back();
        // The separator " | " costs three columns: in a width of 40, a row already 20 long has
        // room for 17.
        const int room = width_ - static_cast<int>(row.size()) - (row.empty() ? 0 : 3);
        if (static_cast<int>(field.size()) <= room) {
            row += (row.empty() ? "" : " | ") + field;
            continue;
        }
        if (static_cast<int>(rows.size()) == kMaxHudRows) {
            // The last row: the field shortened, or left out.
            if (const std::string s = ShortenField(field, room); !s.empty()) row += (row.empty() ? "" : " | ") + s;
            // Goes on instead of stopping, as a later and shorter field may still fit in the last
            // row.
            continue;
        }
        // A field that does not fit here may have a whole row to itself, so it is shortened only
        // against the full width. An empty current row is used for it before a new one is opened.
        const std::string s = ShortenField(field, width_);
        if (row.empty()) {
            row = s;
        } else if (!s.empty()) {
            rows.push_back(s);
        }
    }
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < width_; ++x) Put(x, y, ' ', Hud, Blocked);
        Text(0, y, rows[y], Hud, width_);
    }
    return static_cast<int>(rows.size());
}

int TerminalFrame::DrawHudButtons(const engine::GameObject& hud, int max_rows) {
    std::vector<std::string> rows(1);
    for (const engine::Selectable* button : hud.GetComponentsInChildren<engine::Selectable>()) {
        if (!button->IsInteractable() || buttons_.size() >= kMaxButtons) continue;
        const engine::GameObject& go = button->gameObject();
        std::string name = Humanize(go.name);
        // The button's own text is preferred, but one without letters, such as a price, would not
        // say what the button does, so the object's name is kept then.
        if (const engine::Text* t = go.GetComponentInChildren<engine::Text>(); t && HasLetter(t->text)) name = t->text;
        // The number is the position that the push below will give the button. Since the push
        // comes after the checks for room, a button that was not drawn gets no digit.
        const std::string item = "[" + std::to_string(buttons_.size() + 1) + "] " + name;
        // Digits stay in order on screen: the first button without room ends them.
        std::string* row = &rows.back();
        if (static_cast<int>(row->size() + 1 + item.size()) > width_ && !row->empty()) {
            if (static_cast<int>(rows.size()) == max_rows) break;
            // The pointer has to be taken anew, because growing the vector may move its strings.
            row = &rows.emplace_back();
        }
        if (static_cast<int>(item.size()) > width_) break;
        *row += (row->empty() ? "" : " ") + item;
        buttons_.push_back(PathOf(go));
    }
    const int first = height_ - 1 - static_cast<int>(rows.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) Text(0, first + i, rows[i], Place, width_);
    return static_cast<int>(rows.size());
}

// Puts the player at the middle of the map and draws fences, then glyphs, then labels, each step
// reading the use marks left by the one before. Something 3 units to the right and 2 further along
// z stands 6 columns right of the player and 2 rows up; height is ignored.
void TerminalFrame::DrawMap(const engine::World& world, int top, int bottom) {
    const GameManager* hub = GameManager::instance.get();
    const PlayerController* player = hub ? hub->playerController.get() : nullptr;
    const engine::Vector3 centre = player ? player->transform().position() : engine::Vector3{};
    const int mid_x = width_ / 2, mid_y = (top + bottom + 1) / 2;
    auto column = [&](float x) { return mid_x + static_cast<int>(std::lround((x - centre.x) * kColumnsPerUnit)); };
    // Subtracted because z grows up the screen while row numbers grow downwards.
    auto row = [&](float z) { return mid_y - static_cast<int>(std::lround(z - centre.z)); };
    auto on_map = [&](int x, int y) { return x >= 0 && x < width_ && y >= top && y <= bottom; };

    struct Thing {
        int x, y;
        ObjectGlyph glyph;
        float distance;
    };
    std::vector<Thing> things;
    std::vector<Thing> places;  // named places without a kind of their own
    std::vector<MapLine> lines;
    for (const engine::GameObject* go : world.objects()) {
        if (go->destroyed() || !go->activeInHierarchy()) continue;
        // Gathered before the test of the object's own position, since a fence can cross the view
        // although its object stands outside.
        for (const MapLine& line : LinesOf(*go)) lines.push_back(line);
        const engine::Vector3 p = go->transform().position();
        const int x = column(p.x), y = row(p.z);
        if (!on_map(x, y)) continue;
        const float distance = std::hypot(p.x - centre.x, p.z - centre.z);
        // An object with a glyph is drawn as that. Of the rest, only root objects with a
        // place-like name are kept, and for these just the name, position and distance are used
        // later; the '[' glyph itself is never drawn.
        if (std::optional<ObjectGlyph> glyph = GlyphOf(*go))
            things.push_back({x, y, std::move(*glyph), distance});
        else if (!go->transform().parent() && NamesPlace(go->name))
            places.push_back({x, y, ObjectGlyph{'[', ObjectGlyph::Stack, go->name, {}}, distance});
    }

    // Fences first, gates over them; where a fence meets another across, a corner.
    auto line_cell = [&](int x, int y, char ch, Color color) {
        if (!on_map(x, y)) return;
        const Use use = UseAt(x, y);
        if (use == Blocked) return;
        const char32_t was = at(x, y).ch;
        // '-' meeting '|' gives '+', and a '+' stays one whatever comes over it, a gate included.
        // Any other meeting takes the new character.
        if (use == Line && ((was == '-' && ch == '|') || (was == '|' && ch == '-') || was == '+')) ch = '+';
        Put(x, y, ch, color, Line);
    };
    std::stable_sort(lines.begin(), lines.end(), [](const MapLine& a, const MapLine& b) { return a.kind < b.kind; });
    for (const MapLine& l : lines) {
        // z1 gives r0 because the larger z is the upper row. The loops for a box run upwards from
        // c0 and r0, so a box must have x0 <= x1 and z0 <= z1 to be drawn.
        const int c0 = column(l.x0), c1 = column(l.x1), r0 = row(l.z1), r1 = row(l.z0);
        // Skips only what lies wholly outside on one side; a line that is partly in view is
        // clipped cell by cell in line_cell.
        if (std::max(c0, c1) < 0 || std::min(c0, c1) >= width_ || std::max(r0, r1) < top ||
            std::min(r0, r1) > bottom)
            continue;
        const char gate = l.kind == MapLine::GateOpen ? '/' : '=';
        const Color color = l.kind == MapLine::Fence ? Fence : Zone;
        if (l.box) {
            for (int x = c0; x <= c1; ++x) line_cell(x, r0, '-', color), line_cell(x, r1, '-', color);
            for (int y = r0; y <= r1; ++y) line_cell(c0, y, '|', color), line_cell(c1, y, '|', color);
            continue;
        }
        const int dx = column(l.x1) - column(l.x0), dy = row(l.z1) - row(l.z0);
        // One step per cell of the longer side leaves no gaps. For 6 columns and 2 rows there are
        // 6 steps and 7 cells, and step 3 lands 3 columns and 1 row along. With both ends in one
        // cell there are no steps, and t is set to 0 rather than divided by zero.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const char ch = l.kind != MapLine::Fence ? gate : std::abs(dx) >= std::abs(dy) ? '-' : '|';
        for (int i = 0; i <= steps; ++i) {
            const float t = steps == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(steps);
            line_cell(column(l.x0) + static_cast<int>(std::lround(t * static_cast<float>(dx))),
                      row(l.z0) + static_cast<int>(std::lround(t * static_cast<float>(dy))), ch, color);
        }
    }

    // Glyphs by layer; a cell keeps the last one drawn on it.
    std::vector<int> owner(cells_.size(), -1);
    for (int layer = 0; layer < 3; ++layer)
        for (size_t i = 0; i < things.size(); ++i) {
            const Thing& t = things[i];
            if (LayerOf(t.glyph.kind) != layer || UseAt(t.x, t.y) == Blocked) continue;
            Put(t.x, t.y, t.glyph.ch, ColorOf(t.glyph.kind), Glyph);
            owner[static_cast<size_t>(t.y) * width_ + t.x] = static_cast<int>(i);
        }
    // Drawn after every layer so that nothing hides the player. Clearing the owner keeps a thing
    // underneath from putting its label on the '@'.
    if (player && UseAt(mid_x, mid_y) != Blocked) {
        Put(mid_x, mid_y, '@', Player, Glyph);
        owner[static_cast<size_t>(mid_y) * width_ + mid_x] = -1;
    }

    // Labels: what a player acts on first, then what moves, each nearest the player first.
    std::vector<size_t> order;
    for (size_t i = 0; i < things.size(); ++i) {
        const Thing& t = things[i];
        if (!t.glyph.label.empty() && owner[static_cast<size_t>(t.y) * width_ + t.x] == static_cast<int>(i))
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const bool ma = LayerOf(things[a].glyph.kind) == 2, mb = LayerOf(things[b].glyph.kind) == 2;
        // When just one of the two moves, the one that stands still comes first. Early labels take
        // the free cells, so this order decides who goes without in a crowd.
        if (ma != mb) return mb;
        return things[a].distance < things[b].distance;
    });
    for (size_t i : order) {
        const Thing& t = things[i];
        // Numbers stick to their character ("#3"), words stand apart ("M milking").
        const bool word = std::isalpha(static_cast<unsigned char>(t.glyph.label[0])) != 0;
        // The result is not needed: a thing without room for a label simply shows its glyph.
        PlaceLabel(t.x, t.y, t.glyph.label, t.glyph.cuts, word, ColorOf(t.glyph.kind), top, bottom);
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Thing& a, const Thing& b) { return a.distance < b.distance; });
    for (const Thing& p : places) {
        // With 10 free cells before the next mark the room is 9, and the two brackets leave 7 for
        // the name. When the place's own cell is taken the room falls below zero, and Fit then
        // returns nothing.
        int room = 0;
        while (p.x + room < width_ && UseAt(p.x + room, p.y) == Free) ++room;
        if (p.x + room < width_) --room;  // one blank before whatever follows
        // A mark directly to the left would run into the bracket, so such a place is left out.
        if (p.x > 0 && UseAt(p.x - 1, p.y) != Free) continue;
        const std::string name = Fit(p.glyph.label, {}, room - 2);
        if (name.empty()) continue;
        const std::string text = "[" + name + "]";
        Text(p.x, p.y, text, Place, width_);
        labels_.push_back({p.x, p.y, text});
    }
}

// Tries the whole label to the right, to the left, below and above, and only then a shortened one
// to the right or left. It returns false, with nothing drawn, when all of these fail. Cells taken
// by earlier labels are no longer free, so the order of the calls matters.
bool TerminalFrame::PlaceLabel(int gx, int gy, const std::string& label, const std::vector<size_t>& cuts,
                               bool word, Color color, int top, int bottom) {
    if (gy < top || gy > bottom) return false;
    // Free cells from x on row y going by step, less one blank before whatever ends the run
    // (the screen's edge needs none).
    auto run = [&](int x, int y, int step) {
        if (y < top || y > bottom) return 0;
        int room = 0;
        while (x + room * step >= 0 && x + room * step < width_ && UseAt(x + room * step, y) == Free) ++room;
        const int end = x + room * step;
        // A run that is stopped at its first cell gives -1, which no label length fits and which
        // Fit answers with an empty text.
        return end >= 0 && end < width_ ? room - 1 : room;
    };
    auto put = [&](int x, int y, const std::string& text) {
        Text(x, y, text, color, width_);
        labels_.push_back({x, y, text});
        return true;
    };
    // Beside it on its row: to the right (a word after one blank, a number against it), or to
    // the left one blank away.
    const int start = gx + (word ? 2 : 1);
    // A word leaves column gx + 1 blank, so that cell must be free too. For a number it is the
    // first cell of the run and is tested there.
    const int right = !word || UseAt(gx + 1, gy) == Free ? run(start, gy, 1) : 0;
    const int left = UseAt(gx - 1, gy) == Free ? run(gx - 2, gy, -1) : 0;
    const int len = static_cast<int>(label.size());
    if (len <= right) return put(start, gy, label);
    // Ends one blank short of the glyph: at gx 20, a label of 5 takes columns 14 to 18 and leaves
    // 19 empty.
    if (len <= left) return put(gx - 1 - len, gy, label);
    // Whole under or over it, from its column, clear of what stands left of that.
    for (int y : {gy + 1, gy - 1}) {
        // A free cell to the left is required, since a label starting against another mark would
        // read as part of it.
        if (y < top || y > bottom || (gx > 0 && UseAt(gx - 1, y) != Free)) continue;
        if (len <= run(gx, y, 1)) return put(gx, y, label);
    }
    // Shortened beside it.
    if (const std::string text = Fit(label, cuts, right); !text.empty()) return put(start, gy, text);
    if (const std::string text = Fit(label, cuts, left); !text.empty())
        return put(gx - 1 - static_cast<int>(text.size()), gy, text);
    return false;
}

// --- panels ---

std::vector<TerminalFrame::PanelLine> TerminalFrame::PanelLines(const engine::GameObject& root, int wrap) {
    // The title is the first line; an empty second field marks a line as plain text, and a
    // button's line carries its path there.
    std::vector<PanelLine> lines{{Humanize(root.name), ""}};
    // Texts and buttons in the order of the window's objects; a button's own texts name it.
    std::vector<const engine::Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        const engine::Transform* t = stack.back();
        stack.pop_back();
        const engine::GameObject& go = t->gameObject();
        // Its children are never pushed, so a hidden object takes everything below it out of the
        // list.
        if (!go.activeInHierarchy()) continue;
        // The walk stops at a button, or its text would be listed a second time as a line; one
        // that cannot be pressed disappears with its texts. The root is excepted, for a window
        // that is itself selectable must still be searched.
        if (const engine::Selectable* button = go.GetComponent<engine::Selectable>(); button && &go != &root) {
            if (!button->IsInteractable()) continue;
            std::string name = Humanize(go.name);
            if (const engine::Text* text = go.GetComponentInChildren<engine::Text>(); text && HasLetter(text->text))
                name = text->text;
            lines.push_back({name, PathOf(go)});
            continue;
        }
        if (const engine::Text* text = go.GetComponent<engine::Text>(); text && !text->text.empty())
            for (const std::string& line : Wrap(Labelled(*text), wrap)) lines.push_back({line, ""});
        const auto& children = t->children();
        // Pushed in reverse because the stack hands back the last one first, so the first child is
        // visited next.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    if (lines.size() == 1) lines.push_back({"(nothing to show yet)", ""});
    return lines;
}

TerminalFrame::Rect TerminalFrame::PanelRect(const std::vector<PanelLine>& lines, int top, int bottom,
                                             bool right) const {
    // The width counts 4 more for a button's "[1] ", then 4 for the two borders and a blank inside
    // each. A longest line that is the button "Close" gives 5 + 4 + 4 = 13 columns.
    int inner = 0;
    for (const PanelLine& l : lines)
        inner = std::max(inner, CodePointCount(l.text) + (l.button.empty() ? 0 : 4));
    Rect r;
    r.w = std::min(inner + 4, width_);
    // Two rows go to the borders. With map rows 2 to 21, a list of 30 lines is held to a height of
    // 20, which shows 18 lines, and DrawPanel scrolls the rest.
    r.h = std::min(static_cast<int>(lines.size()) + 2, bottom - top + 1);
    // At the right edge, clear of the player in the middle when there is room; else in the middle.
    r.x = right ? width_ - r.w : (width_ - r.w) / 2;
    r.y = top + (bottom - top + 1 - r.h) / 2;
    return r;
}

bool TerminalFrame::DrawPanel(const std::vector<PanelLine>& lines, const Rect& r) {
    const int view = r.h - 2;
    const int total = static_cast<int>(lines.size());
    const bool scrolls = total > view;
    // The clamped value is written back, so the next scroll starts from a position that was really
    // shown. With 30 lines and 18 in view the last position is 12; a list that fits is put back to
    // 0.
    scroll_ = std::clamp(scroll_, 0, std::max(0, total - view));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const bool edge_y = y == 0 || y == r.h - 1, edge_x = x == 0 || x == r.w - 1;
            Put(r.x + x, r.y + y, edge_y && edge_x ? '+' : edge_y ? '-' : edge_x ? '|' : ' ', Panel, Blocked);
        }
    if (scrolls) {
        // The markers are laid over the border just drawn, so they take no line from the list.
        if (scroll_ > 0) Text(r.x + 2, r.y, " ^ more ", Panel, r.w - 4);
        if (scroll_ + view < total) Text(r.x + 2, r.y + r.h - 1, " v more ", Panel, r.w - 4);
    }
    // Every shown button has a digit, in order; the close or back button is found wherever it is.
    for (const PanelLine& l : lines)
        if (!l.button.empty() && back_.empty()) {
            const size_t slash = l.button.rfind('/');
            // Only the last part of the path is tested; a parent with "back" in its name would
            // otherwise make each button below it a back button. The first match in list order is
            // kept.
            if (IsBack(slash == std::string::npos ? l.button : l.button.substr(slash + 1))) back_ = l.button;
        }
    // Only the lines in view receive digits, so they shift with the scroll position: [1] is the
    // first button visible now, not the first of the window.
    for (int i = 0; i < view && scroll_ + i < total; ++i) {
        const PanelLine& l = lines[static_cast<size_t>(scroll_ + i)];
        std::string text = l.text;
        if (!l.button.empty() && buttons_.size() < kMaxButtons) {
            buttons_.push_back(l.button);
            text = "[" + std::to_string(buttons_.size()) + "] " + text;
        } else if (!l.button.empty()) {
            text = "[ ] " + text;  // past the ninth: scroll down to reach it
        }
        Text(r.x + 2, r.y + 1 + i, text, Panel, r.w - 4);
    }
    return scrolls;
}

}  // namespace app
