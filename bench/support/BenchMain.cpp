/*
 * Registers the program's types, then runs its Google Benchmark cases. A registration error or an
 * unrecognised argument ends the program with status 1 before any benchmark runs.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/object/NamedRegistry.h"
#include "support/BenchTypes.h"

int main(int argc, char** argv) {
    try {
        qv::bench::RegisterBenchTypes();
    } catch (const qv::RegistrationError& error) {
        std::fprintf(stderr, "benchmark set-up: %s\n", error.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
