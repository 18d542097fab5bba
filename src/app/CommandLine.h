#pragma once
// The program's command line, read from the bytes it was given: "tromel
// [FILE | LINK]", "--help", "--version", and "--" before a name that begins
// with "-". An argument under the scheme "tromel:" is an invitation's link,
// which the program reads once it has windows to tell what is wrong with it;
// a "file:" address of this machine, as the desktop may hand a file, is the
// file's name.
// Qt's own options are not taken: its reading of them would swallow file
// names such as "-reverse", and it decodes names that are no UTF-8 beyond repair.

#include <optional>
#include <string>

namespace tromel {

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::optional<std::string> file;  // Run: the saved game to open, its name as given
    std::optional<std::string> link;  // Run: the invitation to follow, as given
    std::string refusal;              // Refuse: what is wrong, in one line
};

CommandLine parseCommandLine(int argc, const char* const argv[]);

// The text of "--help", and the line of "--version".
std::string usageText();
std::string versionLine();

}  // namespace tromel
