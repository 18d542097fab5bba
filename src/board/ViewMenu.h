#pragma once
// The board window's menu "Вид": the board's scale ("Масштаб", and the keys
// Ctrl++, Ctrl+= and Ctrl+− through "Крупнее" and "Мельче"), the lattice's
// dots and the last turn's halo, each remembered, and the interface's
// language ("Язык": the system's, Русский or English). Only the scales at which
// the window fits its screen are offered; a window larger than the board at
// the chosen scale, as when maximised, shows the largest that fits it.

#include <functional>
#include <vector>

#include <QObject>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace tromel {

class BoardView;
class Settings;

class ViewMenu : public QObject {
    Q_OBJECT
public:
    ViewMenu(QMainWindow* window, BoardView* view, Settings& settings);

    QMenu* menu() const { return menu_; }

    // The scales at which the window fits its screen.
    std::vector<int> offeredScales() const;
    // The window sized for the board at a scale, kept on its screen; remembered.
    void chooseScale(int percent);
    // The next offered scale above or below the one shown.
    void zoom(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addScaleMenu();
    void addLanguageMenu();
    void setTexts();
    // Checks the scale shown and offers only those that fit.
    void showScales();
    // A switch of the board, remembered under its key; on unless the player turned it off.
    QAction* flag(const char* name, const QString& key, std::function<void(bool)> show);

    QMainWindow* window_;
    BoardView* view_;
    Settings& settings_;
    QMenu* menu_;
    QActionGroup* scales_ = nullptr;
    QMenu* scale_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* showDots_ = nullptr;
    QAction* showLastTurn_ = nullptr;
    QMenu* language_ = nullptr;
    QAction* systemLanguage_ = nullptr;
    bool sized_ = false;
};

}  // namespace tromel
