#include "board/BoardWindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

#include "app/App.h"
#include "board/BoardView.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

namespace tromel {

namespace {
const QString kPlayer1 = QStringLiteral("Игрок 1");

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    QPalette p = f->palette();
    p.setColor(QPalette::Window, look::kBlack);
    p.setColor(QPalette::WindowText, look::kWhite);
    f->setPalette(p);
    f->setAutoFillBackground(true);
    f->setAttribute(Qt::WA_NoMousePropagation);
    look::placeTwips(f, left, top, 1215, 1815);
    return f;
}

// The white separator between the two pairs of a score frame.
void separator(QWidget* parent, const char* name)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    QPalette p = line->palette();
    p.setColor(QPalette::Window, look::kWhite);
    line->setPalette(p);
    line->setAutoFillBackground(true);
    const QRect r = Twips::rect(120, 960, 960, 0);
    line->move(r.topLeft());
    line->setFixedSize(r.width(), 1);
}

QLabel* number(QWidget* parent, const char* name, int top, const QColor& colour)
{
    QLabel* l = look::label(parent, name, QStringLiteral("0"), 240, top, 735, 255, colour, Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(look::msSansSerif(9.75, true));
    return l;
}
}  // namespace

BoardWindow::BoardWindow(App& app, Mode mode, const QString& caption)
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app), s(app.state()), mode_(mode)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFont(look::windowFont());
    setWindowIcon(look::appIcon());
    build();
}

void BoardWindow::build()
{
    view_ = new BoardView(this);
    setCentralWidget(view_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(view_, &BoardView::mouseDown, this, &BoardWindow::Form_MouseDown);

    Frame1 = frame(view_, "Frame1", QStringLiteral(" Счет: "), 4920, 480);
    Label3 = look::label(Frame1, "Label3", QStringLiteral("-"), 120, 360, 1095, 255, look::kYellow);
    Label5 = number(Frame1, "Label5", 600, look::kCyan);
    separator(Frame1, "Line7");
    Label4 = look::label(Frame1, "Label4", QStringLiteral("-"), 120, 1080, 1095, 255, look::kYellow);
    Label6 = number(Frame1, "Label6", 1320, look::kCyan);

    Frame2 = frame(view_, "Frame2", QStringLiteral(" Точки: "), 4920, 2640);
    Label10 = look::label(Frame2, "Label10", QStringLiteral("-"), 120, 360, 1095, 255, look::kYellow);
    Label8 = number(Frame2, "Label8", 600, look::kMagenta);
    separator(Frame2, "Line8");
    Label9 = look::label(Frame2, "Label9", QStringLiteral("-"), 120, 1080, 1095, 255, look::kYellow);
    Label7 = number(Frame2, "Label7", 1320, look::kMagenta);

    Label1 = look::label(view_, "Label1", QStringLiteral("Сейчас ходит:"), 360, 4680, 1335, 255, look::kYellow);
    Label2 = look::label(view_, "Label2", QStringLiteral("-------"), 1680, 4680, 1815, 255, look::kYellow);

    game = menuBar()->addMenu(QStringLiteral("Игра"));
    game->setObjectName(QStringLiteral("game"));
    new1 = game->addAction(QStringLiteral("Новая"), this, &BoardWindow::new1_Click);
    game->addSeparator()->setObjectName(QStringLiteral("sep"));
    tomenu = game->addAction(QStringLiteral("Выход в меню"), this, &BoardWindow::tomenu_Click);
    quit = game->addAction(QStringLiteral("Выход"), this, &BoardWindow::quit_Click);
    help = menuBar()->addMenu(QStringLiteral("Помощь"));
    help->setObjectName(QStringLiteral("help"));
    whatgame = help->addAction(QStringLiteral("Что это за игра?"), this, &BoardWindow::whatgame_Click);
    about = help->addAction(QStringLiteral("Об авторе"), this, &BoardWindow::about_Click);
    new1->setObjectName(QStringLiteral("new1"));
    tomenu->setObjectName(QStringLiteral("tomenu"));
    quit->setObjectName(QStringLiteral("quit"));
    whatgame->setObjectName(QStringLiteral("whatgame"));
    about->setObjectName(QStringLiteral("about"));
}

void BoardWindow::Form_Load()
{
    ResetBoard(ResetVariant::Load);
    Label3->setText(kPlayer1);
    Label10->setText(kPlayer1);
    Label4->setText(player2Name());
    Label9->setText(player2Name());
}

void BoardWindow::Form_Activate()
{
    Label5->setText(QString::number(s.Wins1));
    Label6->setText(QString::number(s.Wins2));
}

void BoardWindow::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y)
{
    drawEdgeAt(X, Y);
    Marker();
    showTurn();
    GameOver();
}

