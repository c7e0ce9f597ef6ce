#pragma once

namespace qv::testing {

// What a test program registers before its first test, as the program itself does at start-up. Each program
// gets one definition: the engine's (EngineTestTypes.cpp), the game's (GameTestTypes.cpp) or its own.
void RegisterTestTypes();

// The tests' own components that scene data and clones name, under the owner "tests".
void RegisterTestComponents();

}  // namespace qv::testing
