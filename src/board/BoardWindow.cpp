#include "board/BoardWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/HitTest.h"
#include "board/KeyedName.h"
#include "board/Module1.h"
#include "board/Opponent.h"
#include "board/PlayerNames.h"
#include "board/ViewMenu.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Settings.h"
#include "platform/Twips.h"

namespace tromel {

namespace {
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

// A side's name with the mark of its boxes beside it.
QLabel* name(QWidget* parent, const char* name, int top, uint8_t owner)
{
    return look::setUpLabel(new KeyedName(parent, owner), name, QStringLiteral("-"), 120, top, 1095, 255, look::kYellow);
}

QLabel* number(QWidget* parent, const char* name, int top, const QColor& colour)
{
    QLabel* l = look::label(parent, name, QStringLiteral("0"), 240, top, 735, 255, colour, Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(look::msSansSerif(9.75, true));
    return l;
}

// What a click at (X, Y) on this screen does.
std::vector<ClickStep> clickAt(const Game& game, double X, double Y)
{
    return planClick(game, X, Y, {Twips::perPixelX(), Twips::perPixelY()});
}

// Where a key at an edge clicks: a click there reaches that edge alone.
QPointF middleOf(const Edge& e)
{
    const Segment s = segment(e);
    return {(s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0};
}

QLabel* picture(QWidget* parent, const char* name, const QString& resource, int left, int top)
{
    auto* image = new Picture(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setAttribute(Qt::WA_NoMousePropagation);
    look::placeTwips(image, left, top, 480, 480);
    image->setSource(resource);
    return image;
}
}  // namespace

BoardWindow::BoardWindow(const BoardParts& parts, const BoardSetup& setup, Opponent* opponent)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      s(parts.state), messages_(parts.messages), settings_(parts.settings), setup_(setup), opponent_(opponent)
{
    setObjectName(QString::fromLatin1(setup_.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFont(look::windowFont());
    setWindowIcon(look::appIcon());
    build();
    setTexts();
    opponent_->attach(*this);
}

QString BoardWindow::player2Name() const { return boardText(setup_.player2); }

void BoardWindow::setTexts()
{
    setWindowTitle(boardText(setup_.caption));
    Frame1->setTitle(tr(" Счет: "));
    //: The frame of the round's boxes (points) each side holds.
    Frame2->setTitle(tr(" Точки: "));
    Label1->setText(tr("Сейчас ходит:"));
    game->setTitle(tr("&Игра"));
    new1->setText(tr("&Новая"));
    tomenu->setText(tr("Выход в &меню"));
    quit->setText(tr("В&ыход"));
    help->setTitle(tr("&Помощь"));
    whatgame->setText(tr("&Что это за игра?"));
    about->setText(tr("&Об авторе"));
    if (setup_.turnPictures) {
        Image1->setAccessibleName(tr("Ходит компьютер"));
        Image2->setAccessibleName(tr("Ваш ход"));
    }
    if (loaded_) {
        showNames();
        showTurnLine();
    }
}

void BoardWindow::showNames()
{
    Label3->setText(player1Name());
    Label10->setText(player1Name());
    Label4->setText(player2Name());
    Label9->setText(player2Name());
}

void BoardWindow::build()
{
    view_ = new BoardView(this, s.game);
    setCentralWidget(view_);
    // Tab and a click give it the keys.
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->setHoverRule([this] { return edgesAtPointer(); });
    view_->setSideNames([this](uint8_t side) { return side == 2 ? player2Name() : player1Name(); });
    connect(view_, &BoardView::mouseDown, this, &BoardWindow::Form_MouseDown);
    connect(view_, &BoardView::edgeChosen, this, &BoardWindow::edgeChosen);
    connect(view_, &BoardView::pointerAt, this, [this](double x, double y) {
        pointer_ = QPointF(x, y);
        refreshHover();
    });
    connect(view_, &BoardView::pointerLeft, this, [this] {
        pointer_.reset();
        refreshHover();
    });

    Frame1 = frame(view_, "Frame1", QString(), 4920, 480);
    Label3 = name(Frame1, "Label3", 360, 1);
    Label5 = number(Frame1, "Label5", 600, look::kCyan);
    separator(Frame1, "Line7");
    Label4 = name(Frame1, "Label4", 1080, 2);
    Label6 = number(Frame1, "Label6", 1320, look::kCyan);

    Frame2 = frame(view_, "Frame2", QString(), 4920, setup_.frame2Top);
    Label10 = name(Frame2, "Label10", 360, 1);
    Label8 = number(Frame2, "Label8", 600, look::kMagenta);
    separator(Frame2, "Line8");
    Label9 = name(Frame2, "Label9", 1080, 2);
    Label7 = number(Frame2, "Label7", 1320, look::kMagenta);

    Label1 = look::label(view_, "Label1", QString(), 360, 4680, 1335, 255, look::kYellow);
    Label2 = look::label(view_, "Label2", QStringLiteral("-------"), 1680, 4680, 1815, 255, look::kYellow);
    Note = look::label(view_, "Note", QString(), 360, 4680, 3135, 255, look::kYellow);
    Note->hide();

    if (setup_.turnPictures) {
        Image1 = picture(view_, "Image1", QStringLiteral(":/hand.png"), 5160, 4440);
        Image1->hide();
        Image2 = picture(view_, "Image2", QStringLiteral(":/walker.png"), 5400, 4440);
    }

    // Titled at once: the menu bar's height, which "Вид" reckons the scales that fit with, needs a title.
    game = menuBar()->addMenu(tr("&Игра"));
    game->setObjectName(QStringLiteral("game"));
    new1 = game->addAction(QString(), this, &BoardWindow::new1_Click);
    sep = game->addSeparator();
    sep->setObjectName(QStringLiteral("sep"));
    tomenu = game->addAction(QString(), this, &BoardWindow::tomenu_Click);
    quit = game->addAction(QString(), this, &BoardWindow::quit_Click);
    viewMenu_ = new ViewMenu(this, view_, settings_);
    menuBar()->addMenu(viewMenu_->menu());
    help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("help"));
    whatgame = help->addAction(QString(), this, &BoardWindow::whatgame_Click);
    about = help->addAction(QString(), this, &BoardWindow::about_Click);
    new1->setObjectName(QStringLiteral("new1"));
    tomenu->setObjectName(QStringLiteral("tomenu"));
    quit->setObjectName(QStringLiteral("quit"));
    whatgame->setObjectName(QStringLiteral("whatgame"));
    about->setObjectName(QStringLiteral("about"));
    new1->setEnabled(setup_.newGame);
    // Through the items, and so through their questions.
    new1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    whatgame->setShortcut(QKeySequence::HelpContents);
}

QMenu* BoardWindow::viewMenu() { return viewMenu_->menu(); }

QMenu* BoardWindow::addMenu(const QString& title, const char* name)
{
    auto* menu = new QMenu(title, game);
    menu->setObjectName(QString::fromLatin1(name));
    game->insertMenu(sep, menu);
    return menu;
}

void BoardWindow::Form_Load()
{
    opponent_->load();
    ResetBoard(ResetVariant::Load);
    loaded_ = true;
    showNames();
}

void BoardWindow::Form_Activate()
{
    Label5->setText(QString::number(s.game.Wins1()));
    Label6->setText(QString::number(s.game.Wins2()));
}

void BoardWindow::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y)
{
    if (!opponent_->takesClick())
        return;
    handlingClick_ = true;
    drawEdgeAt(X, Y);
    GameOver();
    showTurnLine();
    handlingClick_ = false;
    opponent_->clicked();
    refreshHover();
    emit positionChanged();
}

void BoardWindow::edgeChosen(const Edge& edge)
{
    const QPointF at = middleOf(edge);
    Form_MouseDown(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
}

void BoardWindow::refreshHover() { view_->hoverChanged(); }

std::vector<Edge> BoardWindow::edgesAtPointer() const
{
    if (!isEnabled() || handlingClick_ || !opponent_->takesClick())
        return {};
    std::vector<Edge> shown;
    if (pointer_)
        shown = edgesDrawn(clickAt(s.game, pointer_->x(), pointer_->y()));
    if (view_->edgeCursorShown()) {
        const QPointF at = middleOf(view_->edgeCursor());
        for (const Edge& e : edgesDrawn(clickAt(s.game, at.x(), at.y())))
            if (std::find(shown.begin(), shown.end(), e) == shown.end())
                shown.push_back(e);
    }
    return shown;
}

void BoardWindow::drawEdgeAt(double X, double Y)
{
    for (const ClickStep& step : clickAt(s.game, X, Y)) {
        if (!step.draws) {
            messages_.warn(this, tr("Сюда нельзя ходить!"), tr("Эй!"));
            continue;
        }
        // Only an edge the game took goes to the opponent: a box's nested loop
        // may have let another edge in since the click was planned.
        if (play(s.game.CurPlayer(), step.edge).drawn)
            opponent_->edgeDrawn(step.edge);
    }
}

Play BoardWindow::play(uint8_t side, const Edge& edge)
{
    const Play played = s.game.play(side, edge);
    showPlay(edge, played);
    return played;
}

void BoardWindow::showPlay(const Edge& edge, const Play& played)
{
    if (played.drawn) {
        view_->edgeChanged(edge);
        view_->turnChanged();
        refreshHover();
    }
    Marker(played);
    if (played.drawn)
        emit positionChanged();
}

void BoardWindow::Marker(const Play& played)
{
    if (played.claimedCount == 0)
        return;
    for (int i = 0; i < played.claimedCount; ++i)
        view_->boxChanged(played.claimed[i]);
    showCounts();
}

void BoardWindow::showCounts()
{
    Label8->setText(QString::number(s.game.BoxCount1()));
    Label7->setText(QString::number(s.game.BoxCount2()));
}

void BoardWindow::showTurn()
{
    view_->turnChanged();
    showTurnLine();
    refreshHover();
    emit positionChanged();
}

void BoardWindow::showNote(const QString& note)
{
    Note->setText(note);
    Note->setVisible(!note.isEmpty());
    Label1->setVisible(note.isEmpty());
    Label2->setVisible(note.isEmpty());
}

void BoardWindow::showPosition()
{
    opponent_->positionReplaced();
    view_->allChanged();
    showCounts();
    Form_Activate();
    showTurn();
}

void BoardWindow::showTurnLine()
{
    const bool secondSide = s.game.CurPlayer() == 2;
    Label2->setText(secondSide ? player2Name() : player1Name());
    if (setup_.turnPictures) {
        Image1->setVisible(secondSide);
        Image2->setVisible(!secondSide);
    }
}

bool BoardWindow::busy() const { return messages_.anyOpen(); }

void BoardWindow::whenFree(std::function<void()> work)
{
    messages_.whenNoneOpen(this, [this, work = std::move(work)] {
        if (standing())
            work();
    });
}

void BoardWindow::GameOver()
{
    if (!s.game.roundOver() || roundEndWaits_)
        return;
    if (messages_.anyOpen()) {
        roundEndWaits_ = true;
        whenFree([this] {
            roundEndWaits_ = false;
            GameOver();
        });
        return;
    }
    messages_.warn(this, tr("Раунд закончен!"), tr("Всем! Всем! Всем!"));
    setEnabled(false);
    emit roundEnded();
}

void BoardWindow::ResetBoard(ResetVariant variant)
{
    s.game.reset(variant, opponent_->loadTurn());
    opponent_->boardReset();
    showCounts();
    showTurnLine();
    // A new window already shows every edge free and every marker hidden.
    if (variant != ResetVariant::Load)
        view_->allChanged();
    view_->turnChanged();
    // A new game's rounds won are 0; a load's and a next round's show when the window is activated.
    if (variant == ResetVariant::NewGame)
        Form_Activate();
    if (variant == ResetVariant::NextRound)
        opponent_->nextRound();
    emit positionChanged();
}

void BoardWindow::leaveToMenu()
{
    emit menuRequested();
    close();
}

void BoardWindow::new1_Click()
{
    if (messages_.confirm(this, tr("Новая игра")))
        ResetBoard(ResetVariant::NewGame);
}

void BoardWindow::tomenu_Click() { close(); }

void BoardWindow::quit_Click()
{
    if (messages_.confirm(this, tr("Выход")))
        emit quitRequested();
}

void BoardWindow::whatgame_Click() { emit helpRequested(); }

void BoardWindow::about_Click()
{
    setEnabled(false);
    emit aboutRequested();
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    // Form_QueryUnload. A disabled board waits for its dialog and takes no request.
    if (!opponent_->leavesWithoutQuestion()) {
        if (!isEnabled() || !messages_.confirm(this, tr("Выход в меню"))) {
            event->ignore();
            return;
        }
        emit menuRequested();
    }
    event->accept();
    closing_ = true;
    opponent_->closing();
    emit closed();
}

void BoardWindow::changeEvent(QEvent* event)
{
    // A board disabled under a dialog takes no click: it shows no edge for one.
    if (event->type() == QEvent::EnabledChange)
        refreshHover();
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QMainWindow::changeEvent(event);
}

bool BoardWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
        emit activated();
    }
    return QMainWindow::event(event);
}

}  // namespace tromel
