/*
 * Turns the program's arguments into a CommandLine: an action with at most one file name or
 * invitation link, or a refusal with its text. The parser first reads every argument, noting what
 * it finds, and only then decides, so the order of options doesn't matter. Texts are looked up in
 * the translator the caller passes, which may be null; the Russian source then stands.
 */
#include "app/CommandLine.h"

#include <string_view>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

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

QString translated(const QTranslator* translation, const char* source)
{
    // The context must match the one in QT_TRANSLATE_NOOP, or nothing is found and the source is
    // shown.
    const QString text = translation ? translation->translate("CommandLine", source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

CommandLine refused(const QTranslator* translation, const char* why, std::string_view argument)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    // The length is passed along because a string_view need not end in a null.
    line.refusal =
        translated(translation, why).arg(QString::fromUtf8(argument.data(), qsizetype(argument.size()))).toStdString();
    return line;
}
}  // namespace

// As Qt's parser does: a wrong option before anything else, then help, then the version.
CommandLine parseCommandLine(int argc, const char* const argv[], const QTranslator* translation)
{
    CommandLine line;
    std::optional<std::string> unknown, extraFile;
    bool help = false, version = false, optionsOver = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // "-" alone is a name, as everywhere.
        if (!optionsOver && arg.size() > 1 && arg[0] == '-') {
            // Only the first "--" is swallowed; a second one is already a name.
            if (arg == "--")
                optionsOver = true;
            else if (arg == "-h" || arg == "--help")
                help = true;
            else if (arg == "-v" || arg == "--version")
                version = true;
            else if (!unknown)
                unknown = arg;
        } else if (!line.file && !line.link) {
            // After "--" even a link's look-alike is a file name.
            if (!optionsOver && Invitation::looksLike(arg))
                line.link = arg;
            else
                line.file = fileName(arg);
        } else if (!extraFile) {
            // Kept as typed, not passed through fileName, so that the refusal quotes the player's
            // own words.
            extraFile = arg;
        }
    }
    // "a b --version" still gives the version, since a surplus file counts last; "--help --foo" is
    // refused.
    if (unknown)
        return refused(translation, QT_TRANSLATE_NOOP("CommandLine", "неизвестный параметр «%1»"), *unknown);
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (extraFile)
        return refused(translation, QT_TRANSLATE_NOOP("CommandLine", "лишний файл «%1»: открывается одна партия"),
                       *extraFile);
    return line;
}

std::string usageText(const QTranslator* translation)
{
    //: The output of --help. Keep the options' names and the columns as they are.
    const char* usage = QT_TRANSLATE_NOOP("CommandLine",
                                          "Использование: tromel [параметры] [файл | ссылка]\n"
                                          "Точки и квадраты: вдвоём, против компьютера, по сети или по модему.\n"
                                          "\n"
                                          "Параметры:\n"
                                          "  -h, --help     Показать эту справку и выйти.\n"
                                          "  -v, --version  Показать версию и выйти.\n"
                                          "  --             Дальше только имя файла, даже начатое с «-».\n"
                                          "\n"
                                          "Аргументы:\n"
                                          "  файл           Сохранённая партия (.tromel), открываемая при запуске.\n"
                                          "  ссылка         Приглашение tromel://meet/… : встреча через Интернет.\n");
    // The macro above only marks the text for extraction; the lookup happens here, with the whole
    // text as its key.
    return translated(translation, usage).toStdString();
}

// The literals join at compile time, so TROMEL_VERSION must be a string literal.
std::string versionLine() { return "tromel " TROMEL_VERSION "\n"; }

}  // namespace tromel
