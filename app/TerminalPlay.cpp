/*
 * Plays the game interactively by driving the headless run through a per-frame hook:
 * PlayInTerminal sets up signals and the screen, then RunHeadless calls the hook, which does the
 * key reading, drawing and pacing. Each pass checks for a stop signal, drains the keys, sets the
 * joystick, adapts to the terminal's size, draws and sleeps. Digits and Escape act on the picture
 * drawn in the previous pass, because the frame keeps the paths of the buttons it last showed. The
 * screen lives in an inner block, so the terminal is back to normal before any result is printed.
 */
#include "app/TerminalPlay.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "app/HeadlessRun.h"
#include "app/ShownWindow.h"
#include "app/Snapshot.h"
#include "app/TerminalFrame.h"
#include "app/Utf8.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/Fault.h"
#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "platform/services/UrlOpener.h"

namespace app {
namespace {

// Holds the signal's number, 0 while none has come. The handler does nothing but store it; the
// frame hook polls it and does the saving, which would not be allowed inside a handler. The number
// also gives the exit status: SIGINT is 2, so the run ends with 130.
volatile std::sig_atomic_t g_stop = 0;  // the signal that asks the game to stop
void OnStopSignal(int signal) {
    g_stop = signal;
}

// Nonzero while curses owns the terminal. Both the fault hook and Screen's destructor call
// RestoreTerminal, and this flag lets just the first call do the work.
volatile std::sig_atomic_t g_screen_up = 0;
// A fault stops the program at once: the terminal is put back first so its message can be read.
void RestoreTerminal() {
    if (g_screen_up) {
        g_screen_up = 0;
        endwin();
        // Must follow endwin, or the held messages would be written onto the curses screen and
        // vanish with it.
        engine::Notice::Release();  // what the player was told while the screen hid stderr
    }
}

// Terminals send no key-up: a direction counts as held until this long after its last repeat.
constexpr double kHoldSeconds = 0.2;

// The memory-only records written out, as leaving the game does.
void FlushSaves(engine::World& world) {
    GameSavedDataManager* saves = world.FindObjectOfType<GameSavedDataManager>(true);
    if (!saves) return;
    saves->saveAnimalPref();
    saves->SaveFeedingAreaPref();
    saves->SaveTableData();
    saves->saveBuyPrice();
    saves->SaveStorageData();
    saves->saveStoreSpecials();
    saves->saveLocalData();
}

// Owns the curses session from construction to destruction. It cannot be copied, since a second
// destructor would act on the same terminal.
class Screen {
  public:
    Screen() {
        // The texts are UTF-8 (Arabic among them): the terminal is driven in a UTF-8 character set,
        // the environment's when it is one. Only the character set: numbers keep the C locale.
        const char* set = std::setlocale(LC_CTYPE, "");
        // setlocale gives null when the environment names an unknown locale, and CODESET tells
        // what the accepted one uses. This has to be settled before initscr, because curses takes
        // its character handling from the locale.
        if (!set || std::string(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
        initscr();
        cbreak();
        noecho();
        keypad(stdscr, TRUE);
        // Makes getch return ERR at once when no key is waiting. The hook's key loop depends on
        // it: a blocking getch would freeze the game.
        nodelay(stdscr, TRUE);
        // Arrow keys arrive as sequences that begin with Escape, so curses must wait to tell them
        // from the key itself. 25 ms keeps Escape quick.
        set_escdelay(25);
        curs_set(0);
        // The mere presence of NO_COLOR turns colours off, even with an empty value.
        colour_ = std::getenv("NO_COLOR") == nullptr && has_colors();
        if (colour_) {
            start_color();
            // Allows -1 below as "the terminal's own background". The pair numbers are the Color
            // values themselves, so Show can pass a cell's colour straight to COLOR_PAIR. Plain is
            // 0, the pair curses reserves for default colours, and so gets no init_pair.
            use_default_colors();
            init_pair(TerminalFrame::Player, COLOR_YELLOW, -1);
            init_pair(TerminalFrame::Stack, COLOR_CYAN, -1);
            init_pair(TerminalFrame::Place, COLOR_GREEN, -1);
            init_pair(TerminalFrame::Panel, COLOR_WHITE, COLOR_BLUE);
            init_pair(TerminalFrame::Hud, COLOR_BLACK, COLOR_WHITE);
            init_pair(TerminalFrame::Crop, COLOR_GREEN, -1);
            init_pair(TerminalFrame::Animal, COLOR_MAGENTA, -1);
            init_pair(TerminalFrame::Helper, COLOR_BLUE, -1);
            init_pair(TerminalFrame::BuyZone, COLOR_YELLOW, -1);
            init_pair(TerminalFrame::Machine, COLOR_RED, -1);
            init_pair(TerminalFrame::Fence, COLOR_WHITE, -1);
            init_pair(TerminalFrame::Zone, COLOR_CYAN, -1);
            init_pair(TerminalFrame::Help, COLOR_BLACK, COLOR_CYAN);
        }
        g_screen_up = 1;
        engine::Fault::SetHook(RestoreTerminal);
    }
    ~Screen() {
        engine::Fault::SetHook(nullptr);
        RestoreTerminal();
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Copies the frame into curses' buffer. Without colours, the HUD, panels and help line are
    // shown reversed and other non-plain cells bold, so they still stand out from plain text.
    void Show(const TerminalFrame& frame) {
        for (int y = 0; y < frame.height(); ++y) {
            // Placing the cursor anew for each row keeps a character that is two columns wide from
            // shifting the rows below.
            move(y, 0);
            for (int x = 0; x < frame.width(); ++x) {
                const TerminalFrame::Cell& c = frame.at(x, y);
                chtype attr = 0;
                if (c.color != TerminalFrame::Plain)
                    attr = colour_ ? COLOR_PAIR(c.color)
                           : c.color == TerminalFrame::Hud || c.color == TerminalFrame::Panel ||
                                   c.color == TerminalFrame::Help
                               ? A_REVERSE
                               : A_BOLD;
                // The last cell of the screen would scroll it.
                if (y == frame.height() - 1 && x == frame.width() - 1) break;
                if (c.ch < 0x80) {
                    addch(static_cast<chtype>(c.ch) | attr);
                } else {
                    // Beyond ASCII a character needs several bytes, which addch cannot take in one
                    // chtype: U+00E9 becomes C3 A9, so size() is 2. addnstr has no attribute
                    // argument, hence attron and attroff around it.
                    std::string bytes;
                    AppendUtf8(bytes, c.ch);
                    attron(attr);
                    addnstr(bytes.c_str(), static_cast<int>(bytes.size()));
                    attroff(attr);
                }
            }
        }
        // Sends only what differs from the previous picture, which makes redrawing every cell each
        // frame affordable.
        refresh();
    }

  private:
    bool colour_ = false;
};

}  // namespace

int PlayInTerminal(const RunOptions& options, std::ostream& out) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        out << "brimvale: no terminal; running headless instead\n";
        return RunHeadless(options, out);
    }
    // Cleared before the handlers go in, so a value left from an earlier call cannot stop this run
    // and a signal arriving from here on is not lost.
    g_stop = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    struct sigaction old_int {
    }, old_term{}, old_hup{};
    sigaction(SIGINT, &action, &old_int);
    sigaction(SIGTERM, &action, &old_term);
    sigaction(SIGHUP, &action, &old_hup);

