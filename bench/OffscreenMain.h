#pragma once
// The main of a benchmark of the windows: an application on the offscreen
// platform around Google Benchmark's own run.

#include <QApplication>
#include <benchmark/benchmark.h>

namespace tromel::bench {

inline int runOffscreen(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on what it cannot do are no figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tromel::bench
