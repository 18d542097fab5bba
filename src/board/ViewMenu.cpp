#include "board/ViewMenu.h"

#include <algorithm>

#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "board/BoardLook.h"
#include "board/BoardView.h"
#include "board/KeyedName.h"
#include "platform/Language.h"
#include "platform/Retranslated.h"
#include "platform/Settings.h"

namespace tromel {

namespace {
const QString kScaleKey = QStringLiteral("board/scale");

QAction* scaleAction(const QActionGroup* group, int percent)
{
    for (QAction* a : group->actions())
        if (a->data().toInt() == percent)
            return a;
    return nullptr;
}
}  // namespace

ViewMenu::ViewMenu(QMainWindow* window, BoardView* view, Settings& settings)
    : QObject(window), window_(window), view_(view), settings_(settings)
{
    menu_ = new QMenu(window);
    menu_->setObjectName(QStringLiteral("view"));
    addScaleMenu();
    showDots_ = flag("showDots", QStringLiteral("board/showDots"), [view](bool on) { view->setShowDots(on); });
    showLastTurn_ =
        flag("showLastTurn", QStringLiteral("board/showLastTurn"), [view](bool on) { view->setShowLastTurn(on); });
    // Off unless chosen: the board keeps its colours.
    contrast_ = flag("contrast", QStringLiteral("board/contrast"), [this](bool on) { showContrast(on); }, false);
    addLanguageMenu();
    keepTranslated(window, this, [this] { setTexts(); });

    // The window first opens at the remembered scale, or the largest below it that fits.
    const int remembered =
        settings_.number(kScaleKey, firstStartScale(), BoardView::scales().front(), BoardView::scales().back());
    const std::vector<int> offered = offeredScales();
    int start = offered.front();
    for (int percent : offered)
        if (percent <= remembered)
            start = percent;
    view_->setPreferredScale(start);
    connect(view_, &BoardView::scaleShown, this, &ViewMenu::showScales);
    showScales();
    window_->installEventFilter(this);
}

bool ViewMenu::eventFilter(QObject*, QEvent* event)
{
    // A new window is sized to at most two thirds of the screen: it is given its size here.
    if (event->type() == QEvent::Show && !sized_) {
        sized_ = true;
        window_->resize(window_->size() - view_->size() + view_->sizeHint());
    }
    return false;
}

void ViewMenu::addScaleMenu()
{
    scale_ = menu_->addMenu(QString());
    scale_->setObjectName(QStringLiteral("scale"));
    scales_ = new QActionGroup(scale_);
    for (int percent : BoardView::scales()) {
        QAction* a = scale_->addAction(QString());
        a->setObjectName(QStringLiteral("scale%1").arg(percent));
        a->setData(percent);
        a->setCheckable(true);
        scales_->addAction(a);
        connect(a, &QAction::triggered, this, [this, percent] { chooseScale(percent); });
    }
    scale_->addSeparator();
    zoomIn_ = scale_->addAction(QString(), this, [this] { zoom(+1); });
    zoomIn_->setObjectName(QStringLiteral("zoomIn"));
    // Ctrl+= for keyboards where + needs Shift.
    zoomIn_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_ = scale_->addAction(QString(), this, [this] { zoom(-1); });
    zoomOut_->setObjectName(QStringLiteral("zoomOut"));
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // The screen, or the window's frame, may have changed since.
    connect(scale_, &QMenu::aboutToShow, this, &ViewMenu::showScales);
}

void ViewMenu::addLanguageMenu()
{
    language_ = menu_->addMenu(QString());
    language_->setObjectName(QStringLiteral("language"));
    auto* group = new QActionGroup(language_);
    const QString chosen = language::chosen(settings_);
    // Each language is named in itself, the system's choice in the language in use.
    const std::pair<const char*, QString> choices[] = {
        {"languageSystem", QString()}, {"languageRu", language::kRussian}, {"languageEn", language::kEnglish}};
    for (const auto& [name, choice] : choices) {
        QAction* a = language_->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(choice == chosen);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, choice = choice] {
            language::choose(settings_, choice);
            language::use(language::resolved(choice));
        });
    }
    systemLanguage_ = group->actions().front();
    // Each language by its own name, whatever the interface's: not translated.
    group->actions()[1]->setText(QStringLiteral("&Русский"));
    group->actions()[2]->setText(QStringLiteral("&English"));
}

