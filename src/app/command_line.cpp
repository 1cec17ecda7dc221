/*
 * Binds the command line's options to the fields of Options through CLI11 and adds the checks the
 * library lacks. The parser writes straight into the caller's struct, so an option that is not
 * given keeps the default set there. Parsing ends in one of two ways: an exit code for the caller
 * to stop with, or nullopt to go on.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <string>

namespace lt::app {
namespace {

// The library's range checks let NaN through (every comparison with it is false), and an
// infinite or NaN frame time hangs the clock: only finite numbers are taken.
const CLI::Validator kFinite(
    [](std::string& text) -> std::string {
        double value = 0;
        // std::stod stops at the first character it cannot use and reports how many it took. For
        // "60fps" that is 2 of 5, so the comparison with the text's size refuses it.
        std::size_t used = 0;
        try {
            value = std::stod(text, &used);
        } catch (const std::exception&) {
            // Both of stod's exceptions end here: text that is no number, and a number too large
            // for a double, such as 1e999.
            return "needs a number, got '" + text + "'";
        }
        if (used != text.size() || !std::isfinite(value))
            return "needs a finite number, got '" + text + "'";
        // An empty string is the library's sign for an accepted value; other text is the error
        // message.
        return {};
    },
    "FINITE");

const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "may not be empty" : ""; },
    "NOT EMPTY");

// An unsigned option would take "-1" as the largest number.
const CLI::Validator kNoSign(
    [](std::string& text) -> std::string {
        // Just the sign is judged here. Text that is no number at all passes on to the library's
        // own conversion, which refuses it.
        return !text.empty() && (text[0] == '-' || text[0] == '+')
                   ? "needs a whole number from 0 up, got '" + text + "'"
                   : "";
    },
    "UNSIGNED");

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, Options& o) {
    CLI::App app{"Loop Troupe - drag sound layers onto performers and build a song."};
    app.set_version_flag("--version", LT_GAME_VERSION);
    app.add_flag("--headless", o.headless, "Run without a window (virtual clock, offline audio)");
    app.add_option("--data-dir", o.dataDir,
                   "Where the player's data is kept (default: $XDG_DATA_HOME/looptroupe)")
        ->check(kNotEmpty);
    app.add_option("--content", o.contentDir, "Generated content folder (default: the build's)")
        ->check(kNotEmpty);
    app.add_option("--settings", o.settingsFile, "Extra deployment settings (JSON)")
        ->check(kNotEmpty);
    app.add_option("--script", o.script, "Automation script (JSON Lines)")
        ->check(CLI::ExistingFile);
    app.add_option("--trace", o.trace, "Write the trace (JSON Lines) to this file")
        ->check(kNotEmpty);
    app.add_option("--record-audio", o.recordAudio,
                   "Write the mixed audio to a WAV file (headless)");
    app.add_flag("--draw-every-frame", o.drawEveryFrame,
                 "Headless: draw every frame as a window does, not only for screenshots");
    app.add_option("--screenshot-dir", o.screenshotDir, "Folder for screenshots of the script");
    app.add_option("--remote-config", o.remoteConfig, "Remote configuration source (file or URL)");
    app.add_option("--clock", o.clock, "Start the local clock at this ISO-8601 date-time");
    app.add_option("--fps", o.fps, "Frames per second of the headless clock")
        ->check(kFinite & CLI::Range(1.0, 1000.0));
    app.add_option("--frame-jitter", o.frameJitterMs, "Random frame-time jitter in ms (headless)")
        ->check(kFinite & CLI::Range(0.0, 500.0));
    app.add_option("--seed", o.seed, "Seed of the random numbers and the frame jitter")
        ->check(kNoSign);
    app.add_flag("--offline", o.offline, "Start without network");
    app.add_option("--duration", o.duration, "Headless without a script: seconds to run")
        ->check(kFinite & CLI::NonNegativeNumber);
    app.add_flag("--gallery", o.gallery, "Show the widget gallery (development)");
    app.add_flag("--notifications", o.listNotifications,
                 "List the scheduled notifications and exit");
    // Takes no value or one, and is bound to no field, so its count and results are read by hand
    // after the parse.
    auto* validate = app.add_option("--validate-content", "Check the content (default: the game's)")
                         ->expected(0, 1);
    app.add_flag("--verbose", o.verbose, "Print debug log lines too");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive as exceptions too. exit() prints the help, version or error
        // text and returns the matching code, 0 for those two.
        return app.exit(e);
    }
    if (validate->count() > 0) {
        auto results = validate->results();
        // Given without a value, the option leaves an empty string, which still differs from
        // nullopt: the caller can tell "asked for, default content" from "not asked for".
        o.validateContent = results.empty() ? std::string() : results.front();
    }
    return std::nullopt;
}

}  // namespace lt::app
