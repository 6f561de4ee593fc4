#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace app {

const char* Version() { return BRIMVALE_VERSION; }

ParsedCommand ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Brimvale: a farm and ranch game, headless or in the terminal.", "brimvale"};
    cli.set_version_flag("--version", std::string("brimvale ") + Version());
    cli.require_subcommand(1);

    RunOptions run;
    auto* runCmd = cli.add_subcommand("run", "Run the game headless: game time at a 60 fps step, as fast as it can.");
    runCmd->add_option("--seconds", run.seconds, "Seconds of game time to run")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    runCmd->add_option("--data-dir", run.dataDir, "Keep the player's data, logs and cache under this folder");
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
    runCmd->add_option("--script", run.script,
                       "Play by script: wait, stick, walkto, press, tap, deeplink and snapshot, one a line; the run lasts until it "
                       "ends, and a bad line stops it with exit code 2")
        ->check(CLI::ExistingFile);
    runCmd->add_option("--deep-link", run.deepLink, "Open the game with this link, as a link tapped on the device");

    RunOptions play;
    auto* playCmd = cli.add_subcommand(
        "play", "Play in the terminal in real time: arrows or WASD walk, digits press the open window's buttons, "
                "Escape goes back, q saves and quits. Without a terminal it runs headless.");
    playCmd->add_option("--data-dir", play.dataDir, "Keep the player's data, logs and cache under this folder");
    playCmd->add_option("--seed", play.seed, "Seed of the game's random stream")->capture_default_str();
    playCmd->add_option("--scene", play.scene, "Scene to begin with: splash (the launch) or farm")
        ->check(CLI::IsMember({"splash", "farm"}))
        ->capture_default_str();
    playCmd->add_option("--script", play.script, "Play by script instead of the keyboard (see run --script)")
        ->check(CLI::ExistingFile);
    playCmd->add_option("--deep-link", play.deepLink, "Open the game with this link (see run --deep-link)");
    playCmd->add_option("--seconds", play.seconds, "Without a terminal: seconds of game time to run")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();

    ParsedCommand result;
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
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
    } else if (playCmd->parsed()) {
        result.kind = ParsedCommand::Kind::Play;
        result.run = play;
    }
    return result;
}

}  // namespace app
