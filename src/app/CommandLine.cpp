#include "app/CommandLine.h"

#include <string_view>

#include "meeting/Invitation.h"
#include "platform/PercentDecoded.h"

namespace tromel {

namespace {
// "file:///path" and "file://localhost/path" are that path; anything else is a name as it stands.
std::string fileName(std::string_view arg)
{
    for (std::string_view prefix : {"file://localhost/", "file:///"}) {
        if (arg.substr(0, prefix.size()) == prefix) {
            const std::optional<std::string> path = percentDecoded(arg.substr(prefix.size() - 1));
            if (path)
                return *path;
        }
    }
    return std::string(arg);
}

CommandLine refused(std::string why)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = std::move(why);
    return line;
}
}  // namespace

// As Qt's parser does: a wrong option before anything else, then help, then the version.
CommandLine parseCommandLine(int argc, const char* const argv[])
{
    CommandLine line;
    std::optional<std::string> unknown, extraFile;
    bool help = false, version = false, optionsOver = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // "-" alone is a name, as everywhere.
        if (!optionsOver && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--")
                optionsOver = true;
            else if (arg == "-h" || arg == "--help")
                help = true;
            else if (arg == "-v" || arg == "--version")
                version = true;
            else if (!unknown)
                unknown = arg;
        } else if (!line.file && !line.link) {
            if (!optionsOver && Invitation::looksLike(arg))
                line.link = arg;
            else
                line.file = fileName(arg);
        } else if (!extraFile) {
            extraFile = arg;
        }
    }
    if (unknown)
        return refused("неизвестный параметр «" + *unknown + "»");
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (extraFile)
        return refused("лишний файл «" + *extraFile + "»: открывается одна партия");
    return line;
}

std::string usageText()
{
    return "Использование: tromel [параметры] [файл | ссылка]\n"
           "Точки и квадраты: вдвоём, против компьютера, по сети или по модему.\n"
           "\n"
           "Параметры:\n"
           "  -h, --help     Показать эту справку и выйти.\n"
           "  -v, --version  Показать версию и выйти.\n"
           "  --             Дальше только имя файла, даже начатое с «-».\n"
           "\n"
           "Аргументы:\n"
           "  файл           Сохранённая партия (.tromel), открываемая при запуске.\n"
           "  ссылка         Приглашение tromel://meet/… : встреча через Интернет.\n";
}

std::string versionLine() { return "tromel " TROMEL_VERSION "\n"; }

}  // namespace tromel
