#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

// The program's options; see Usage().
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool remind = false;           // show the scheduled reminder and end
    bool autoplay = false;         // a bot plays through the player's input
    bool returningPlayer = false;  // the headless store starts with the tutorial done
    bool audioDevice = false;      // a headless run heard on the sound device, its frames paced to the wall clock
    double seconds = 0;            // 0: until the script ends (headless) or the window closes
    unsigned seed = 0;
    bool seedGiven = false;
    std::string scriptFile;
    std::string reportFile;
    std::string outputDir;  // where a script's screenshots go; empty: the current folder
    std::string assetsDir;
    std::string dataDir;
    std::string scene;
    std::string recordFile;     // where the run's seed and input go
    std::string replayFile;     // a recorded run to play back instead of live input
    std::string serviceUrl;     // the web service's base address; empty: the environment, else the settings
    std::string socialAccount;  // (headless) NAME:PASSWORD of a test account the social login uses, no browser
    std::string roomsAddress;   // the room service's host:port; empty: the environment, else the settings
    bool race = false;          // with --autoplay: the bot races online (random join) instead of running alone
    double raceFor = 0;     // with --race: seconds of the race the bot steers, then it lets the hero crash; 0: always
    bool realTime = false;  // a headless run's frames paced to the wall clock (an online race's peers run in it)

    // Empty error when the arguments parse.
    static CommandLine Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

}  // namespace qv
