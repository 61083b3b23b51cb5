// Speed and memory of velmoor-almanac fix on a long list of sights, a
// passage's log: 100,000 star sights, one a second over some 28 hours, from
// one position.  In-process (the list read from a file, every sight reduced
// through the update cycle, the fix, the report written to /dev/null), and
// as the built program, whose peak resident memory is reported.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QTextStream>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/astrproc.h"
#include "bench/in_process.h"
#include "bench/process_run.h"
#include "stars/stars.h"

#ifndef VELMOOR_ALMANAC_PROGRAM
#error "VELMOOR_ALMANAC_PROGRAM must name the built program"
#endif

namespace {

constexpr double kDeg = 3.141592653589793 / 180;

// The sights: from 2026-03-05 0h GMT one a second, each of a catalogue star
// standing between 20° and 70° at 40° 30' N, 25° 45' W (packed 40.30,
// -25.45), its Hs the computed altitude plus a mean refraction of
// 0.96'/tan(h) (Bowditch), for a height of eye of 0.
std::string SightList(int count) {
  std::string csv = "body,date,gmt,hs\n";
  char line[128];
  for (int k = 0; k < count; ++k) {
    const int day = 5 + k / 86400;
    const int second = k % 86400;
    const int hour = second / 3600, minute = second / 60 % 60, sec = second % 60;
    const long double aries = astro::ApparentSiderealTime(2026, 3, day, hour, minute, sec);
    for (int tried = 0, star = (k * 7) % stars::StarCount; tried < stars::StarCount;
         ++tried, star = (star + 1) % stars::StarCount) {
      long double ra = 0, dec = 0;
      stars::StarPosition(star, 2026, 3, day, ra, dec);
      double hc = 0, zn = 0;
      astro::AltitudeAzimuth(static_cast<double>(astro::kTwoPi - ra + aries),
                             static_cast<double>(dec), 40.30, -25.45, hc, zn);
      if (hc < 20 * kDeg || hc > 70 * kDeg) continue;
      const double hs = hc / kDeg + 0.96 / std::tan(hc) / 60;
      std::snprintf(line, sizeof line, "%s,2026-03-%02d,%02d:%02d:%02d,%.6f\xC2\xB0\n",
                    stars::StarName(star), day, hour, minute, sec, hs);
      csv += line;
      break;
    }
  }
  return csv;
}

constexpr int kSights = 100000;

// The list written once to a temporary file.
const QString& ListFile() {
  static QTemporaryFile file;
  static const QString name = [] {
    const std::string csv = SightList(kSights);
    if (!file.open() || file.write(csv.data(), static_cast<qint64>(csv.size())) !=
                            static_cast<qint64>(csv.size())) {
      return QString();
    }
    file.flush();
    return file.fileName();
  }();
  return name;
}

QStringList FixArguments(const QString& format) {
  return {"fix",      "--file", ListFile(), "--lat",   "41 00 N", "--lon",
          "25 00 W",  "--height", "0",      "--format", format};
}

// The built program on the same list (process_run.h); the counter peak_MB
// is the largest resident set of one run, as wait4 reports it.  The kernel
// folds the spawning process's own peak into the child's at the exec, so
// these run first, while this process is small; launcher_MB is its peak
// then: a peak_MB above it is the program's own.
void RunProcess(benchmark::State& state, const char* format) {
  if (ListFile().isEmpty()) {
    state.SkipWithError("cannot write the list of sights");
    return;
  }
  std::vector<std::string> argv = {VELMOOR_ALMANAC_PROGRAM};
  for (const QString& a : FixArguments(QString::fromLatin1(format))) {
    argv.push_back(a.toStdString());
  }
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  state.counters["launcher_MB"] = static_cast<double>(self.ru_maxrss) / 1024;
  bench::RunProcess(state, argv);
  state.counters["sights"] = kSights;
}

void BM_FixPassageLogProcessText(benchmark::State& state) { RunProcess(state, "text"); }
BENCHMARK(BM_FixPassageLogProcessText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FixPassageLogProcessJson(benchmark::State& state) { RunProcess(state, "json"); }
BENCHMARK(BM_FixPassageLogProcessJson)->Unit(benchmark::kMillisecond)->UseRealTime();

void RunFix(benchmark::State& state, const QString& format, const QStringList& more = {}) {
  if (ListFile().isEmpty()) {
    state.SkipWithError("cannot write the list of sights");
    return;
  }
  bench::RunInProcess(state, FixArguments(format) + more);
  state.counters["sights"] = kSights;
}

void BM_FixPassageLogText(benchmark::State& state) { RunFix(state, "text"); }
BENCHMARK(BM_FixPassageLogText)->Unit(benchmark::kMillisecond);

void BM_FixPassageLogJson(benchmark::State& state) { RunFix(state, "json"); }
BENCHMARK(BM_FixPassageLogJson)->Unit(benchmark::kMillisecond);

// The text by the window's ephemeris, beside the precise one of the default.
void BM_FixPassageLogTextWindow(benchmark::State& state) {
  RunFix(state, "text", {"--ephemeris", "window"});
}
BENCHMARK(BM_FixPassageLogTextWindow)->Unit(benchmark::kMillisecond);

}  // namespace
