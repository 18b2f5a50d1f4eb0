#pragma once
// Runs a program as a child process on Qt's offscreen platform, for the
// benchmarks that measure whole processes: the time from fork to exit, the
// child's CPU time (it varies less with the load of the machine) and its
// peak memory. A child that does not exit with 0 is an error.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

struct ProbeRun {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system time of the child
  long peakKilobytes = 0;
};

inline double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
}

// `command` is the program followed by its arguments.
inline ProbeRun RunProbe(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) {
      _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    throw std::runtime_error("probe failed: " + command.front());
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss};
}

// One run of the program and one of the bare probe it is measured against,
// the bare one first on every other call, so neither gains from always
// running second (warm caches) or loses from always running first.
struct PairedRun {
  ProbeRun program;
  ProbeRun bare;
};

inline PairedRun RunPaired(const std::vector<std::string>& program, const std::vector<std::string>& bare,
                           bool bareFirst) {
  const ProbeRun first = RunProbe(bareFirst ? bare : program);
  const ProbeRun second = RunProbe(bareFirst ? program : bare);
  return bareFirst ? PairedRun{second, first} : PairedRun{first, second};
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
