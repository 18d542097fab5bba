#include "platform/Help.h"

#include <QProcess>

namespace tromel {

bool Help::start(const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

}  // namespace tromel