void BoardWindow::drawEdgeAt(double X, double Y)
{
    bool drawn = false;
    for (int k : edgeHits(EdgeKind::Vertical, X, Y, Twips::perPixelX()))
        drawn = drawHitEdge(EdgeKind::Vertical, k) || drawn;
    if (drawn)
        return;
    for (int k : edgeHits(EdgeKind::Horizontal, X, Y, Twips::perPixelY()))
        drawHitEdge(EdgeKind::Horizontal, k);
}

bool BoardWindow::drawHitEdge(EdgeKind kind, int k)
{
    view_->setEdgeColour(kind, k, look::kGreen);
    int16_t& cell = edgeCell(s, kind, k);
    if (cell == kDrawn) {
        app_.messages().warn(this, QStringLiteral("Сюда нельзя ходить!"), QStringLiteral("Эй!"));
        return false;
    }
    cell = kDrawn;
    edgeRecorded(kind, k);
    s.CurPlayer = otherPlayer(s.CurPlayer);
    return true;
}

void BoardWindow::showTurn()
{
    Label2->setText(s.CurPlayer == 1 ? kPlayer1 : player2Name());
}

void BoardWindow::Marker()
{
    const std::vector<int> claimed = claimCompletedBoxes(s);
    for (int k : claimed) {
        const Cell rc = shape1Cell(k);
        view_->showShape1(k, s.BoxOwner[rc.row][rc.col] == 1 ? look::kRed : look::kMagenta);
    }
    if (!claimed.empty()) {
        Label8->setText(QString::number(s.BoxCount1));
        Label7->setText(QString::number(s.BoxCount2));
    }
}

void BoardWindow::GameOver()
{
    if (ownedBoxCount(s.BoxOwner) != kBoxes)
        return;
    app_.messages().warn(this, QStringLiteral("Раунд закончен!"), QStringLiteral("Всем! Всем! Всем!"));
    setEnabled(false);
    app_.showScore();
}

void BoardWindow::ResetBoard(ResetVariant variant)
{
    resetBoardState(s, variant, setsTurnOnLoad());
    Label8->setText(QStringLiteral("0"));
    Label7->setText(QStringLiteral("0"));
    Label2->setText(kPlayer1);
    if (variant != ResetVariant::Load) {
        // A new window already shows every edge free and every marker hidden.
        view_->setAllEdges(look::kNavy);
        view_->hideAllShapes();
    }
    if (variant == ResetVariant::NewGame) {
        Label5->setText(QStringLiteral("0"));
        Label6->setText(QStringLiteral("0"));
    }
}

void BoardWindow::new1_Click()
{
    if (app_.messages().confirm(this, QStringLiteral("Новая игра")))
        ResetBoard(ResetVariant::NewGame);
}

void BoardWindow::tomenu_Click() { close(); }

void BoardWindow::quit_Click()
{
    if (app_.messages().confirm(this, QStringLiteral("Выход")))
        app_.endProgram();
}

void BoardWindow::whatgame_Click() { app_.showHelp(); }

void BoardWindow::about_Click()
{
    setEnabled(false);
    app_.showAbout();
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    // Form_QueryUnload. A disabled board waits for its dialog and takes no request.
    if (!isEnabled() || !app_.messages().confirm(this, QStringLiteral("Выход в меню"))) {
        event->ignore();
        return;
    }
    app_.showMenu();
    event->accept();
}

bool BoardWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QMainWindow::event(event);
}

}  // namespace tromel
