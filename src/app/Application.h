#pragma once

namespace qv {

// The quorvex program: parses the command line and runs the game in the chosen mode.
class Application {
public:
    // The exit code of a copy started on a data directory another copy holds; it has read and changed nothing.
    static constexpr int kAlreadyRunning = 3;

    static int Main(int argc, char** argv);
};

}  // namespace qv