void ViewMenu::setTexts()
{
    menu_->setTitle(tr("&Вид"));
    scale_->setTitle(tr("&Масштаб"));
    // One digit of each marks it, no two alike.
    const std::pair<int, const char*> scaleTexts[] = {{100, QT_TR_NOOP("&100 %")}, {150, QT_TR_NOOP("1&50 %")},
                                                      {200, QT_TR_NOOP("&200 %")}, {250, QT_TR_NOOP("25&0 %")},
                                                      {300, QT_TR_NOOP("&300 %")}};
    for (const auto& [percent, text] : scaleTexts)
        if (QAction* a = scaleAction(scales_, percent))
            a->setText(tr(text));
    zoomIn_->setText(tr("&Крупнее"));
    zoomOut_->setText(tr("&Мельче"));
    //: The lattice's dots at the corners of the boxes, not the boxes counted in "Точки:".
    showDots_->setText(tr("Показывать &узлы сетки"));
    showLastTurn_->setText(tr("Показывать &последний ход"));
    contrast_->setText(tr("&Контрастные цвета"));
    language_->setTitle(tr("&Язык"));
    systemLanguage_->setText(tr("&Как в системе"));
}

QAction* ViewMenu::flag(const char* name, const QString& key, std::function<void(bool)> show, bool fallback)
{
    QAction* a = menu_->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    // Connected after the remembered state is set: only the player's choice is written.
    a->setChecked(settings_.flag(key, fallback));
    show(a->isChecked());
    connect(a, &QAction::toggled, this, [this, key, show](bool on) {
        settings_.setFlag(key, on);
        show(on);
    });
    return a;
}

void ViewMenu::showContrast(bool on)
{
    view_->setContrast(on);
    // The score frames' keys show the owners as the boxes do.
    for (KeyedName* key : window_->findChildren<KeyedName*>())
        key->setByShape(boardlook::colours(on).ownersByShape);
}

QSize ViewMenu::windowExtra() const
{
    // Its menu bar and, once shown, its frame.
    return window_->isVisible() ? window_->frameGeometry().size() - view_->size()
                                : QSize(0, window_->menuBar()->sizeHint().height());
}

int ViewMenu::firstStartScale() const
{
    // The largest scale at which the window, its menu bar with the board, is at
    // most two thirds of the screen's free height, and never below the
    // smallest. The frame is not counted: the window manager adds it once the
    // window is shown. With a menu bar of 18 pixels: 150 % on 1280 × 1024
    // (506 + 18 of 682), 200 % on 1920 × 1080 (674 + 18 of 720), 100 % on
    // 1024 × 768 (150 % would be 506 + 18 of 512).
    const QScreen* screen = window_->screen();
    const int room = screen ? screen->availableGeometry().height() * 2 / 3 : 0;
    int first = BoardView::scales().front();
    for (int percent : offeredScales())
        if (view_->sizeAt(percent).height() + windowExtra().height() <= room)
            first = percent;
    return first;
}

std::vector<int> ViewMenu::offeredScales() const
{
    const QScreen* screen = window_->screen();
    const QSize extra = windowExtra();
    std::vector<int> offered;
    for (int percent : BoardView::scales()) {
        const QSize needed = view_->sizeAt(percent) + extra;
        const bool fits = !screen || (needed.width() <= screen->availableGeometry().width() &&
                                      needed.height() <= screen->availableGeometry().height());
        // The smallest scale is always offered: the window is never smaller.
        if (fits || offered.empty())
            offered.push_back(percent);
    }
    return offered;
}

void ViewMenu::chooseScale(int percent)
{
    const std::vector<int> offered = offeredScales();
    if (std::find(offered.begin(), offered.end(), percent) == offered.end()) {
        showScales();
        return;
    }
    settings_.setNumber(kScaleKey, percent);
    view_->setPreferredScale(percent);
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window_->showNormal();
    const QPoint centre = window_->frameGeometry().center();
    const QSize extra = window_->frameGeometry().size() - view_->size();
    window_->resize(window_->size() - view_->size() + view_->sizeAt(percent));
    // Grown about its middle, and kept on its screen.
    if (const QScreen* screen = window_->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = view_->sizeAt(percent) + extra;
        const int left = std::max(area.left(), std::min(centre.x() - frame.width() / 2, area.right() + 1 - frame.width()));
        const int top = std::max(area.top(), std::min(centre.y() - frame.height() / 2, area.bottom() + 1 - frame.height()));
        window_->move(left, top);
    }
    showScales();
}

void ViewMenu::zoom(int direction)
{
    const std::vector<int> offered = offeredScales();
    const int shown = view_->scale();
    if (direction > 0) {
        const auto next = std::upper_bound(offered.begin(), offered.end(), shown);
        if (next != offered.end())
            chooseScale(*next);
    } else {
        const auto next = std::lower_bound(offered.begin(), offered.end(), shown);
        if (next != offered.begin())
            chooseScale(*(next - 1));
    }
}

void ViewMenu::showScales()
{
    const std::vector<int> offered = offeredScales();
    for (QAction* a : scales_->actions())
        a->setVisible(std::find(offered.begin(), offered.end(), a->data().toInt()) != offered.end());
    if (QAction* shown = scaleAction(scales_, view_->scale()))
        shown->setChecked(true);
}

}  // namespace tromel
