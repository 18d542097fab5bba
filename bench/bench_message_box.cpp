// What a box costs the window's thread before it can be answered: the box
// built for its text and shown, so that it lays out the text it will paint,
// for the texts a peer can send at most: 8 KiB of CJK, 8 KiB of Latin words,
// and one letter under thousands of combining marks.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>

#include "platform/MessageBox.h"

namespace {

using namespace tromel;

constexpr int kBytes = 8 * 1024;

QString cjk() { return QString(kBytes / 3, QChar(0x9F98)); }

QString latinWords()
{
    QString text;
    while (text.size() + 6 <= kBytes)
        text += QStringLiteral("lorem ");
    return text;
}

QString combiningMarks() { return QStringLiteral("a") + QString(5000, QChar(0x0301)); }

template <QString (*text)()>
void buildAndLayOut(benchmark::State& state)
{
    const QString shown = text();
    for (auto _ : state) {
        auto box = QtMessageBox::build(nullptr, shown, QStringLiteral("Вам сообщение!"), MsgIcon::Exclamation,
                                       MsgButtons::Ok);
        box->show();
        benchmark::DoNotOptimize(box->height());
        box->hide();
    }
}

}  // namespace

BENCHMARK(buildAndLayOut<cjk>)->Name("message_box/cjk_8k")->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndLayOut<latinWords>)->Name("message_box/latin_words_8k")->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndLayOut<combiningMarks>)->Name("message_box/letter_5000_marks")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
