// The command line: one table of options, read before any window system is asked; the help
// text and the manual page are both written from that table, so they cannot disagree.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/version.h"

namespace torvel {

// What the command line asks for. `error` is the Russian reason when it cannot be obeyed.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool startCheck = false;
    bool fresh = false;    // --new: no offer to go on with the game kept at the last close
    std::string saveFile;  // a saved game to open at the start; empty when none is named
    // Qt's own options are left in the arguments for Qt to read; these two of them change what
    // the game would otherwise choose.
    std::string qtPlatform;  // -platform: the window system asked for
    bool qtStyle = false;    // -style or -stylesheet: the player's look stands over the game's
    std::string error;
};

struct OptionRow {
    char shortName;  // 0 when the option has none
    const char* longName;
    bool CommandLine::*flag;
    const char* help;  // one Russian sentence
};

std::span<const OptionRow> commandLineOptions();

// Qt's documented command-line options, which the game accepts and leaves to Qt.
struct QtOption {
    enum Value { None, Next, NextOrJoined };
    const char* name;  // without its dash
    Value value;       // none, "-name value", or that or "-name=value"
};
std::span<const QtOption> qtOptions();

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);
// What --help prints.
std::string helpText();
// The manual page torvel(6) in troff, UTF-8.
std::string manPage();
// What the program prints, before exit code 2, when the command line cannot be obeyed.
std::string commandLineRefusal(const CommandLine& cl);
// Where windows are drawn by X11 or Wayland: the Russian reason, before exit code 1, when the
// environment names neither a platform for Qt nor a display, so that Qt would abort with its own
// English text; empty when the game may try. Each argument is the variable's value (or the
// command line's -platform) or null.
std::string displayRefusal(const char* qtPlatform, const char* x11Display,
                           const char* waylandDisplay);
// The Russian reason, before exit code 1, when a display was named but Qt could not use it (no
// server behind DISPLAY, no compositor behind WAYLAND_DISPLAY, an unknown platform); Qt's own
// words follow as the detail.
std::string unusableDisplay(const std::string& qtSaid);

}  // namespace torvel
