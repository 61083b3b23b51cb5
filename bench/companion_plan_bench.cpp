// Speed of the star finder, the sights on the meridian, the identification
// and the pictures: each subcommand as a whole process, from its start to
// the end of its printed output (a picture written to a file included),
// beside `at` measured the same way; and `plan` for every day of a year
// in-process, to set beside a year of daily pages (pages_bench).
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "bench/in_process.h"
#include "bench/process_run.h"

#ifndef VELMOOR_ALMANAC_PROGRAM
#error "VELMOOR_ALMANAC_PROGRAM must name the built program"
#endif

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

QString SightsFile() {
  const QString name = Folder().filePath(QStringLiteral("evening-stars.csv"));
  QFile file(name);
  if (!QFile::exists(name) && file.open(QIODevice::WriteOnly)) {
    file.write("body,date,gmt,hs\nSirius,2026-03-05,18:31:10,19 32.1\n"
               "Dubhe,2026-03-05,18:33:45,42 03.8\nRegulus,2026-03-05,18:36:20,18 04.7\n");
  }
  return name;
}

// The program with the arguments as a whole process (process_run.h): the
// CPU time (cpu_ms) is the figure a machine shared with other work disturbs
// less than the real time of a process that waits for its file to reach
// the disk.
void RunProcess(benchmark::State& state, const QStringList& arguments) {
  std::vector<std::string> argv = {VELMOOR_ALMANAC_PROGRAM};
  for (const QString& a : arguments) argv.push_back(a.toStdString());
  bench::RunProcess(state, argv);
}

const QStringList kPosition = {"--lat", "49 45 N", "--lon", "6 00 W"};

