#pragma once
// The program's command line, read from the bytes it was given: "tromel
// [FILE | LINK]", "--help", "--version", and "--" before a name that begins
// with "-". An argument under the scheme "tromel:" is an invitation's link,
// which the program reads once it has windows to tell what is wrong with it;
// a "file:" address of this machine, as the desktop may hand a file, is the
// file's name.
// Qt's own options are not taken: its reading of them would swallow file
// names such as "-reverse", and it decodes names that are no UTF-8 beyond repair.
// What it says comes before the application exists, in the game's
// translation where one is given (Russian, the source, without).

#include <optional>
#include <string>

class QTranslator;

namespace tromel {

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::optional<std::string> file;  // Run: the saved game to open, its name as given
    std::optional<std::string> link;  // Run: the invitation to follow, as given
    std::string refusal;              // Refuse: what is wrong, in one line
};

CommandLine parseCommandLine(int argc, const char* const argv[], const QTranslator* translation = nullptr);

// The text of "--help", and the line of "--version".
std::string usageText(const QTranslator* translation = nullptr);
std::string versionLine();

}  // namespace tromel