    std::ostringstream lines;  // the run's own lines, kept off the screen
    // Messages are held from before the screen comes up until RestoreTerminal releases them.
    engine::Notice::Hold();
    std::string last_snapshot;
    int code = 0;
    {
        Screen screen;
        TerminalFrame frame;
        using Clock = std::chrono::steady_clock;
        const auto frame_time = std::chrono::microseconds(1000000 / 60);
        // The deadline of the current frame. It moves by a fixed 16666 microseconds, so a late
        // wake-up shortens the next sleep instead of slowing the whole run.
        auto next = Clock::now();
        engine::Vector2 stick;
        // Lies before any frame time, so no direction counts as held until a key arrives.
        double held_until = -1;
        FrameHooks hooks;
        hooks.endless = true;
        hooks.keepLaunchPanels = true;  // the player answers them with their buttons
        // Returning false ends the run. The hook captures this block's locals by reference, so it
        // must not be called after the block is left.
        hooks.beforeFrame = [&](engine::World& world) {
            if (g_stop) {
                FlushSaves(world);
                // Taken after the saving, so the printed snapshot describes the world as it was
                // left.
                last_snapshot = SnapshotJson(world);
                return false;
            }
            const double now = world.unscaledTime();
            // Empties the whole queue each frame; reading one key at a time would let fast key
            // repeat pile up and act late. With several directions waiting, the last one wins.
            for (int key; (key = getch()) != ERR;) {
                engine::Vector2 dir;
                switch (key) {
                    case KEY_UP:
                    case 'w':
                    case 'W':
                        dir = {0, 1};
                        break;
                    case KEY_DOWN:
                    case 's':
                    case 'S':
                        dir = {0, -1};
                        break;
                    case KEY_LEFT:
                    case 'a':
                    case 'A':
                        dir = {-1, 0};
                        break;
                    case KEY_RIGHT:
                    case 'd':
                    case 'D':
                        dir = {1, 0};
                        break;
                    case 'q':
                    case 'Q':
                        FlushSaves(world);
                        last_snapshot = SnapshotJson(world);
                        return false;
                    case 27:
                        // The window's own way out, else the window manager's: none holds the player.
                        if (!frame.BackPath().empty())
                            engine::ui::queuePress(frame.BackPath());
                        else if (frame.windowShown())
                            CloseShownWindow(world);
                        break;
                    case KEY_PPAGE:
                        // Half a screen, 12 rows of 24. The minimum of 1 matters before the first
                        // Resize, when the height is still 0. Negative moves the view up.
                        frame.Scroll(-std::max(1, frame.height() / 2));
                        break;
                    case KEY_NPAGE:
                        frame.Scroll(std::max(1, frame.height() / 2));
                        break;
                    default:
                        if (key >= '1' && key <= '9') {
                            // '1' to '9' become 1 to 9. The path is empty when the last drawing
                            // showed no button with that digit, and the key is then ignored.
                            const std::string path = frame.ButtonPath(key - '0');
                            if (!path.empty()) engine::ui::queuePress(path);
                        }
                        break;
                }
                if (dir.x != 0 || dir.y != 0) {
                    stick = dir;
                    // A key at 10.0 holds the stick until 10.2; a repeat at 10.1 extends that to
                    // 10.3.
                    held_until = now + kHoldSeconds;
                }
            }
            // When a script is given, the keyboard leaves the joystick alone; the other keys still
            // work.
            if (options.script.empty()) {
                if (now < held_until)
                    engine::Input::Get().SetStick(stick);
                else
                    engine::Input::Get().ReleaseStick();
            }
            int rows = 0, cols = 0;
            getmaxyx(stdscr, rows, cols);
            // The frame starts at 0 by 0, so this also gives it its first size. clear() forces a
            // full repaint, removing remains of the old layout.
            if (rows != frame.height() || cols != frame.width()) {
                frame.Resize(cols, rows);
                clear();
            }
            // Comes after the keys, so they were matched against what the player saw; the paths
            // recorded now serve the next pass.
            frame.Draw(world);
            screen.Show(frame);
            next += frame_time;
            const auto wall = Clock::now();
            if (next > wall)
                std::this_thread::sleep_until(next);
            else
                next = wall;  // fell behind: no catching up in a burst
            return true;
        };
        // Links the player opens go to the desktop's own opener.
        platform::UrlOpener::UseDesktopOpener(true);
        code = RunHeadless(options, lines, &hooks);
        platform::UrlOpener::UseDesktopOpener(false);
    }
    // Stopped by a signal: the usual status for it, after the same saving as `q`.
    if (g_stop) code = 128 + static_cast<int>(g_stop);
    // The earlier handlers return only after the saving and the screen's shutdown, so a second
    // signal during those cannot cut them short.
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGTERM, &old_term, nullptr);
    sigaction(SIGHUP, &old_hup, nullptr);

    std::istringstream in(lines.str());
    // Of the captured output, only the program's own messages and JSON lines are passed on.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("brimvale:") || line.starts_with("{")) out << line << "\n";
    // Filled only when `q` or a signal ended the run.
    if (!last_snapshot.empty()) out << last_snapshot << "\n";
    return code;
}

}  // namespace app
