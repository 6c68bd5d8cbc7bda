#include <benchmark/benchmark.h>

// The one main of quorlan_bench; every bench/*.cpp only registers benchmarks.
BENCHMARK_MAIN();
