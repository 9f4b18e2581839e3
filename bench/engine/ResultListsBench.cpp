// The result-list commands and the exports on the million-line results
// file, each through its command as the window calls it.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "ResultsFixture.h"
#include "engine/ListExport.h"
#include "engine/ResultLists.h"
#include "platform/fakes/Fakes.h"

using namespace dv;

namespace {

// The results file in a start folder of its own, and a loaded catalogue.
struct Loaded {
  std::string folder;
  FakePlatform fakes;
  FakeDialogs& dialogs = fakes.dialogs;
  Platform& platform = fakes.platform;
  Catalogue cat;

  Loaded() {
    char tmpl[] = "/tmp/dvbench-XXXXXX";
    folder = ::mkdtemp(tmpl);
    ::symlink(bench::millionLineResultsFile().c_str(), (folder + "/Resultats.txt").c_str());
    cat.startDir = fromUtf8(folder);
    cat.folderText = u"\"/home/utilisateur/Musique\"";
    scanClick(cat, platform);
  }
  ~Loaded() {
    ::unlink((folder + "/Resultats.txt").c_str());
    ::unlink((folder + "/out").c_str());
    ::rmdir(folder.c_str());
  }
  Text out() const { return fromUtf8(folder + "/out"); }
};

// Bytes the program has allocated and not freed (heap and mapped blocks):
// unlike resident memory, it does not hide what reuses freed pages.
double allocatedBytes() {
  struct mallinfo2 m = ::mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

}  // namespace

static void BM_Load(benchmark::State& state) {
  Loaded l;
  for (auto _ : state) scanClick(l.cat, l.platform);
  state.counters["lines"] = static_cast<double>(l.cat.displayList.size());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What both lists hold after a load.
static void BM_LoadMemory(benchmark::State& state) {
  double growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::millionLineResultsFile();
    double before = allocatedBytes();
    state.ResumeTiming();
    Loaded l;
    growth = allocatedBytes() - before;
  }
  state.counters["lists_MB"] = growth / 1e6;
}
BENCHMARK(BM_LoadMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// The toggle over a million lines, from plain or from numbered lines.
static void toggleBench(benchmark::State& state, bool fromNumbered) {
  Loaded l;
  if (fromNumbered) numeroterClick(l.cat, l.platform);
  LineList start = l.cat.displayList;
  for (auto _ : state) {
    state.PauseTiming();
    l.cat.displayList = start;
    state.ResumeTiming();
    numeroterClick(l.cat, l.platform);
  }
}

static void BM_Number(benchmark::State& state) { toggleBench(state, false); }
BENCHMARK(BM_Number)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_Unnumber(benchmark::State& state) { toggleBench(state, true); }
BENCHMARK(BM_Unnumber)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_Delete100000(benchmark::State& state) {
  Loaded l;
  LineList full = l.cat.fullList;
  std::vector<std::size_t> every10th;
  for (std::size_t i = 5; i < full.size(); i += 10) every10th.push_back(i);
  for (auto _ : state) {
    state.PauseTiming();
    l.cat.fullList = full;
    l.cat.fullSelection = every10th;
    state.ResumeTiming();
    re3DblClick(l.cat, l.platform);
  }
  state.counters["left"] = static_cast<double>(l.cat.fullList.size());
}
BENCHMARK(BM_Delete100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole command: question, dialog, encoding and the write to disk.
static void exportBench(benchmark::State& state, int answer, bool numbered) {
  Loaded l;
  if (numbered) numeroterClick(l.cat, l.platform);
  for (auto _ : state) {
    l.dialogs.answers.push_back(answer);
    l.dialogs.saveAnswers.push_back(l.out());
    savListTClick(l.cat, l.platform);
  }
  std::ifstream written(l.folder + "/out", std::ios::binary | std::ios::ate);
  state.counters["file_MB"] = static_cast<double>(written.tellg()) / 1e6;
}

static void BM_ExportTxt(benchmark::State& state) { exportBench(state, kAnswerYes, true); }
BENCHMARK(BM_ExportTxt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_ExportHtml(benchmark::State& state) { exportBench(state, kAnswerNo, true); }
BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond)->MinTime(2.0);
