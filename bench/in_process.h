// Benchmarks of velmoor-almanac's subcommands run in this process, through
// the program's own dispatcher, their output written to /dev/null as to a
// file or a pipe: the work of the subcommands without the process's start.
#ifndef VELMOOR_BENCH_IN_PROCESS_H
#define VELMOOR_BENCH_IN_PROCESS_H

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

#include "companion/dispatcher.h"

namespace bench {

// Runs every command line of `commands`, in order, an iteration; a refused
// one ends the benchmark with its message.
inline void RunCommandsInProcess(benchmark::State& state,
                                 const std::vector<QStringList>& commands) {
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
    for (const QStringList& arguments : commands) {
      if (companion::RunProgram(arguments, context) != 0) {
        state.SkipWithError(qPrintable(errors));
        return;
      }
    }
  }
}

inline void RunInProcess(benchmark::State& state, const QStringList& arguments) {
  RunCommandsInProcess(state, {arguments});
}

}  // namespace bench

#endif  // VELMOOR_BENCH_IN_PROCESS_H
