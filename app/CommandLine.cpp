/*
 * Turns the argument list into one ParsedCommand with CLI11. Each subcommand fills its own
 * RunOptions while parsing, validators refuse bad values before anything is started, and only the
 * chosen subcommand's options are copied to the result. Start times are held as text until parsing
 * has succeeded and are then converted to ticks.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <filesystem>

#include "engine/Clock.h"
#include "engine/DateTime.h"

namespace app {

const char* Version() { return BRIMVALE_VERSION; }

namespace {

// A whole year of game time is more than any run needs; NaN and infinities are refused too.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

// As in the other validators here, an empty return accepts the value and any other text is the
// error shown to the user. Both ends are allowed: 0 and 31536000 pass, -1 and 31536001 do not.
CLI::Validator GameSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            // NaN compares false with both bounds, so without the isfinite test it would pass as a
            // valid length.
            if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0 || value > kMaxSeconds)
                return "seconds must be a number from 0 to 31536000 (a year)";
            return {};
        },
        "SECONDS");
}

// Checks only that the text is not empty, not that the path exists. An empty value would otherwise
// look like an option that was never given.
CLI::Validator NonEmptyFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "the folder must not be empty" : ""; }, "DIR");
}

// A script is a regular file that can be read: not a folder, a device or a pipe.
CLI::Validator ScriptFile() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The error_code overloads keep a failed file lookup from throwing out of the
            // validator; it comes back as a usage message instead.
            std::error_code ec;
            if (!std::filesystem::exists(text, ec)) return "no script at " + text;
            if (!std::filesystem::is_regular_file(text, ec)) return text + " is not a regular file";
            return {};
        },
        "FILE");
}

CLI::Validator StartTime() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const std::optional<engine::DateTime> t = engine::DateTime::TryParseRoundTrip(text);
            // A time that parses but is not marked as UTC is refused too, since its ticks would be
            // taken for UTC later.
            if (!t || t->Kind() != engine::DateTimeKind::Utc) return "the start time is UTC, as 2025-01-01T08:00:00Z";
            return {};
        },
        "UTC");
}

// Empty text means the option was not given, so the device's present time is used. Other text must
// have passed StartTime() already: the parse result is dereferenced here without a check.
int64_t StartTicks(const std::string& text) {
    if (text.empty()) return engine::WallClock().UtcTicks();
    return engine::DateTime::TryParseRoundTrip(text)->Ticks();
}

}  // namespace

ParsedCommand ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Brimvale: a farm and ranch game, headless or in the terminal.", "brimvale"};
    cli.set_version_flag("--version", std::string("brimvale ") + Version());
    // Exactly one subcommand is needed, so a bare "brimvale" is a usage error with exit code 2.
    cli.require_subcommand(1);

    // CLI11 keeps references to these fields and to the local strings and flags below, so they
    // must all stay alive until parse() returns. Their initial values are the defaults that
    // capture_default_str() puts in the help.
    RunOptions run;
    auto* runCmd = cli.add_subcommand("run", "Run the game headless: game time at a 60 fps step, as fast as it can.");
    runCmd->add_option("--seconds", run.seconds, "Seconds of game time to run")
        ->check(GameSeconds())
        ->capture_default_str();
    runCmd->add_option("--data-dir", run.dataDir, "Keep the player's data, logs and cache under this folder")
        ->check(NonEmptyFolder());
    runCmd->add_flag("--log", run.log, "Keep logging on and print it to stderr");
    // Headless runs never wait for the wall clock; the flag is accepted for scripts that say so.
    bool fast = true;
    runCmd->add_flag("--fast", fast, "Run game time as fast as the machine allows (always so for run)");
    runCmd->add_option("--seed", run.seed, "Seed of the game's random stream")->capture_default_str();
    runCmd->add_option("--scene", run.scene,
                       "Scene to begin with: splash (the launch), farm (the farm, with the data sets of data/titledata) or story "
                       "(the intro story, then the farm)")
        ->check(CLI::IsMember({"splash", "farm", "story"}))
        ->capture_default_str();
    auto* runScript = runCmd->add_option("--script", run.script,
                       "Play by script: wait, stick, walkto, press, tap, deeplink, snapshot, every and autoplay, one a line; the "
                       "run lasts until it ends, and a bad line stops it with exit code 2")
        ->check(ScriptFile());
    runCmd->add_option("--report", run.report,
                       "With --script: write the progress over game time (coins, gems, level, areas, helpers, tasks) to "
                       "this file as a table, and beside it as an SVG plot")
        ->needs(runScript)
        ->check(NonEmptyFolder());
    runCmd->add_option("--deep-link", run.deepLink, "Open the game with this link, as a link tapped on the device");
    std::string runStart;
    runCmd->add_option("--start-time", runStart, "The device clock at the start, in UTC (default: now)")
        ->check(StartTime());

    // Separate from run's options, so the two subcommands never write to the same fields. Options
    // that play does not offer, such as the log flag and the report path, keep their RunOptions
    // defaults.
    RunOptions play;
    auto* playCmd = cli.add_subcommand(
        "play", "Play in the terminal in real time: arrows or WASD walk, digits press the open window's buttons, "
                "Escape goes back, q saves and quits. Without a terminal it runs headless.");
    playCmd->add_option("--data-dir", play.dataDir, "Keep the player's data, logs and cache under this folder")
        ->check(NonEmptyFolder());
    playCmd->add_option("--seed", play.seed, "Seed of the game's random stream")->capture_default_str();
    playCmd->add_option("--scene", play.scene, "Scene to begin with: splash (the launch) or farm")
        ->check(CLI::IsMember({"splash", "farm"}))
        ->capture_default_str();
    playCmd->add_option("--script", play.script, "Play by script instead of the keyboard (see run --script)")
        ->check(ScriptFile());
    playCmd->add_option("--deep-link", play.deepLink, "Open the game with this link (see run --deep-link)");
    std::string playStart;
    playCmd->add_option("--start-time", playStart, "The device clock at the start, in UTC (default: now)")
        ->check(StartTime());
    playCmd->add_option("--seconds", play.seconds, "Without a terminal: seconds of game time to run")
        ->check(GameSeconds())
        ->capture_default_str();

    ParsedCommand result;
    // CLI11's vector overload takes arguments from the back, so they are handed over reversed:
    // "run --seed 7" becomes "7", "--seed", "run". It expects no program name among them.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // The help and version exceptions derive from ParseError, so their handlers must come
        // before it; otherwise asking for help would end as a usage error. They return the result
        // untouched, which is Exit with code 0.
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return result;
    } catch (const CLI::CallForAllHelp&) {
        out << cli.help("", CLI::AppFormatMode::All);
        return result;
    } catch (const CLI::CallForVersion& v) {
        out << v.what() << "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        err << "brimvale: " << e.what() << "\n"
            << "Try 'brimvale --help' for more information.\n";
        result.exitCode = 2;
        return result;
    }
    if (runCmd->parsed()) {
        result.kind = ParsedCommand::Kind::Run;
        result.run = run;
        // Filled in only after a successful parse, when the text is known to be valid. The value
        // replaces the default 0, which would select the engine's fixed start.
        result.run.startUtcTicks = StartTicks(runStart);
    } else if (playCmd->parsed()) {
        result.kind = ParsedCommand::Kind::Play;
        result.run = play;
        result.run.startUtcTicks = StartTicks(playStart);
    }
    return result;
}

}  // namespace app
