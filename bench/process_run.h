// Benchmarks of whole processes: a program spawned once an iteration, its
// standard output read to the end through a pipe, and the process waited
// for.  Besides the real time, the counters report what the kernel's
// account of the child says: cpu_ms, its CPU time (user and system) in
// milliseconds per run, which a machine shared with other work disturbs
// less than the real time; and peak_MB, the largest resident set of a run.
#ifndef VELMOOR_BENCH_PROCESS_RUN_H
#define VELMOOR_BENCH_PROCESS_RUN_H

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Runs argv (argv[0] looked up on PATH unless it names a file) an
// iteration; a run that cannot start, fails or prints nothing ends the
// benchmark with an error.
inline void RunProcess(benchmark::State& state, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char> buffer(1 << 16);
  double cpuSeconds = 0;
  double peakKilobytes = 0;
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
    while ((n = read(ends[0], buffer.data(), buffer.size())) > 0) {
      total += static_cast<std::size_t>(n);
    }
    close(ends[0]);
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || total == 0) {
      state.SkipWithError("the program failed");
      return;
    }
    cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    peakKilobytes = std::max(peakKilobytes, static_cast<double>(usage.ru_maxrss));
  }
  state.counters["cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1e3 / static_cast<double>(state.iterations()));
  state.counters["peak_MB"] = peakKilobytes / 1024;
}

}  // namespace bench

#endif  // VELMOOR_BENCH_PROCESS_RUN_H
