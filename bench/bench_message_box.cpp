// What a box costs the window's thread before it can be answered: the box
// built for its text and shown, so that it lays out the text it will paint,
// for the texts a peer can send at most: 8 KiB of CJK, 8 KiB of Latin words,
// and one letter under thousands of combining marks. And what a box leaves
// behind once answered: the heap in use after boxes shown, painted and
// answered, with icons on their buttons as under X.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "OffscreenMain.h"
#include "platform/MessageBox.h"
#include "support/IconButtons.h"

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


// Answers each box once it has been painted, as a person would; one that is
// not painted within a second is answered all the same.
class Answerer : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
            QTimer::singleShot(event->type() == QEvent::Show ? 1000 : 0, box, [box] { box->done(QMessageBox::Ok); });
        }
        return false;
    }
};

void boxesLeaveNothing(benchmark::State& state)
{
    QApplication::setStyle(new test::IconButtons);
    Answerer answerer;
    qApp->installEventFilter(&answerer);
    QtMessageBox messages;
    const auto open = [&] {
        messages.warn(nullptr, QStringLiteral("Раунд закончен!"), QStringLiteral("Всем! Всем! Всем!"));
    };
    // What the first boxes bring in for good (fonts, the style's pictures) is no growth.
    for (int i = 0; i < 1000; ++i)
        open();
    const std::size_t before = mallinfo2().uordblks;
    for (auto _ : state)
        open();
    state.counters["heap_bytes_per_box"] =
        (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before)) / state.iterations();
    qApp->removeEventFilter(&answerer);
}

}  // namespace

BENCHMARK(buildAndLayOut<cjk>)->Name("message_box/cjk_8k")->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndLayOut<latinWords>)->Name("message_box/latin_words_8k")->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndLayOut<combiningMarks>)->Name("message_box/letter_5000_marks")->Unit(benchmark::kMillisecond);
// Last: it leaves the application with its own style. Once: a repetition
// would start where the pixmap cache was left.
BENCHMARK(boxesLeaveNothing)
    ->Name("message_box/growth_per_box")
    ->Iterations(2000)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return tromel::bench::runOffscreen(argc, argv); }
