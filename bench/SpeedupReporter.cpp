#include "SpeedupReporter.h"

#include <iomanip>
#include <ostream>

namespace reversi::bench {

void SpeedupReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        const std::string name = run.benchmark_name();
        const auto slash = name.find('/');
        const std::string engine = name.substr(0, slash);
        const std::string benchCase = name.substr(slash + 1);
        const double ms = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                          benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond);
        if (engine == ReferenceEngine)
            referenceMs_[benchCase] = ms;
        else if (engine == FastEngine)
            fastMs_[benchCase] = ms;
    }
}

void SpeedupReporter::Finalize()
{
    std::ostream& out = GetOutputStream();
    out << '\n' << std::left << std::setw(28) << "case" << std::right << std::setw(20) << "full-width CPU ms"
        << std::setw(20) << "alpha-beta CPU ms" << std::setw(10) << "speed-up" << '\n'
        << std::fixed;
    for (const auto& [benchCase, fast] : fastMs_) {
        out << std::left << std::setw(28) << benchCase << std::right << std::setprecision(3);
        const auto reference = referenceMs_.find(benchCase);
        if (reference == referenceMs_.end())
            out << std::setw(20) << "-" << std::setw(20) << fast << std::setw(10) << "-" << '\n';
        else
            out << std::setw(20) << reference->second << std::setw(20) << fast << std::setw(9)
                << std::setprecision(0) << reference->second / fast << "x\n";
    }
    ConsoleReporter::Finalize();
}

}  // namespace reversi::bench