void BM_AtProcess(benchmark::State& state) {
  RunProcess(state, {"at", "--date", "2026-03-05", "--time", "07:04:09", "--star", "Sirius",
                     "--star", "Vega", "--star", "Canopus"});
}
void BM_PlanProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"plan", "--date", "2026-03-05"} + kPosition);
}
void BM_IdentifyProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"identify", "--date", "2026-03-05", "--time", "19:03",
                                "--altitude", "21 35", "--bearing", "158"} + kPosition);
}
void BM_NoonProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"noon", "--date", "2026-03-05", "--hs", "34 07.2", "--ie", "-1.5",
                                "--height", "3.2"} + kPosition);
}
void BM_PolarisProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"polaris", "--date", "2026-03-05", "--time", "19:03", "--hs",
                                "49 31.6", "--height", "3.2"} + kPosition);
}
void BM_CompassProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"compass", "--date", "2026-03-05", "--setting", "--bearing",
                                "265", "--variation", "-1.5"} + kPosition);
}
// The pictures in each format: SVG and PDF written by the program, PNG by
// the drawing module (Qt GUI).
void FixPlot(benchmark::State& state, const char* file) {
  RunProcess(state, QStringList{"fix", "--file", SightsFile(), "--ie", "-1.5", "--height", "3.2",
                                "--plot", Folder().filePath(file)} + kPosition);
}
void VisiblePlot(benchmark::State& state, const char* file) {
  RunProcess(state, QStringList{"visible", "--date", "2026-03-25", "--time", "19:36", "--plot",
                                Folder().filePath(file)} + kPosition);
}
void BM_FixPlotSvgProcess(benchmark::State& state) { FixPlot(state, "sheet.svg"); }
void BM_FixPlotPdfProcess(benchmark::State& state) { FixPlot(state, "sheet.pdf"); }
void BM_FixPlotPngProcess(benchmark::State& state) { FixPlot(state, "sheet.png"); }
void BM_VisiblePlotSvgProcess(benchmark::State& state) { VisiblePlot(state, "sky.svg"); }
void BM_VisiblePlotPdfProcess(benchmark::State& state) { VisiblePlot(state, "sky.pdf"); }
void BM_VisiblePlotPngProcess(benchmark::State& state) { VisiblePlot(state, "sky.png"); }
// The pictures written to a device (a link to /dev/null named as the
// format asks), which the program writes directly: the picture's own cost,
// without the temporary file, its flush to the disk and its renaming that
// a regular file is written with (output_file.h).
QString DeviceNamed(const char* name) {
  const QString link = Folder().filePath(QString::fromLatin1(name));
  if (!QFile::exists(link)) QFile::link(QStringLiteral("/dev/null"), link);
  return link;
}
void BM_FixPlotSvgToDeviceProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"fix", "--file", SightsFile(), "--ie", "-1.5", "--height", "3.2",
                                "--plot", DeviceNamed("null.svg")} + kPosition);
}
void BM_FixPlotPdfToDeviceProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"fix", "--file", SightsFile(), "--ie", "-1.5", "--height", "3.2",
                                "--plot", DeviceNamed("null.pdf")} + kPosition);
}
void BM_VisiblePlotSvgToDeviceProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"visible", "--date", "2026-03-25", "--time", "19:36", "--plot",
                                DeviceNamed("null.svg")} + kPosition);
}
void BM_VisiblePlotPdfToDeviceProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"visible", "--date", "2026-03-25", "--time", "19:36", "--plot",
                                DeviceNamed("null.pdf")} + kPosition);
}
// The same commands without a picture, to tell the picture's cost from
// the command's.
void BM_FixProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"fix", "--file", SightsFile(), "--ie", "-1.5", "--height", "3.2"} +
                        kPosition);
}
void BM_VisibleProcess(benchmark::State& state) {
  RunProcess(state, QStringList{"visible", "--date", "2026-03-25", "--time", "19:36"} + kPosition);
}
BENCHMARK(BM_AtProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlanProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IdentifyProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NoonProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PolarisProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompassProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FixProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FixPlotSvgProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FixPlotPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FixPlotPngProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisibleProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisiblePlotSvgProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisiblePlotPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisiblePlotPngProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FixPlotSvgToDeviceProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FixPlotPdfToDeviceProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisiblePlotSvgToDeviceProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisiblePlotPdfToDeviceProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// `visible` in-process, its text to /dev/null, alone and with the sky
// chart as SVG or PDF written to a device: the difference is the picture,
// its description and its writing.
void RunInProcess(benchmark::State& state, const QStringList& arguments) {
  bench::RunInProcess(state, arguments);
}
const QStringList kVisible = QStringList{"visible", "--date", "2026-03-25", "--time", "19:36"} +
                             kPosition;
void BM_VisibleInProcess(benchmark::State& state) { RunInProcess(state, kVisible); }
void BM_VisiblePlotSvgInProcess(benchmark::State& state) {
  RunInProcess(state, kVisible + QStringList{"--plot", DeviceNamed("null.svg")});
}
void BM_VisiblePlotPdfInProcess(benchmark::State& state) {
  RunInProcess(state, kVisible + QStringList{"--plot", DeviceNamed("null.pdf")});
}
BENCHMARK(BM_VisibleInProcess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisiblePlotSvgInProcess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VisiblePlotPdfInProcess)->Unit(benchmark::kMicrosecond);

// `plan` for every day of 2026 in-process, printed to /dev/null: twilight
// and the sky at the middle of the morning and of the evening twilight; as
// one command (`--days 365`, the interpolated spans shared by the days) and
// as 365 commands of a day each.
void BM_PlanYear(benchmark::State& state) {
  bench::RunInProcess(state, QStringList{"plan", "--date", "2026-01-01", "--days", "365"} +
                                 kPosition);
  state.counters["days"] = 365;
}
void BM_PlanYearDayByDay(benchmark::State& state) {
  std::vector<QStringList> plans;
  for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1)) {
    plans.push_back(QStringList{"plan", "--date", d.toString(Qt::ISODate)} + kPosition);
  }
  bench::RunCommandsInProcess(state, plans);
  state.counters["days"] = static_cast<double>(plans.size());
}
BENCHMARK(BM_PlanYearDayByDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanYear)->Unit(benchmark::kMillisecond);

}  // namespace
