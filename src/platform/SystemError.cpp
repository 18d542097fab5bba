#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

namespace tromel {

QString systemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("SystemError", "Нет места на диске");
#ifdef EDQUOT
    case EDQUOT:
        return QCoreApplication::translate("SystemError", "Превышена дисковая квота");
#endif
    case EROFS:
        return QCoreApplication::translate("SystemError", "Файловая система доступна только для чтения");
    case EACCES:
        return QCoreApplication::translate("SystemError", "Доступ запрещён");
    case EPERM:
        return QCoreApplication::translate("SystemError", "Операция не позволена");
    case ENOENT:
        return QCoreApplication::translate("SystemError", "Файл или каталог не существует");
    case ENOTDIR:
        return QCoreApplication::translate("SystemError", "Часть пути не является каталогом");
    case EISDIR:
        return QCoreApplication::translate("SystemError", "Это каталог");
    case EIO:
        return QCoreApplication::translate("SystemError", "Ошибка ввода-вывода");
    case EFBIG:
        return QCoreApplication::translate("SystemError", "Файл слишком велик");
    case ENAMETOOLONG:
        return QCoreApplication::translate("SystemError", "Слишком длинное имя файла");
#ifdef ELOOP
    case ELOOP:
        return QCoreApplication::translate("SystemError", "Слишком много символических ссылок");
#endif
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("SystemError", "Слишком много открытых файлов");
    case ENOMEM:
        return QCoreApplication::translate("SystemError", "Недостаточно памяти");
    case EBUSY:
        return QCoreApplication::translate("SystemError", "Устройство или ресурс заняты");
    case ENXIO:
        return QCoreApplication::translate("SystemError", "Нет такого устройства или адреса");
    case EEXIST:
        return QCoreApplication::translate("SystemError", "Файл уже существует");
    default:
        break;
    }
    return QCoreApplication::translate("SystemError", "Системная ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace tromel
