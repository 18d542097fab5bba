#include "app/InvitationRefusal.h"

#include <QCoreApplication>

#include "meeting/Invitation.h"

namespace tromel {

namespace {
// A link a page or a program made may be anything: the box shows its start.
constexpr int kShownLength = 120;
}  // namespace

QString invitationRefusal(const QString& link)
{
    Invitation::Fault fault = Invitation::Fault::None;
    if (Invitation::parse(link.toStdString(), &fault))
        return {};
    const QString shown = link.size() > kShownLength ? link.left(kShownLength) + QStringLiteral("…") : link;
    switch (fault) {
    case Invitation::Fault::BadCode:
        return QCoreApplication::translate("tromel::Invitation", "В приглашении %1 нет кода встречи из двенадцати цифр.")
            .arg(shown);
    case Invitation::Fault::BadServer:
        return QCoreApplication::translate("tromel::Invitation", "В приглашении %1 неверно записан сервер встреч.")
            .arg(shown);
    case Invitation::Fault::BadParameter:
        return QCoreApplication::translate("tromel::Invitation", "Приглашение %1 повреждено: в нем лишнее или неверное.")
            .arg(shown);
    default:
        //: The example is the form of an invitation, kept as it stands.
        return QCoreApplication::translate("tromel::Invitation",
                                           "Адрес %1 не приглашение в игру: приглашение выглядит так: "
                                           "tromel://meet/4829-1533-7104.")
            .arg(shown);
    }
}

}  // namespace tromel
