// A bare Qt window, what the game's start-up is measured against: a
// QApplication showing one empty QWidget (scripts/startup).

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
