// The program's style stands one palette in for every other of the same
// colours when it draws a button, so that the style's cached pictures are
// reused from window to window. Nothing may look different for it: every
// window, and a button panel in every state and colour group, is drawn
// exactly as by the style it wraps.

#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "platform/MessageBox.h"
#include "platform/SharedPaletteStyle.h"
#include "results/Score.h"
#include "support/TestApp.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;

namespace {

// Each group in colours of its own, so that drawing from the wrong group shows.
QPalette groupColours()
{
    QPalette p;
    const QColor button[] = {QColor(200, 60, 60), QColor(60, 200, 60), QColor(60, 60, 200)};
    const QColor window[] = {Qt::black, Qt::darkCyan, Qt::darkYellow};
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        p.setColor(g, QPalette::Button, button[g]);
        p.setColor(g, QPalette::Window, window[g]);
        p.setColor(g, QPalette::Highlight, button[g].lighter());
    }
    return p;
}

QImage panel(QStyle* style, QStyleOptionButton option)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    return image;
}

}  // namespace

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsLookAsUnderTheBaseStyle();
    void buttonPanelsAsUnderTheBaseStyle_data();
    void buttonPanelsAsUnderTheBaseStyle();

private:
    QString baseStyle_;
};

void TestStyle::initTestCase()
{
    baseStyle_ = QApplication::style()->name();
    look::shareButtonPalettes();
    QVERIFY(dynamic_cast<QProxyStyle*>(QApplication::style()));
}

void TestStyle::windowsLookAsUnderTheBaseStyle()
{
    TestApp t;
    t.app->showMenu();
    QWidget* menu = t.app->menu();
    QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    t.app->showMenu();
    // A box of player 1's, for the results to show.
    t.app->board()->play(1, {EdgeKind::Vertical, 1, 1});
    t.app->board()->play(1, {EdgeKind::Horizontal, 1, 1});
    t.app->showScore();
    t.app->showAbout();
    t.app->openMode(Mode::Network);
    const auto box = QtMessageBox::build(nullptr, QStringLiteral("Вы уверены?"), QStringLiteral("Выход"),
                                         MsgIcon::Question, MsgButtons::YesNo);
    box->show();
    // Two windows with the same colours, so that one's palette stands in for the other's.
    const QList<QWidget*> windows{t.app->menu(), t.app->score(), t.app->avtor(), t.app->board(), t.app->tcp(),
                                  box.get()};
    const auto pictures = [&] {
        QList<QImage> out;
        for (QWidget* w : windows)
            out << w->grab().toImage();
        return out;
    };

    const QList<QImage> shared = pictures();
    QApplication::setStyle(baseStyle_);
    const QList<QImage> base = pictures();
    look::shareButtonPalettes();
    for (int i = 0; i < windows.size(); ++i)
        QVERIFY2(shared[i] == base[i], qPrintable(windows[i]->objectName()));
}

void TestStyle::buttonPanelsAsUnderTheBaseStyle_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("isDefault");
    const int enabled = QStyle::State_Enabled | QStyle::State_Active;
    QTest::newRow("raised") << int(QPalette::Active) << (enabled | QStyle::State_Raised) << false;
    QTest::newRow("pressed") << int(QPalette::Active) << (enabled | QStyle::State_Sunken) << false;
    QTest::newRow("under the mouse") << int(QPalette::Active) << (enabled | QStyle::State_MouseOver) << false;
    QTest::newRow("default") << int(QPalette::Active) << (enabled | QStyle::State_Raised) << true;
    QTest::newRow("inactive window") << int(QPalette::Inactive) << int(QStyle::State_Enabled | QStyle::State_Raised)
                                     << false;
    QTest::newRow("disabled") << int(QPalette::Disabled) << int(QStyle::State_Raised) << false;
}

void TestStyle::buttonPanelsAsUnderTheBaseStyle()
{
    QFETCH(int, group);
    QFETCH(int, state);
    QFETCH(bool, isDefault);
    auto* style = dynamic_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 89, 25);
    option.features = isDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;

    // A first palette of these colours, drawn in another state, becomes the one that stands in.
    option.palette = groupColours();
    option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus;
    panel(style, option);

    option.palette = groupColours();
    option.palette.setCurrentColorGroup(QPalette::ColorGroup(group));
    option.state = QStyle::State(state);
    QCOMPARE(panel(style, option), panel(style->baseStyle(), option));
}

QTEST_MAIN(TestStyle)
#include "test_style.moc"
