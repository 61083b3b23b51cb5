// Speed of the daily pages as velmoor-almanac computes them by default: one
// whole year, 122 runs of three days with all their content, from the
// precise ephemeris interpolated over spans of days, in-process as data, as
// text and as PDF; beside swetest printing the hourly places of the Sun, the
// Moon and the four planets for a year, run as a process, its CPU time the
// measure (cpu_ms), and velmoor-almanac printing the same year of pages as
// text, run as a process the same way.  pages_bench measures the pages of
// the window's ephemeris.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

#include "bench/process_run.h"
#include "bench/save_file.h"
#include "companion/pages/pdf_pages.h"
#include "companion/pages/pages.h"
#include "companion/pages/text_pages.h"
#include "ephemeris/interpolated_source.h"
#include "ephemeris/precise_source.h"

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

// The year as a PDF file of 244 pages, from the dates to the closed file.
void BM_PreciseYearPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("year.pdf"));
  for (auto _ : state) {
    if (!bench::SaveFile(name, pages::RenderPdf(pages::LayoutRuns(PreciseYear())))) {
      state.SkipWithError("cannot write the PDF");
      break;
    }
  }
}
BENCHMARK(BM_PreciseYearPdf)->Unit(benchmark::kMillisecond);

// The reference: swetest (Debian package swetest) printing the hourly
// apparent places of the Sun, the Moon, Venus, Mars, Jupiter and Saturn for
// 2026, 8760 instants, from the DE431 files in /usr/share/libswe/ephe.
void BM_SwetestYearHourly(benchmark::State& state) {
  bench::RunProcess(state, {"swetest", "-b1.1.2026", "-ut0:00", "-n8760", "-s0.0416666666667",
                     "-p013456", "-fTPAD", "-head"});
}
BENCHMARK(BM_SwetestYearHourly)->Unit(benchmark::kMillisecond)->UseRealTime();

// velmoor-almanac printing the year's daily pages as text, from its start
// to its exit.
void BM_PreciseYearTextProcess(benchmark::State& state) {
  bench::RunProcess(state, {VELMOOR_ALMANAC_PROGRAM, "pages", "--from", "2026-01-01", "--days",
                     std::to_string(kDays)});
}
BENCHMARK(BM_PreciseYearTextProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
