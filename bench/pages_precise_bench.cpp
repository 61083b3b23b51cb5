// Speed of the daily pages as velmoor-almanac computes them by default: one
// whole year, 122 runs of three days with all their content, from the
// precise ephemeris interpolated over spans of days, in-process as data, as
// text and as PDF; beside swetest printing the hourly places of the Sun, the
// Moon and the four planets for a year, run as a process, its CPU time the
// measure (cpu_ms), and velmoor-almanac printing the same year of pages as
// text, run as a process the same way.  pages_bench measures the pages of
// the window's ephemeris.
#include <benchmark/benchmark.h>

#include <QSaveFile>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "companion/drawing/daily_pages_pdf.h"
#include "companion/pages/pages.h"
#include "companion/pages/text_pages.h"
#include "ephemeris/interpolated_source.h"
#include "ephemeris/precise_source.h"

extern char** environ;

namespace {

// 1 January 2026 and the 366 days of 122 runs.
const pages::Date kFrom{2026, 1, 1};
constexpr int kDays = 366;

// The pages of the year by the precise ephemeris, interpolated as the
// program interpolates it; a new ephemeris for every year, so that nothing
// is kept from one repetition to the next.
std::vector<pages::RunPage> PreciseYear() {
  const ephemeris::PreciseSource precise;
  const ephemeris::InterpolatedSource interpolated(precise);
  return pages::BuildPages(interpolated, kFrom, kDays);
}

// The data of the year: hourly cycles, phenomena, stars.
void BM_PreciseYearModel(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<pages::RunPage> runs = PreciseYear();
    benchmark::DoNotOptimize(runs);
  }
}
BENCHMARK(BM_PreciseYearModel)->Unit(benchmark::kMillisecond);

// The year as text, from the dates to the last line.
void BM_PreciseYearText(benchmark::State& state) {
  for (auto _ : state) {
    const QString text = pages::RenderText(PreciseYear());
    benchmark::DoNotOptimize(text.size());
  }
}
BENCHMARK(BM_PreciseYearText)->Unit(benchmark::kMillisecond);

// The year as a PDF file of 244 pages, from the dates to the closed file,
// drawn by the drawing module's code (which starts its QGuiApplication on
// the offscreen platform each time, as the program does).
void BM_PreciseYearPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("year.pdf"));
  for (auto _ : state) {
    QString error;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) ||
        !drawing::DailyPagesPdf(pages::LayoutRuns(PreciseYear()), file, error) ||
        !file.commit()) {
      state.SkipWithError(error.isEmpty() ? "cannot write the PDF" : error.toStdString().c_str());
      break;
    }
  }
}
BENCHMARK(BM_PreciseYearPdf)->Unit(benchmark::kMillisecond);

// One process from its start to its exit, its standard output read to the
// end through a pipe; cpu_ms is its CPU time (user and system, from the
// kernel's account of the child), milliseconds per run.
void RunProcess(benchmark::State& state, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char> buffer(1 << 16);
  double cpuSeconds = 0;
  for (auto _ : state) {
    int ends[2];
    if (pipe(ends) != 0) {
      state.SkipWithError("pipe");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (spawned != 0) {
      close(ends[0]);
      state.SkipWithError("cannot start the program");
      return;
    }
    std::size_t total = 0;
    ssize_t n;
    while ((n = read(ends[0], buffer.data(), buffer.size())) > 0) total += static_cast<std::size_t>(n);
    close(ends[0]);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || total == 0) {
      state.SkipWithError("the program failed");
      return;
    }
  }
  state.counters["cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1e3 / static_cast<double>(state.iterations()));
}

// The reference: swetest (Debian package swetest) printing the hourly
// apparent places of the Sun, the Moon, Venus, Mars, Jupiter and Saturn for
// 2026, 8760 instants, from the DE431 files in /usr/share/libswe/ephe.
void BM_SwetestYearHourly(benchmark::State& state) {
  RunProcess(state, {"swetest", "-b1.1.2026", "-ut0:00", "-n8760", "-s0.0416666666667",
                     "-p013456", "-fTPAD", "-head"});
}
BENCHMARK(BM_SwetestYearHourly)->Unit(benchmark::kMillisecond)->UseRealTime();

// velmoor-almanac printing the year's daily pages as text, from its start
// to its exit.
void BM_PreciseYearTextProcess(benchmark::State& state) {
  RunProcess(state, {VELMOOR_ALMANAC_PROGRAM, "pages", "--from", "2026-01-01", "--days",
                     std::to_string(kDays)});
}
BENCHMARK(BM_PreciseYearTextProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
