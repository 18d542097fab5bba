#include "app/App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

#include "app/Avtor.h"
#include "app/HelpWindow.h"
#include "app/InvitationRefusal.h"
#include "app/LinkModule.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/MainT.h"
#include "board/PlayerNames.h"
#include "computer/MainC.h"
#include "link/Link.h"
#include "meeting/Invitation.h"
#include "modem/MainM.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/Language.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/Settings.h"
#include "platform/SharedPaletteStyle.h"
#include "record/RecordMenu.h"
#include "record/SavedGameFile.h"
#include "remote/LinkWindow.h"
#include "remote/MainI.h"
#include "results/Score.h"
#include "review/ReviewMenu.h"
#include "review/ReviewRounds.h"
#include "review/ReviewWindow.h"

namespace tromel {

namespace {
// Which saved game was opened or refused: for whoever starts the program to see, off by default.
Q_LOGGING_CATEGORY(savedGames, "tromel.savedgames", QtWarningMsg)

// Keeps a dialog above its board without making it a child, which the
// board's disabling would reach.
void keepAbove(QWidget* dialog, QWidget* owner)
{
    if (!owner)
        return;
    dialog->winId();
    owner->winId();
    dialog->windowHandle()->setTransientParent(owner->windowHandle());
    // A board that goes while its dialog is up (its link ended) takes the dialog along.
    QObject::connect(owner, &QObject::destroyed, dialog, &QObject::deleteLater);
}
}  // namespace

App::App(std::unique_ptr<MessageBox> messages, std::unique_ptr<Help> help, std::function<void()> endProgram,
         std::unique_ptr<Settings> settings, std::unique_ptr<FileDialogs> files, std::unique_ptr<LinkWindows> links)
    : messages_(std::move(messages)),
      help_(std::move(help)),
      settings_(settings ? std::move(settings) : std::make_unique<Settings>()),
      files_(files ? std::move(files) : std::make_unique<FileDialogs>()),
      links_(links ? std::move(links) : std::make_unique<LinkModule>()),
      endProgram_(std::move(endProgram))
{
    // The language the settings choose, or the system's, before any window.
    language::use(language::resolved(language::chosen(*settings_)));
    look::shareButtonPalettes();
    // Every window's icon is the application's, set once the event loop runs:
    // the first window is mapped without waiting for its picture.
    QTimer::singleShot(0, this, [] {
        const QIcon icon = look::appIcon();
        if (QGuiApplication::windowIcon().cacheKey() != icon.cacheKey())
            QGuiApplication::setWindowIcon(icon);
    });
}

App::~App()
{
    for (QWidget* w : windows())
        delete w;
}

std::array<QWidget*, 8> App::windows() const
{
    return {score_, avtor_, helpWindow_, review_, board_, tcp_, modem_, menu_};
}

Mode1* App::menu() const { return menu_; }
BoardWindow* App::board() const { return board_; }
Score* App::score() const { return score_; }
Avtor* App::avtor() const { return avtor_; }
HelpWindow* App::helpWindow() const { return helpWindow_; }
LinkWindow* App::tcp() const { return tcp_; }
LinkWindow* App::modem() const { return modem_; }

void App::showMenu()
{
    delete menu_;
    menu_ = new Mode1;
    connect(menu_, &Mode1::chosen, this, [this](Mode mode) {
        if (openMode(mode))
            closeMenu();
    });
    connect(menu_, &Mode1::closedByUser, this, &App::endProgram);
    menu_->show();
    look::centre(menu_);
}

void App::closeMenu()
{
    if (!menu_)
        return;
    // Hidden, not closed: closing the menu by its close box ends the program.
    menu_->hide();
    menu_->deleteLater();
    menu_ = nullptr;
}

bool App::openMode(Mode mode)
{
    if (mode == Mode::None)
        return false;
    // The mode is set before the window exists: everything it opens reads it.
    const Mode before = state_.GameMode;
    state_.GameMode = mode;
    const BoardParts parts{state_, *messages_, *settings_, *files_};
    bool opened = true;
    switch (mode) {
    case Mode::TwoPlayers:
        showBoard(withRecord(newMainT(parts), parts, TakeBackRule::OneEdge));
        break;
    case Mode::Computer:
        showBoard(withRecord(newMainC(parts, random_), parts, TakeBackRule::PlayersEdge));
        break;
    case Mode::Network:
        opened = openLinkWindow(
            tcp_, [this] { return links_->newTcp(state_, *messages_, *settings_); },
            [parts](Link* link) { return newMainI(parts, link); });
        break;
    case Mode::Modem:
        opened = openLinkWindow(
            modem_, [this] { return links_->newModem(state_, *messages_, *settings_); },
            [parts](Link* link) { return newMainM(parts, link); });
        break;
    case Mode::None:
        break;
    }
    if (!opened) {
        state_.GameMode = before;
        messages_->error(menu_, links_->unavailable());
    }
    return opened;
}

BoardWindow* App::withRecord(BoardWindow* board, const BoardParts& parts, TakeBackRule rule)
{
    record_ = new RecordMenu(*board, parts, rule);
    connect(record_, &RecordMenu::openRequested, this, [this, board](const QString& path) { openSavedGame(path, board); });
    auto* review = new ReviewMenu(*board, parts.state.game);
    connect(review, &ReviewMenu::reviewRequested, this, &App::showReview);
    return board;
}

bool App::openLinkWindow(QPointer<LinkWindow>& window, const std::function<LinkWindow*()>& newWindow,
                         const std::function<BoardWindow*(Link*)>& newBoard)
{
    delete window;
    window = newWindow();
    if (!window)
        return false;
    connect(window, &LinkWindow::linkStands, this, [this, newBoard](Link* link) { showBoard(newBoard(link)); });
    connect(window, &LinkWindow::menuRequested, this, &App::showMenu);
    window->show();
    look::centre(window);
    return true;
}

void App::showBoard(BoardWindow* board)
{
    delete board_;
    board_ = board;
    connect(board, &BoardWindow::menuRequested, this, &App::showMenu);
    connect(board, &BoardWindow::roundEnded, this, &App::showScore);
    connect(board, &BoardWindow::aboutRequested, this, &App::showAbout);
    connect(board, &BoardWindow::helpRequested, this, &App::showHelp);
    connect(board, &BoardWindow::quitRequested, this, &App::endProgram);
    connect(board, &BoardWindow::closed, this, &App::closeLinkWindows);
    // A dialog over the board that the window manager let the player minimise comes back with it.
    connect(board, &BoardWindow::activated, this, [this] {
        for (QWidget* dialog : std::initializer_list<QWidget*>{score_, avtor_}) {
            if (dialog && dialog->isMinimized()) {
                dialog->showNormal();
                dialog->raise();
                dialog->activateWindow();
            }
        }
    });
    board_->Form_Load();
    board_->show();
    look::centre(board_);
    board_->activateWindow();
    board_->Form_Activate();
}

BoardWindow* App::boardOfMode() const
{
    // One board at a time: once it has closed, the mode chosen next has none yet.
    return board_ && board_->standing() ? board_.data() : nullptr;
}

void App::showScore()
{
    delete score_;
    score_ = new Score(state_.game, board_ ? board_->player2Source() : "");
    connect(score_, &Score::nextRound, this, &App::nextRound);
    if (state_.GameMode == Mode::TwoPlayers || state_.GameMode == Mode::Computer) {
        score_->offerReview();
        score_->showAids();
        connect(score_, &Score::reviewRequested, this,
                [this, rounds = roundsToReview(state_.game)] { showReview(rounds); });
    }
    keepAbove(score_, board_);
    score_->show();
    look::centre(score_);
}

void App::nextRound()
{
    if (BoardWindow* b = boardOfMode())
        b->ResetBoard(ResetVariant::NextRound);
    reenableBoard();
}

void App::showReview(const std::vector<RoundToReview>& rounds)
{
    delete review_;
    review_ = new ReviewWindow(rounds, {kPlayer1, board_ ? board_->player2Source() : ""});
    review_->setAttribute(Qt::WA_DeleteOnClose);
    review_->show();
    look::centre(review_);
}

ReviewWindow* App::review() const { return review_; }

void App::showAbout()
{
    delete avtor_;
    avtor_ = new Avtor;
    connect(avtor_, &Avtor::dismissed, this, [this] {
        // A round that ended meanwhile keeps its board for the results' OK.
        if (!score_)
            reenableBoard();
    });
    keepAbove(avtor_, board_);
    avtor_->show();
    look::centre(avtor_, board_);
}

void App::reenableBoard()
{
    BoardWindow* b = boardOfMode();
    if (!b)
        return;
    b->setEnabled(true);
    b->raise();
    b->activateWindow();
    b->Form_Activate();
}

void App::showHelp()
{
    // The viewer is started only where the help file is there to be shown.
    const QString file = QStringLiteral("tromel.hlp");
    for (const QString& dir : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        if (QFileInfo::exists(QDir(dir).filePath(file)) && help_->start(QStringLiteral("winhelp"), {file}, dir))
            return;
    }
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(board_);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void App::closeLinkWindows()
{
    for (LinkWindow* w : std::initializer_list<LinkWindow*>{tcp_, modem_})
        if (w)
            w->closeWindow();
}

bool App::openSavedGame(const QByteArray& nativePath, QWidget* parent)
{
    const SavedGameFile file = readSavedGameFile(nativePath);
    if (!file.error.isEmpty()) {
        qCInfo(savedGames).noquote() << "refused:" << file.error;
        messages_->error(parent, file.error);
        return false;
    }
    // The board that asked is replaced once its handler has returned.
    QTimer::singleShot(0, this, [this, read = file.read, name = displayName(nativePath)] {
        openMode(read.history.mode);
        closeMenu();
        if (boardOfMode() && record_) {
            record_->take(read);
            qCInfo(savedGames).noquote() << "opened:" << name;
        }
    });
    return true;
}

bool App::openSavedGame(const QString& path, QWidget* parent) { return openSavedGame(QFile::encodeName(path), parent); }

void App::openInvitation(const QString& link)
{
    // Never inside the handler that brought it (a door's socket): at the next pass, once no box is open.
    QTimer::singleShot(0, this, [this, link] { messages_->whenNoneOpen(this, [this, link] { followInvitation(link); }); });
}

void App::followInvitation(const QString& link)
{
    const QString refusal = invitationRefusal(link);
    if (!refusal.isEmpty()) {
        messages_->error(frontWindow(), refusal);
        return;
    }
    const Invitation invitation = *Invitation::parse(link.toStdString());
    if (BoardWindow* b = boardOfMode()) {
        const QString question =
            tr("Войти во встречу %1 по приглашению? Игра на этом поле закончится.")
                .arg(QString::fromStdString(invitation.code.shown()));
        if (messages_->show(b, question, tr("Приглашение"), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return;
        // Ended as a board replaced is, without its own question; a remote one's link ends with it.
        delete board_;
    }
    closeLinkWindows();
    if (!openMode(Mode::Network))
        return;
    closeMenu();
    tcp_->takeInvitation(invitation);
}

QWidget* App::frontWindow() const
{
    for (QWidget* w : std::initializer_list<QWidget*>{boardOfMode(), tcp_, modem_, menu_})
        if (w && w->isVisible())
            return w;
    return nullptr;
}

void App::openDoor()
{
    // The door takes the link windows' module, which the first window does not wait for: it is
    // loaded a moment after the window is mapped and painted.
    constexpr int kAfterFirstWindowMs = 100;
    QTimer::singleShot(kAfterFirstWindowMs, this,
                       [this] { links_->openDoor(this, [this](const QString& link) { openInvitation(link); }); });
}

bool App::handToRunning(const QString& link) { return links_->handToRunning(link); }

void App::endProgram()
{
    for (QWidget* w : windows()) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    endProgram_();
}

}  // namespace tromel
