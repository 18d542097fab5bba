#include "computer/MainC.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "app/App.h"
#include "board/BoardView.h"
#include "platform/Look.h"
#include "platform/Random.h"

namespace tromel {

namespace {
QLabel* picture(QWidget* parent, const char* name, const QString& resource, int left, int top)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setAttribute(Qt::WA_NoMousePropagation);
    look::placeTwips(image, left, top, 480, 480);
    look::setPicture(image, resource);
    return image;
}
}  // namespace

MainC::MainC(App& app) : BoardWindow(app, Mode::Computer, QStringLiteral("Игра против компьютера"))
{
    setObjectName(QStringLiteral("MainC"));
    look::placeTwips(Frame2, 4920, 2520, 1215, 1815);
    Image1 = picture(view_, "Image1", QStringLiteral(":/hand.png"), 5160, 4440);
    Image1->hide();
    Image2 = picture(view_, "Image2", QStringLiteral(":/walker.png"), 5400, 4440);
    Mozgi = new QTimer(this);
    Mozgi->setObjectName(QStringLiteral("Mozgi"));
    Mozgi->setInterval(1);
    connect(Mozgi, &QTimer::timeout, this, &MainC::Mozgi_Timer);
    Mozgi->start();
}

QString MainC::player2Name() const { return QStringLiteral("Комп"); }

void MainC::Form_Load()
{
    app_.random().randomize();
    BoardWindow::Form_Load();
    s.CompTurn = kFalse;
}

void MainC::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double X, double Y)
{
    if (s.CurPlayer != 1)
        return;
    drawEdgeAt(X, Y);
    Marker();
    showTurn();
    if (s.CurPlayer == 2) {
        s.CompTurn = kTrue;
        showComputerTurn(true);
        Mozgi->start();
    }
    GameOver();
}

void MainC::Mozgi_Timer()
{
    if (turnRunning_)
        return;
    turnRunning_ = true;
    MozgiTake();
    MozgiPass();
    s.CurPlayer = 1;
    Marker();
    GameOver();
    showComputerTurn(false);
    Mozgi->stop();
    s.CurPlayer = 1;
    showTurn();
    turnRunning_ = false;
}

void MainC::MozgiTake()
{
    if (s.CompTurn != kTrue)
        return;
    for (const Edge& edge : tromel::MozgiTake(s.VLine, s.HLine))
        drawComputerEdge(edge);
}

void MainC::MozgiPass()
{
    if (s.CompTurn != kTrue)
        return;
    // One draw per turn, also when no edge is left.
    const double u = app_.random().next();
    if (const std::optional<Edge> chosen = tromel::MozgiPass(s.VLine, s.HLine, u))
        drawComputerEdge(*chosen);
}

void MainC::drawComputerEdge(const Edge& edge)
{
    view_->setEdgeColour(edge.kind, edgeIndex(edge.kind, edge.cell), look::kGreen);
}

void MainC::showComputerTurn(bool computer)
{
    Image1->setVisible(computer);
    Image2->setVisible(!computer);
}

}  // namespace tromel
