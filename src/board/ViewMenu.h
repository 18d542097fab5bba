#pragma once
// The board window's menu "Вид": the board's scale ("Масштаб", and the keys
// Ctrl++, Ctrl+= and Ctrl+− through "Крупнее" and "Мельче"), the lattice's
// dots, the last turn's halo and the contrast colours, each remembered, and
// the interface's language ("Язык": the system's, Русский or English). Only
// the scales at which the window fits its screen are offered; a window larger
// than the board at the chosen scale, as when maximised, shows the largest
// that fits it. Until a scale is chosen, the board opens at the largest that
// leaves the screen room (firstStartScale).

#include <functional>
#include <vector>

#include <QObject>
#include <QSize>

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
    // What the window adds to the board's client area.
    QSize windowExtra() const;
    // The scale of a window that has none remembered.
    int firstStartScale() const;
    void showContrast(bool on);
    // A switch of the board, remembered under its key; as the fallback unless the player chose.
    QAction* flag(const char* name, const QString& key, std::function<void(bool)> show, bool fallback = true);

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
    QAction* contrast_ = nullptr;
    QMenu* language_ = nullptr;
    QAction* systemLanguage_ = nullptr;
    bool sized_ = false;
};

}  // namespace tromel
