#pragma once
// A benchmark main that, after the usual console table, prints each
// benchmark's CPU time per iteration as a multiple of a baseline's measured in
// the same run, so a machine that is busy or slow moves both sides alike. With
// --benchmark_repetitions the medians are compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_ratio {

// The name of the benchmark a benchmark is measured against, or "" for none.
using BaselineOf = std::string (*)(const std::string& name);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(BaselineOf baselineOf) : baselineOf_(baselineOf) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((single || median) && !run.error_occurred && run.iterations > 0) {
        const std::string name = run.run_name.str();
        if (seconds_.count(name) == 0) {
          order_.push_back(name);
        }
        seconds_[name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-44s %12s  %-28s %12s %8s\n", "benchmark", "cpu us", "baseline", "cpu us",
                "ratio");
    for (const std::string& name : order_) {
      const std::string baseline = baselineOf_(name);
      const auto found = seconds_.find(baseline);
      if (baseline.empty() || found == seconds_.end() || found->second <= 0) {
        continue;
      }
      std::printf("%-44s %12.1f  %-28s %12.1f %8.2f\n", name.c_str(), seconds_[name] * 1e6,
                  baseline.c_str(), found->second * 1e6, seconds_[name] / found->second);
    }
  }

 private:
  BaselineOf baselineOf_;
  std::map<std::string, double> seconds_;
  std::vector<std::string> order_;
};

inline int Main(int argc, char** argv, BaselineOf baselineOf) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter(baselineOf);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_ratio
