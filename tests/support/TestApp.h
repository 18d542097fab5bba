#pragma once
// What the GUI tests share: scripted answers to message boxes, a help seam
// that records, an App built on them, clicks at twip positions and the
// board's invariants.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "support/ShuffledRound.h"

class QWidget;

namespace tromel {
class App;
class BoardWindow;
struct Edge;
struct Module1;
}  // namespace tromel

namespace tromel::test {

struct AskedBox {
    QString text;
    QString title;
    MsgIcon icon;
    MsgButtons buttons;
};

// Answers Yes/No questions from a script; OK boxes need no answer.
class ScriptedMessageBox : public MessageBox {
public:

    std::deque<MsgAnswer> answers;
    std::vector<AskedBox> asked;
    // Runs while a box is "open", as a modal box would run the event loop.
    std::function<void(const AskedBox&)> whileOpen;
    // With it set, each box runs a real nested event loop, as a modal box's
    // exec() does, and whileOpen runs inside that loop: the box is answered
    // when whileOpen returns.
    bool nestedLoops = false;
    int unanswered = 0;  // questions asked with an empty script
    // Boxes whose window was disabled while they were open: a real box is
    // disabled with its window, and then takes no key and no click.
    int disabledUnder = 0;

    int count(const QString& text) const;

protected:
    MsgAnswer ask(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                  MsgButtons buttons) override;
};

class RecordingHelp : public Help {
public:
    bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory) override;

    bool starts = true;
    QStringList commands;  // "program arg..." as started
};

// Answers the file dialogs from a script: each takes the next path; with
// none left, the player cancels.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<QString> answers;
    QStringList captions;  // of the dialogs asked, in order
    QStringList folders;   // where each started: the open dialog's folder, the save dialog's suggestion's

    QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;

private:
    QString answer(const QString& caption);
};

struct TestApp {
    QTemporaryDir settingsDir;
    // Without a file, the settings live in a directory of the test's own. The
    // windows speak the language given, whatever the settings and the system
    // say; with none, the App's own choice of them stands.
    explicit TestApp(const QString& settingsFile = {}, const QString& language = QStringLiteral("ru"));
    ~TestApp();
    ScriptedMessageBox* messages;
    RecordingHelp* help;
    ScriptedFileDialogs* files;
    int programEnds = 0;
    std::unique_ptr<App> app;
};

// A press and release of a mouse button at a twip position of the board's client area.
void clickTwips(BoardWindow* board, int x, int y, Qt::MouseButton button = Qt::LeftButton);
// The middle of an edge.
void clickEdge(BoardWindow* board, const Edge& edge);
// The middle of the item Line1(k) or Line2(k).
void clickLine1(BoardWindow* board, int k);
void clickLine2(BoardWindow* board, int k);

QString text(const QWidget* window, const char* labelName);

// Plays one round between two linked programs by clicks on whichever holds
// the turn, the edges in shuffledEdges(seed) order; after each click waits
// until the other has applied it and checks both turn labels and both
// boards' invariants. remoteName is what each shows for the other side.
void playLinkedRound(App& a, App& b, const QString& remoteName, unsigned seed);

// What a board shows, in one line: every edge, every box's owner, the counts and the turn.
QString stateOf(const Module1& s, const BoardWindow* board);
// Two linked programs: the same edges drawn, each owned box the other's side's.
void compareMirrored(const Module1& a, const Module1& b);

// Checks every invariant of the game and the box figures; returns an empty
// string when all hold, or what broke.
QString brokenInvariant(const Module1& s, const BoardWindow* board);

}  // namespace tromel::test
