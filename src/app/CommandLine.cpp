/*
 * Turns the argument list into a filled set of options in one pass from left to right, then checks
 * how the options combine. The error string steers both stages: the first message ends the pass,
 * and each later check runs only while it is still empty, so the caller gets one message, about
 * the first fault met. The combination checks wait until the pass is over, so the order in which
 * options are typed does not matter to them.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "platform/loop/SimulatedSeconds.h"
#include "platform/object/SceneName.h"

namespace qv {
namespace {

// The whole text must be the number: "12" passes, while "12x" stops at the x and fails. from_chars
// also refuses an empty text, a leading space or sign, and a value too large for unsigned. After a
// failure out may still have changed ("12x" leaves 12 in it), so only the return value tells.
bool ParseUnsigned(const std::string& text, unsigned& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

// Nothing ties this text to the branches in Parse, so an option added there has to be written in
// here by hand.
const char* CommandLine::Usage() {
    return "usage: quorvex [--headless [--audio-device]] [--seconds N] [--seed S] [--script FILE] [--report FILE]\n"
           "               [--output DIR] [--scene NAME] [--assets DIR] [--data-dir DIR]\n"
           "               [--autoplay [--race [--race-for N]]] [--returning-player] [--record FILE | --replay FILE]\n"
           "               [--real-time] [--service-url URL] [--rooms HOST:PORT] [--social-account NAME:PASSWORD]\n"
           "       quorvex --remind [--data-dir DIR]   (shows the scheduled reminder; run by its timer)\n";
}

// A repeated option simply overwrites the earlier one: "--seed 1 --seed 2" leaves 2.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine options;
    error.clear();
    for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i) {
        const std::string& option = arguments[i];
        // Moves i on to the value, so the loop does not read it again as an option. Whatever comes
        // next is taken, even if it looks like an option: in "--seed --headless" the seed is given
        // "--headless" and fails as a number.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        // An empty name would quietly mean the current folder or a default; it is always a slip.
        auto text = [&](std::string& into) {
            if (auto given = value()) {
                // The empty text is still stored below, but the error ends the loop and fails the
                // parse.
                if (given->empty()) error = option + " needs a value, not an empty one";
                into = *given;
            }
        };
        if (option == "--headless") options.headless = true;
        else if (option == "--audio-device") options.audioDevice = true;
        else if (option == "--help" || option == "-h") options.help = true;
        else if (option == "--remind") options.remind = true;
        else if (option == "--autoplay") options.autoplay = true;
        else if (option == "--returning-player") options.returningPlayer = true;
        else if (option == "--record") text(options.recordFile);
        else if (option == "--replay") {
            text(options.replayFile);
            // A replay implies a headless run, so it passes the checks for headless-only options
            // below without --headless being typed.
            options.headless = true;
        } else if (option == "--seconds") {
            if (auto given = value()) {
                const std::optional<double> seconds = SimulatedSeconds::Parse(*given);
                if (!seconds) error = "--seconds needs " + SimulatedSeconds::Expected() + ", not '" + *given + "'";
                options.seconds = seconds.value_or(0);
            }
        } else if (option == "--seed") {
            if (auto given = value(); given && !ParseUnsigned(*given, options.seed))
                error = "--seed needs a whole number";
            // Tells "--seed 0" from no --seed at all, since seed is 0 in both cases.
            options.seedGiven = true;
        } else if (option == "--script") text(options.scriptFile);
        else if (option == "--report") text(options.reportFile);
        else if (option == "--output") text(options.outputDir);
        else if (option == "--assets") text(options.assetsDir);
        else if (option == "--data-dir") text(options.dataDir);
        else if (option == "--scene") {
            text(options.scene);
            // The test of error keeps the message about a missing or empty value from being
            // replaced by one about the name's form.
            if (error.empty() && !SceneName::IsValid(options.scene))
                error = "--scene needs " + SceneName::Expected() + ", not '" + options.scene + "'";
        } else if (option == "--service-url") text(options.serviceUrl);
        else if (option == "--social-account") {
            text(options.socialAccount);
            if (error.empty() && options.socialAccount.find(':') == std::string::npos)
                error = "--social-account needs NAME:PASSWORD";
        } else if (option == "--rooms") text(options.roomsAddress);
        else if (option == "--race") options.race = options.realTime = true;
        else if (option == "--real-time") options.realTime = true;
        else if (option == "--race-for") {
            if (auto given = value()) {
                const std::optional<double> seconds = SimulatedSeconds::Parse(*given);
                if (!seconds) error = "--race-for needs " + SimulatedSeconds::Expected() + ", not '" + *given + "'";
                options.raceFor = seconds.value_or(0);
            }
        } else error = "unknown option '" + option + "'";
    }
    // From here on the options are judged together, and the first rule broken gives the message.
    if (error.empty() && !options.recordFile.empty() && !options.replayFile.empty()) {
        error = "--record and --replay exclude each other: a replay plays a recording, it does not make one";
    }
    if (error.empty() && options.race && !options.autoplay) error = "--race is for the bot: add --autoplay";
    // A raceFor of 0 counts as not given, because that is also its default.
    if (error.empty() && options.raceFor > 0 && !options.race) error = "--race-for is for a race: add --race";
    // --race needs no mention here: the check above has already tied it to --autoplay, which is in
    // the list.
    if (error.empty() && !options.headless &&
        (options.autoplay || options.returningPlayer || !options.recordFile.empty() ||
         !options.socialAccount.empty())) {
        error = "--autoplay, --returning-player, --record and --social-account are for headless runs: add --headless";
    }
    // A headless run has no window to close, so something else must end it: "--headless" alone
    // fails, while "--headless --seconds 10" or a replay file passes. --help is let through
    // because it needs no run.
    if (error.empty() && options.headless && !options.help && options.scriptFile.empty() && options.seconds <= 0 &&
        options.replayFile.empty()) {
        error = "--headless needs --script FILE or --seconds N: with neither there is nothing to run";
    }
    // --replay is refused here too, through the headless flag it sets.
    if (error.empty() && options.remind && (options.headless || !options.scriptFile.empty() || options.seconds > 0)) {
        error = "--remind shows the scheduled reminder and ends: it runs no game, headless or not";
    }
    if (error.empty() && options.audioDevice && !options.headless) {
        error = "--audio-device is for --headless runs: a window always plays on the sound device";
    }
    // After an error the options are only partly filled, so the caller must look at error before
    // using them.
    return options;
}

}  // namespace qv
