// Reading a million-line results file, and the whole-text set and get.
#include <benchmark/benchmark.h>

#include "ResultsFixture.h"
#include "engine/TextListFile.h"
#include "platform/posix/PosixFileSystem.h"

using namespace dv;

// Each iteration reads into a fresh LineList, so the timing covers building and destroying the
// list as well as the read itself.
static void BM_ReadResultsFile(benchmark::State& state) {
  PosixFileSystem fs;
  Text path = fromUtf8(bench::millionLineResultsFile());
  std::size_t bytes = 0;
  for (auto _ : state) {
    LineList list;
    readTextListFile(list, fs, path);
    bytes = list.memoryBytes();
    benchmark::DoNotOptimize(list.size());
  }
  // memoryBytes comes from the last iteration and is reported in millions of bytes.
  state.counters["list_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ReadResultsFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_WholeTextGet(benchmark::State& state) {
  PosixFileSystem fs;
  LineList list;
  readTextListFile(list, fs, fromUtf8(bench::millionLineResultsFile()));
  // The file is read once before the loop, so only wholeText is timed.
  for (auto _ : state) benchmark::DoNotOptimize(list.wholeText().size());
}
BENCHMARK(BM_WholeTextGet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_WholeTextSet(benchmark::State& state) {
  PosixFileSystem fs;
  LineList source;
  readTextListFile(source, fs, fromUtf8(bench::millionLineResultsFile()));
  // The whole text is built once outside the loop; each iteration times only setWholeText into an
  // empty list.
  Text text = source.wholeText();
  for (auto _ : state) {
    LineList list;
    list.setWholeText(text);
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_WholeTextSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
