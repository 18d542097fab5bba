#include "meeting/InternetChoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/Look.h"
#include "platform/Retranslated.h"
#include "platform/Settings.h"

namespace tromel {

namespace {
const QString kEnabledKey = QStringLiteral("internet/enabled");
const QString kServerKey = QStringLiteral("internet/server");
const QString kTlsKey = QStringLiteral("internet/tls");
}  // namespace

InternetChoice::InternetChoice(QWidget* window, Settings& settings, int top) : QObject(window), settings_(settings)
{
    Internet = look::placed(new QCheckBox(window), "Internet", 240, top, 4545, 255);
    ServerLabel = look::placed(new QLabel(window), "ServerLabel", 240, top + 390, 1335, 255);
    Server = look::placed(new QLineEdit(window), "Server", 1575, top + 330, 2280, 285);
    Tls = look::placed(new QCheckBox(QStringLiteral("TLS"), window), "Tls", 3960, top + 330, 825, 285);
    ServerLabel->setTextFormat(Qt::PlainText);
    ServerLabel->setBuddy(Server);
    keepTranslated(window, this, [this] {
        Internet->setText(tr("Через Интернет"));
        ServerLabel->setText(tr("Сервер встреч:"));
    });

    Internet->setChecked(settings_.flag(kEnabledKey, false));
    QString server = settings_.text(kServerKey, QString::fromLatin1(kDefaultServer)).trimmed();
    Server->setText(server.isEmpty() ? QString::fromLatin1(kDefaultServer) : server);
    Tls->setChecked(settings_.flag(kTlsKey, true));

    connect(Internet, &QCheckBox::toggled, this, &InternetChoice::remember);
    connect(Internet, &QCheckBox::toggled, this, [this] { setEnabled(true); });
    setEnabled(true);
    connect(Tls, &QCheckBox::toggled, this, &InternetChoice::remember);
    connect(Server, &QLineEdit::editingFinished, this, &InternetChoice::remember);
}

bool InternetChoice::chosen() const { return Internet->isChecked(); }

std::optional<MeetingServer> InternetChoice::server(QString& error)
{
    remember();
    MeetingServer out;
    if (!MeetingServer::parse(Server->text(), Tls->isChecked(), out)) {
        error = tr("Сервер встреч записывается как имя или адрес и порт, например %1.")
                    .arg(QString::fromLatin1(kDefaultServer));
        return std::nullopt;
    }
    return out;
}

void InternetChoice::setEnabled(bool on)
{
    Internet->setEnabled(on);
    // The server matters only with the box checked.
    for (QWidget* w : std::initializer_list<QWidget*>{ServerLabel, Server, Tls})
        w->setEnabled(on && Internet->isChecked());
}

void InternetChoice::remember()
{
    settings_.setFlag(kEnabledKey, Internet->isChecked());
    settings_.setText(kServerKey, Server->text().trimmed());
    settings_.setFlag(kTlsKey, Tls->isChecked());
}

}  // namespace tromel
