#include "app/LinkModule.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tromel {

namespace {
// Where the build puts it, in the program's folder; else where the
// installation does, found from the program's folder, so that an installed
// tree may be moved.
QString besideProgram()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString built = program.filePath(QStringLiteral(TROMEL_LINK_MODULE));
    if (QFileInfo::exists(built))
        return built;
    return QDir::cleanPath(program.filePath(QStringLiteral(TROMEL_INSTALLED_LINK_MODULE)));
}
}  // namespace

LinkModule::LinkModule(QString file) : file_(std::move(file))
{
    // Every symbol the module takes from the program is bound as it loads: one
    // missing fails the load, not a call made later.
    loader_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
}

LinkWindows* LinkModule::windows()
{
    if (!windows_ && !loader_.isLoaded()) {
        if (file_.isEmpty())
            file_ = besideProgram();
        if (QFileInfo::exists(file_)) {
            loader_.setFileName(file_);
            windows_ = qobject_cast<LinkWindows*>(loader_.instance());
        }
    }
    return windows_;
}

LinkWindow* LinkModule::newTcp(Module1& state, MessageBox& messages, Settings& settings)
{
    LinkWindows* made = windows();
    return made ? made->newTcp(state, messages, settings) : nullptr;
}

LinkWindow* LinkModule::newModem(Module1& state, MessageBox& messages, Settings& settings)
{
    LinkWindows* made = windows();
    return made ? made->newModem(state, messages, settings) : nullptr;
}

bool LinkModule::handToRunning(const QString& link)
{
    LinkWindows* made = windows();
    return made && made->handToRunning(link);
}

bool LinkModule::openDoor(QObject* owner, std::function<void(const QString&)> arrived)
{
    LinkWindows* made = windows();
    return made && made->openDoor(owner, std::move(arrived));
}

QString LinkModule::unavailable() const
{
    const QString file = QDir::toNativeSeparators(file_);
    if (!QFileInfo::exists(file_))
        return QCoreApplication::translate("LinkModule", "Модуль игры по сети и по модему не найден:\n%1").arg(file);
    // A Qt plugin of some other kind loads, but offers no link windows.
    const QString why = loader_.isLoaded() ? QCoreApplication::translate("LinkModule", "в нём нет окон связи") : loader_.errorString();
    return QCoreApplication::translate("LinkModule", "Модуль игры по сети и по модему не загружается:\n%1\n%2").arg(file, why);
}

}  // namespace tromel
