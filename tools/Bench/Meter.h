#pragma once

class QQuickWindow;

/// The readings that the benchmark's two programs share. Each figure is a line "name value" on standard output.
namespace Velmora::Bench {

void Report(const char* name, double value);

/// Since scripts/bench started this process.
double MillisecondsSinceLaunch();
double ResidentMegabytes();
double ProcessCpuMilliseconds();
double ThreadCpuMilliseconds();

void ReportFirstFrameOf(QQuickWindow* window);

} // namespace Velmora::Bench
