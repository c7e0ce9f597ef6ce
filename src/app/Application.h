#pragma once

namespace qv {

// The quorvex program: parses the command line and runs the game in the chosen mode.
class Application {
public:
    static int Main(int argc, char** argv);
};

}  // namespace qv
