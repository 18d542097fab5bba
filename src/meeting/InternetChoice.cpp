/*
 * Puts the internet controls into a given window, restores them from the settings and writes them
 * back as they change. Enabling goes through setEnabled(), which combines the caller's wish, kept
 * in enabled_, with the checkbox and the server text; the controls' own signals call it again with
 * the kept value. servers() turns the fields into a list to connect to, and take() fills them from
 * an invitation.
 */
#include "meeting/InternetChoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Look.h"
#include "platform/Retranslated.h"
#include "platform/Settings.h"

namespace tromel {

namespace {
const QString kEnabledKey = QStringLiteral("internet/enabled");
const QString kServerKey = QStringLiteral("internet/server");
const QString kTlsKey = QStringLiteral("internet/tls");
// What the field held by default before there were public servers to choose from: it meant them.
const QString kFormerDefault = QStringLiteral("test.mosquitto.org:8886");
}  // namespace

InternetChoice::InternetChoice(QWidget* window, Settings& settings, int top) : QObject(window), settings_(settings)
{
    Internet = look::placed(new QCheckBox(window), "Internet", 240, top, 4545, 255);
    ServerLabel = look::placed(new QLabel(window), "ServerLabel", 240, top + 390, 1335, 255);
    Server = look::placed(new QLineEdit(window), "Server", 1575, top + 330, 2280, 285);
    Tls = look::placed(new QCheckBox(QStringLiteral("TLS"), window), "Tls", 3960, top + 330, 825, 285);
    Random = look::button(window, "Random", QString(), 1575, top + 720, 3210, 375);
    ServerLabel->setTextFormat(Qt::PlainText);
    ServerLabel->setBuddy(Server);
    keepTranslated(window, this, [this] {
        Internet->setText(tr("Через Интернет"));
        ServerLabel->setText(tr("Сервер встреч:"));
        Random->setText(tr("Случайный соперник"));
        //: Shown greyed in the empty server field: the program's list of public servers is used.
        Server->setPlaceholderText(tr("общедоступный"));
    });

    // Restored before the signals are connected, so that loading neither writes the settings nor
    // emits chosenChanged().
    Internet->setChecked(settings_.flag(kEnabledKey, false));
    const QString server = settings_.text(kServerKey, QString()).trimmed();
    Server->setText(server == kFormerDefault ? QString() : server);
    Tls->setChecked(settings_.flag(kTlsKey, true));

    // Connected before the lambda below: Qt calls slots in the order of connection, so the
    // settings are already stored when chosenChanged() goes out.
    connect(Internet, &QCheckBox::toggled, this, &InternetChoice::remember);
    connect(Internet, &QCheckBox::toggled, this, [this](bool on) {
        setEnabled(enabled_);
        emit chosenChanged(on);
    });
    // Each edit may empty or fill the field, and with it decide whether TLS can be set; storing
    // waits for editingFinished.
    connect(Server, &QLineEdit::textChanged, this, [this] { setEnabled(enabled_); });
    setEnabled(true);
    connect(Tls, &QCheckBox::toggled, this, &InternetChoice::remember);
    connect(Server, &QLineEdit::editingFinished, this, &InternetChoice::remember);
    connect(Random, &QPushButton::clicked, this, &InternetChoice::randomAsked);
}

bool InternetChoice::chosen() const { return Internet->isChecked(); }

std::optional<ServerList> InternetChoice::servers(const ServerList& publicList, QString& error)
{
    // Stores what is typed even if the field has not finished editing.
    remember();
    if (Server->text().trimmed().isEmpty())
        return publicList;
    MeetingServer out;
    if (!MeetingServer::parse(Server->text(), Tls->isChecked(), out)) {
        error = tr("Сервер встреч записывается как имя или адрес и порт, например %1.")
                    .arg(QStringLiteral("myserver.example.org:8883"));
        return std::nullopt;
    }
    return ServerList::own(out, publicList);
}

void InternetChoice::take(const Invitation& invitation)
{
    Internet->setChecked(true);
    // setText() does not emit editingFinished, hence the remember() below. Without a server in the
    // invitation the field is emptied, so that one written earlier does not stay in use.
    Server->setText(invitation.server ? QString::fromStdString(*invitation.server) : QString());
    Tls->setChecked(invitation.tls);
    remember();
}

void InternetChoice::setEnabled(bool on)
{
    enabled_ = on;
    Internet->setEnabled(on);
    // The server matters only with the box checked, and TLS only for a server written in.
    const bool internet = on && Internet->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ServerLabel, Server, Random})
        w->setEnabled(internet);
    // While greyed, TLS keeps its tick, and remember() still stores it.
    Tls->setEnabled(internet && !Server->text().trimmed().isEmpty());
}

void InternetChoice::remember()
{
    settings_.setFlag(kEnabledKey, Internet->isChecked());
    settings_.setText(kServerKey, Server->text().trimmed());
    settings_.setFlag(kTlsKey, Tls->isChecked());
}

}  // namespace tromel
