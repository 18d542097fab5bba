#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

namespace tromel {

QString systemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Нет места на диске");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Превышена дисковая квота");
#endif
    case EROFS:
        return QStringLiteral("Файловая система доступна только для чтения");
    case EACCES:
        return QStringLiteral("Доступ запрещён");
    case EPERM:
        return QStringLiteral("Операция не позволена");
    case ENOENT:
        return QStringLiteral("Файл или каталог не существует");
    case ENOTDIR:
        return QStringLiteral("Часть пути не является каталогом");
    case EISDIR:
        return QStringLiteral("Это каталог");
    case EIO:
        return QStringLiteral("Ошибка ввода-вывода");
    case EFBIG:
        return QStringLiteral("Файл слишком велик");
    case ENAMETOOLONG:
        return QStringLiteral("Слишком длинное имя файла");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("Слишком много символических ссылок");
#endif
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Слишком много открытых файлов");
    case ENOMEM:
        return QStringLiteral("Недостаточно памяти");
    case EBUSY:
        return QStringLiteral("Устройство или ресурс заняты");
    case ENXIO:
        return QStringLiteral("Нет такого устройства или адреса");
    case EEXIST:
        return QStringLiteral("Файл уже существует");
    default:
        break;
    }
    return QStringLiteral("Системная ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace tromel
