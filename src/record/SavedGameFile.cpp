#include "record/SavedGameFile.h"

#include <QCoreApplication>

#include "platform/RegularFile.h"

namespace tromel {

const QString kSavedGameSuffix = QStringLiteral("tromel");

QString savedGameFilter()
{
    return QCoreApplication::translate("SavedGameFile", "Партии tromel (*.%1)").arg(kSavedGameSuffix);
}

namespace {
QString what(const SavedGameRead& read)
{
    switch (read.fault) {
    case ReadFault::None:
        break;
    case ReadFault::TooLarge:
        return QCoreApplication::translate("SavedGameFile", "файл больше %1 МиБ, партия не может быть такой длинной").arg(kMaxSavedGameBytes >> 20);
    case ReadFault::LineTooLong:
        return QCoreApplication::translate("SavedGameFile", "строка длиннее %1 знаков").arg(kMaxSavedGameLine);
    case ReadFault::NotOurs:
        return QCoreApplication::translate("SavedGameFile", "это не сохранённая партия");
    case ReadFault::NewerVersion:
        return QCoreApplication::translate("SavedGameFile", "партия записана более новой версией игры (формат %1, а эта версия читает формат %2)")
            .arg(read.version)
            .arg(kSavedGameVersion);
    case ReadFault::BadHeader:
        return QCoreApplication::translate("SavedGameFile", "не прочесть режим, уровень, счёт или раунд");
    case ReadFault::NotAMove:
        return QCoreApplication::translate("SavedGameFile", "здесь должны быть ходы вида $V74 или $H43 и $P в конце");
    case ReadFault::OffBoard:
        return QCoreApplication::translate("SavedGameFile", "ход за пределы поля");
    case ReadFault::DrawnEdge:
        return QCoreApplication::translate("SavedGameFile", "ход на уже проведённую линию");
    case ReadFault::PassAfterBox:
        return QCoreApplication::translate("SavedGameFile", "ход передан после взятой клетки, а взявший ходит снова");
    case ReadFault::TurnNotPassed:
        return QCoreApplication::translate("SavedGameFile", "линия не взяла клетку, и ход здесь переходит: нужен $P");
    case ReadFault::RoundUnfinished:
        return QCoreApplication::translate("SavedGameFile", "раунд перед этим не доигран");
    case ReadFault::WinsDiffer:
        return QCoreApplication::translate("SavedGameFile", "счёт раундов не сходится с сыгранными раундами");
    }
    return {};
}

QString faultText(const QString& name, const SavedGameRead& read)
{
    if (read.line == 0)
        return QCoreApplication::translate("SavedGameFile", "Партия «%1» не открыта: %2.").arg(name, what(read));
    return QCoreApplication::translate("SavedGameFile", "Партия «%1» не открыта, строка %2: %3.").arg(name).arg(read.line).arg(what(read));
}
}  // namespace

SavedGameFile readSavedGameFile(const QByteArray& nativePath)
{
    SavedGameFile out;
    const FileRead file = readRegularFile(nativePath, qint64(kMaxSavedGameBytes));
    if (!file.error.isEmpty()) {
        out.error = QCoreApplication::translate("SavedGameFile", "Партия «%1» не открыта: %2.").arg(displayName(nativePath), file.error);
        return out;
    }
    out.read = readSavedGame(std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    if (out.read.fault != ReadFault::None)
        out.error = faultText(displayName(nativePath), out.read);
    return out;
}

QString writeSavedGameFile(const QByteArray& nativePath, const GameHistory& history)
{
    const std::string text = writeSavedGame(history);
    const QString name = displayName(nativePath);
    // Opening refuses it: saved, the game would be lost all the same.
    if (text.size() > kMaxSavedGameBytes)
        return QCoreApplication::translate("SavedGameFile", "Партия не сохранена в «%1»: её запись длиннее %2 МиБ, а такую не открыть.")
            .arg(name)
            .arg(kMaxSavedGameBytes >> 20);
    const QString error = replaceRegularFile(nativePath, QByteArray::fromStdString(text));
    if (!error.isEmpty())
        return QCoreApplication::translate("SavedGameFile", "Партия не сохранена в «%1»: %2.").arg(name, error);
    return {};
}

}  // namespace tromel
