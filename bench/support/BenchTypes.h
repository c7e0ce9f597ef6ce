#pragma once

namespace qv::bench {

// What a benchmark program registers before it runs, as the game does at start-up. A program that loads
// scene data or calls operations by name defines it once: most by GameBenchTypes.cpp, others their own.
void RegisterBenchTypes();

}  // namespace qv::bench
