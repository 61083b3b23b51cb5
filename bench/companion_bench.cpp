// Speed of velmoor-almanac: a series over one year, hourly, with three stars
// (8760 update cycles) in-process; a whole process, from its start to the
// printed output of `at`, beside swetest for one instant (the ratio of the
// two is the start's measure); and reading a list of 100,000 sights.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "companion/dispatcher.h"
#include "companion/sight/sight_list.h"

extern char** environ;

#ifndef VELMOOR_ALMANAC_PROGRAM
#error "VELMOOR_ALMANAC_PROGRAM must name the built program"
#endif

namespace {

const QStringList kYearHourly = {
    "series", "--from", "2026-01-01T00:00", "--to", "2026-12-31T23:00",
    "--step", "1h", "--star", "Sirius", "--star", "Vega", "--star", "Canopus"};

// The series written to /dev/null, as to a file or a pipe.
void RunSeries(benchmark::State& state, const QStringList& extra) {
  QFile sink(QStringLiteral("/dev/null"));
  if (!sink.open(QIODevice::WriteOnly)) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  QTextStream out(&sink);
  QString errors;
  QTextStream err(&errors);
  companion::TCommandContext context{out, err, [] { return qint64(0); }, "."};
  for (auto _ : state) {
    if (companion::RunProgram(kYearHourly + extra, context) != 0) {
      state.SkipWithError(qPrintable(errors));
      return;
    }
  }
  state.counters["instants"] = 8760;
}

void BM_SeriesYearHourlyCsv(benchmark::State& state) { RunSeries(state, {}); }
BENCHMARK(BM_SeriesYearHourlyCsv)->Unit(benchmark::kMillisecond);

void BM_SeriesYearHourlyJson(benchmark::State& state) {
  RunSeries(state, {"--format", "json"});
}
BENCHMARK(BM_SeriesYearHourlyJson)->Unit(benchmark::kMillisecond);

// One process from its start to its exit: spawned with its standard output
// on a pipe, read to the end, waited for.  Reported besides the real time:
// the CPU time of the process (user and system, from the kernel's account
// of the children), in milliseconds per start.
void RunProcess(benchmark::State& state, char* const argv[]) {
  std::vector<char> buffer(1 << 16);
  double cpuSeconds = 0;
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      state.SkipWithError("pipe");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
      close(pipeEnds[0]);
      state.SkipWithError("cannot start the program");
      return;
    }
    std::size_t total = 0;
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) total += n;
    close(pipeEnds[0]);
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

// `velmoor-almanac at` with three stars: the program's start on Qt Core,
// one update cycle by the precise ephemeris (the default), the text
// printed.
void BM_AtProcess(benchmark::State& state) {
  static char program[] = VELMOOR_ALMANAC_PROGRAM;
  static char at[] = "at";
  static char date[] = "--date";
  static char dateValue[] = "2026-03-05";
  static char time[] = "--time";
  static char timeValue[] = "07:04:09";
  static char star[] = "--star";
  static char sirius[] = "Sirius";
  static char vega[] = "Vega";
  static char canopus[] = "Canopus";
  char* argv[] = {program, at,   date,   dateValue, time,    timeValue, star,
                  sirius,  star, vega,   star,      canopus, nullptr};
  RunProcess(state, argv);
}
BENCHMARK(BM_AtProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same by the window's ephemeris (--ephemeris window).
void BM_AtProcessWindow(benchmark::State& state) {
  static char program[] = VELMOOR_ALMANAC_PROGRAM;
  static char at[] = "at";
  static char date[] = "--date";
  static char dateValue[] = "2026-03-05";
  static char time[] = "--time";
  static char timeValue[] = "07:04:09";
  static char star[] = "--star";
  static char sirius[] = "Sirius";
  static char vega[] = "Vega";
  static char canopus[] = "Canopus";
  static char ephemeris[] = "--ephemeris";
  static char window[] = "window";
  char* argv[] = {program, at,   date, dateValue, time,    timeValue, star,      sirius,
                  star,    vega, star, canopus,   ephemeris, window,  nullptr};
  RunProcess(state, argv);
}
BENCHMARK(BM_AtProcessWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference for one instant from the start of a process: swetest
// (Debian package swetest), the Sun's place for the same instant from the
// ephemeris files in /usr/share/libswe/ephe.
void BM_SwetestProcess(benchmark::State& state) {
  static char program[] = "swetest";
  static char date[] = "-b5.3.2026";
  static char time[] = "-ut7:04:09";
  static char sun[] = "-p0";
  static char head[] = "-head";
  char* argv[] = {program, date, time, sun, head, nullptr};
  RunProcess(state, argv);
}
BENCHMARK(BM_SwetestProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// A passage's log of 100,000 sights as CSV, every column given, read from
// the text to the list of records (`fix` then reduces each).
void BM_ReadSightList100k(benchmark::State& state) {
  std::string text = "body,limb,date,gmt,hs,ie,height,temperature,pressure,horizon\n";
  for (int i = 0; i < 100000; ++i) {
    const int minute = i % 60;
    text += i % 2 == 0 ? "Sun,lower," : "Rigil Kent.,,";
    text += "2026-03-05,18:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) +
            ":10,\"41\xC2\xB0 17.5'\",-1.2,3.2 m,12,1015.5,sea\n";
  }
  for (auto _ : state) {
    const sight::SightList list = sight::ReadSightListText(text);
    if (!list.ok || list.sights.size() != 100000) {
      state.SkipWithError(sight::DescribeError(list.error).c_str());
      break;
    }
    benchmark::DoNotOptimize(list.sights.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadSightList100k)->Unit(benchmark::kMillisecond);

}  // namespace
