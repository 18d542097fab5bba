#include "platform/MessageBox.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>

namespace tromel {

namespace {
// The widest a box's text runs, as a message box of its own would wrap it.
constexpr int kWidestText = 500;
// Marks a letter carries, at most. Shaping a cluster costs far more per mark
// than the letters around it, and no script stacks more than a few.
constexpr int kMostMarks = 16;
const QString kEllipsis = QStringLiteral("…");

// The height of the window system's frame around a box, generously.
int frameAllowance(const QWidget& box) { return 2 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 16; }

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The text with at most kMostMarks marks in a row, so that a peer's text
// cannot keep the window busy shaping one cluster; what was dropped shows as
// "…" at the end.
QString boundMarks(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    int marks = 0;
    bool dropped = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!isMark(c))
            marks = 0;
        if (!isMark(c) || ++marks <= kMostMarks)
            kept.append(text.constData() + i, length);
        else
            dropped = true;
        i += length;
    }
    if (dropped)
        kept += kEllipsis;
    return kept;
}

struct Line {
    QString text;
    qreal height;
};

// The lines of a text wrapped at `width`: at spaces where it can, anywhere in
// a word too long for a line; each as tall as the fonts that draw it make it,
// a fallback font's (CJK, emoji) often taller than the box's own. Lines past
// `tallest` are not laid out: the first of them stands for all of them.
std::vector<Line> wrapped(const QString& text, const QFont& font, int width, int tallest)
{
    std::vector<Line> lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal used = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty paragraph, too, gets one line: an empty one. The last line
        // made is laid out before leaving, or it would take the rest.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()), line.height()});
            if ((used += line.height()) > tallest)
                break;
        }
        layout.endLayout();
        if (used > tallest)
            break;
    }
    return lines;
}

// Wraps the box's text to a width that fits the screen, and where its lines
// would make the box taller than the screen, keeps the lines that fit and
// ends them with "…". A text of words keeps thousands of characters so; many
// short texts joined keep fewer, one to a line, but the box's OK stays on
// the screen. The box is measured as it stands before it has a text: what it
// adds around the text, icon and buttons included.
void fitScreen(QMessageBox& box, const QString& text)
{
    const QFont font = box.font();
    const QFontMetrics metrics(font);
    const QRect screen = box.screen()->availableGeometry();
    const int tallest = screen.height() - frameAllowance(box);
    const QSize around = box.sizeHint();
    const int width = std::max(metrics.averageCharWidth() * 10, std::min(screen.width() / 2, kWidestText) - around.width());

    const std::vector<Line> lines = wrapped(text, font, width, tallest);
    const auto show = [&](std::size_t count) {
        QStringList shown;
        for (std::size_t i = 0; i < count; ++i)
            shown << lines[i].text;
        if (count < lines.size())
            shown.last() += kEllipsis;
        box.setText(shown.join(QLatin1Char('\n')));
    };
    // The lines' own heights tell where to cut; the box, which lays them out
    // as it paints them, has the last word: the lines that still fit beside
    // what the guess left (the icon's height, where the text stands beside
    // it) are added once, then lines are dropped until the box fits.
    const auto fitting = [&](std::size_t from, qreal room) {
        for (qreal used = 0; from < lines.size() && used + lines[from].height <= room; ++from)
            used += lines[from].height;
        return from;
    };
    std::size_t count = std::max<std::size_t>(1, fitting(0, tallest - around.height()));
    show(count);
    if (const std::size_t more = fitting(count, tallest - box.sizeHint().height()); more > count)
        show(count = more);
    for (int over = box.sizeHint().height() - tallest; over > 0 && count > 1;
         over = box.sizeHint().height() - tallest) {
        for (qreal dropped = 0; dropped < over && count > 1; --count)
            dropped += std::max<qreal>(1, lines[count - 1].height);
        show(count);
    }
}

// The window system draws the title in a font of its own, often bold, between
// the window's icon and its frame buttons; a spacer as wide as that keeps the
// box from shrinking below it when it fixes its size on showing. The titles
// are the program's own, and short.
void fitTitle(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int frameButton = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int width = QFontMetrics(font).horizontalAdvance(title) + 4 * frameButton;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A box's buttons get their icons anew from the style, and a button painted
// puts its icon's pixmap in the application's pixmap cache under a key of
// that icon's own: where buttons show icons (under X), every box would leave
// about 2 KiB there until the cache is full, and keys that grow on past it.
// One icon per kind of button and style, for the application's life, is
// painted from one cache entry.
void shareIcons(QMessageBox& box)
{
    static std::map<std::pair<const QStyle*, int>, QIcon> shared;
    for (QAbstractButton* button : box.buttons()) {
        if (button->icon().isNull())
            continue;
        const QStyle* style = button->style();
        if (shared.empty())
            // Kept no longer than the application, whose pixmaps they hold.
            qAddPostRoutine([] { shared.clear(); });
        const auto [kind, added] = shared.try_emplace({style, box.standardButton(button)}, button->icon());
        if (added)
            QObject::connect(style, &QObject::destroyed, [style] {
                for (auto it = shared.begin(); it != shared.end();)
                    it = it->first.first == style ? shared.erase(it) : std::next(it);
            });
        else
            button->setIcon(kind->second);
    }
}
}  // namespace

MsgAnswer MessageBox::show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons)
{
    ++open_;
    const MsgAnswer answer = ask(parent, text, title, icon, buttons);
    if (--open_ == 0) {
        for (auto& waiting : std::exchange(waiting_, {})) {
            QObject* context = waiting.first;
            if (!context)
                continue;
            // Another box may open before this turn comes; the work then waits for that one too.
            QMetaObject::invokeMethod(
                context, [this, context, work = std::move(waiting.second)] { whenNoneOpen(context, work); },
                Qt::QueuedConnection);
        }
    }
    return answer;
}

void MessageBox::whenNoneOpen(QObject* context, std::function<void()> work)
{
    if (open_ == 0)
        work();
    else
        waiting_.emplace_back(context, std::move(work));
}

bool MessageBox::confirm(QWidget* parent, const QString& title)
{
    return show(parent, QCoreApplication::translate("MessageBox", "Вы уверены?"), title, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

void MessageBox::warn(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}

void MessageBox::error(QWidget* parent, const QString& description)
{
    show(parent, description, QCoreApplication::translate("MessageBox", "Error"), MsgIcon::Critical, MsgButtons::Ok);
}

std::unique_ptr<QMessageBox> QtMessageBox::build(QWidget* parent, const QString& text, const QString& title,
                                                 MsgIcon icon, MsgButtons buttons)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Critical};
    auto box = std::make_unique<QMessageBox>(icons[static_cast<int>(icon)], title, QString(),
                                             buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                          : QMessageBox::Ok,
                                             parent);
    box->setTextFormat(Qt::PlainText);
    fitScreen(*box, boundMarks(text));
    fitTitle(*box, title);
    shareIcons(*box);
    return box;
}

MsgAnswer QtMessageBox::ask(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                            MsgButtons buttons)
{
    auto box = build(parent, text, title, icon, buttons);
    // The box is the parent's child: a parent deleted while the box is open
    // (a window closed from inside the nested loop) deletes it too, and the
    // answer is then that of a dismissed box.
    const QPointer<QMessageBox> open(box.get());
    const int answer = box->exec();
    if (!open) {
        box.release();
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    switch (answer) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}

}  // namespace tromel
