#include "platform/Look.h"

#include <cstdint>
#include <cstring>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>

#include "platform/Twips.h"

namespace tromel::look {

namespace {
#ifdef Q_OS_WIN
// Windows has the faces the windows name, or the old bitmap face's TrueType successor.
const QStringList kMsSansSerif{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")};
const QStringList kArial{QStringLiteral("Arial")};
#else
// Elsewhere Liberation Sans (fonts-liberation2), of Arial's widths, stands in
// for both and keeps every caption inside its control. Naming the installed
// face itself spares each font the search through fontconfig's fallbacks that
// a missing name, or a list of substitutes, costs.
const QStringList kMsSansSerif{QStringLiteral("Liberation Sans")};
const QStringList kArial = kMsSansSerif;
#endif

QFont face(const QStringList& families, double points)
{
    QFont f(families.first());
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

// The program's pictures are kept in the resources as their pixels, each
// beside the name of the PNG it was made from (tools/picturepixels): reading
// one decodes no PNG (the resource compiler's packing aside), and asks none of
// Qt's image format plugins, each of which an image reader opens to learn
// what it reads.
struct Pixels {
    QByteArray bytes;
    QSize size;
};
constexpr int kPixelsHeader = 12;  // "TRPX", the width, the height

Pixels pixelsOf(const QString& png)
{
    Pixels p{QResource(png + QStringLiteral(".pixels")).uncompressedData(), {}};
    uint32_t size[2] = {0, 0};
    if (p.bytes.size() >= kPixelsHeader && p.bytes.startsWith("TRPX"))
        std::memcpy(size, p.bytes.constData() + 4, sizeof size);
    if (p.bytes.size() == kPixelsHeader + 4 * qsizetype(size[0]) * size[1])
        p.size = QSize(int(size[0]), int(size[1]));
    return p;
}

QImage picture(const QString& png)
{
    const Pixels p = pixelsOf(png);
    if (p.size.isEmpty())
        return {};
    // A copy of its own: the resource's bytes need not be aligned as an image's rows are.
    return QImage(reinterpret_cast<const uchar*>(p.bytes.constData()) + kPixelsHeader, p.size.width(), p.size.height(),
                  4 * p.size.width(), QImage::Format_RGB32)
        .copy();
}

// The window system takes icons as ARGB32. An opaque picture's pixels are
// that already; saying so spares converting them each time a window is made.
QPixmap iconPixmap(QImage image)
{
    if (image.format() == QImage::Format_RGB32)
        image.reinterpretAsFormat(QImage::Format_ARGB32);
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}
}  // namespace

QFont msSansSerif(double points, bool bold, bool italic)
{
    QFont f = face(kMsSansSerif, points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont arial(double points) { return face(kArial, points); }

QFont windowFont() { return msSansSerif(8.25); }

QIcon appIcon()
{
    // Made once for every window: the large picture is a quarter of a megabyte.
    static QIcon icon;
    if (icon.isNull()) {
        icon.addPixmap(iconPixmap(picture(QStringLiteral(":/icon.png"))));
        icon.addPixmap(iconPixmap(picture(QStringLiteral(":/icon-256.png"))));
        // Its pixmaps go before the application does.
        qAddPostRoutine([] { icon = QIcon(); });
    }
    return icon;
}

void paintBlack(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kBlack);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    const QRect r = Twips::rect(left, top, width, height);
    w->move(r.topLeft());
    w->setFixedSize(r.size());
}

namespace {
// Enter presses the button that has the focus, as Space does. No button is
// a window's default, so Enter elsewhere presses none.
class FocusButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};
}  // namespace

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* b = placed(new FocusButton(caption, parent), name, left, top, width, height);
    b->setAutoDefault(false);
    return b;
}

void setPicture(QLabel* label, const QString& path)
{
    const qreal ratio = label->devicePixelRatioF();
    const QSize size = label->size() * ratio;
    QString source = path;
    const QSize coarse = pixelsOf(path).size;
    if (size.width() > coarse.width() || size.height() > coarse.height()) {
        const QString fine = QString(path).insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        if (!pixelsOf(fine).size.isEmpty())
            source = fine;
    }
    QPixmap shown = QPixmap::fromImage(picture(source));
    if (shown.size() != size)
        shown = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    label->setPixmap(shown);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
              const QColor& colour, Qt::Alignment align, const QColor& background)
{
    return setUpLabel(new QLabel(parent), name, text, left, top, width, height, colour, align, background);
}

QLabel* setUpLabel(QLabel* l, const char* name, const QString& text, int left, int top, int width, int height,
                   const QColor& colour, Qt::Alignment align, const QColor& background)
{
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(align);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
    // A label takes its own clicks; they never reach the window under it.
    l->setAttribute(Qt::WA_NoMousePropagation);
    placeTwips(l, left, top, width, height);
    return l;
}

void centre(QWidget* w, const QWidget* over)
{
    QRect area;
    if (over)
        area = over->frameGeometry();
    else if (const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    const QSize size = w->frameGeometry().size().expandedTo(w->size());
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace tromel::look
