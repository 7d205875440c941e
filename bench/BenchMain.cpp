#include "platform/render/PictureMemory.h"

#include <benchmark/benchmark.h>

// The benchmarks start as the game does.
int main(int argc, char** argv) {
    platform::PictureMemory::keepForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
