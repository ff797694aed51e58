// The command line: what each argument asks for, what is refused and why, and the help text
// and manual page that describe the one table of options.
#include "game/commandline.h"

#include <gtest/gtest.h>

using namespace torvel;

namespace {

// Text with every run of blanks and line ends made one blank: the help wraps its lines.
std::string flat(const std::string& s) {
    std::string out;
    for (char c : s) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank)
            out += c;
        else if (out.empty() || out.back() != ' ')
            out += ' ';
    }
    return out;
}

struct Case {
    std::vector<std::string> args;
    bool help, version, startCheck;
    std::string saveFile;
    std::string error;
};

}  // namespace

TEST(CommandLine, ReadsOptionsAndOneSaveFileAndRefusesTheRest) {
    const std::vector<Case> cases = {
        {{}, false, false, false, "", ""},
        {{"partia.zvk"}, false, false, false, "partia.zvk", ""},
        {{"--start-check", "/tmp/Моя игра.zvk"}, false, false, true, "/tmp/Моя игра.zvk", ""},
        {{"-h"}, true, false, false, "", ""},
        {{"--version", "-v"}, false, true, false, "", ""},
        // After "--" an argument that looks like an option is a file name; so is "-".
        {{"--", "--help"}, false, false, false, "--help", ""},
        {{"-"}, false, false, false, "-", ""},
        {{"--bogus"}, false, false, false, "", "Неизвестный параметр «bogus»."},
        {{"-x"}, false, false, false, "", "Неизвестный параметр «x»."},
        // Qt's own options, with their values, are left to Qt and name no file.
        {{"-platform", "xcb"}, false, false, false, "", ""},
        {{"-style=Fusion", "-reverse", "partia.zvk"}, false, false, false, "partia.zvk", ""},
        {{"--stylesheet", "a.qss", "-qwindowtitle", "x", "-v"}, false, true, false, "", ""},
        {{"-style"}, false, false, false, "", "Параметру «style» нужно значение."},
        {{"-styles", "x"}, false, false, false, "", "Неизвестный параметр «styles»."},
        {{"-hv"}, false, false, false, "", "Неизвестный параметр «hv»."},
        {{"--help=yes"}, false, false, false, "", "Параметр «help» не принимает значения."},
        {{"extra", "words"},
         false,
         false,
         false,
         "",
         "Можно открыть только одну сохранённую игру, а названо файлов: 2."},
        // A refusal wins over help: the command line is wrong, whatever else it asks.
        {{"--help", "--bogus"}, true, false, false, "", "Неизвестный параметр «bogus»."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine cl = parseCommandLine(c.args);
        EXPECT_EQ(cl.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(cl.help, c.help);
        EXPECT_EQ(cl.version, c.version);
        EXPECT_EQ(cl.startCheck, c.startCheck);
        EXPECT_EQ(cl.saveFile, c.saveFile);
    }
    // The two of Qt's options that change the game's own choices.
    EXPECT_EQ(parseCommandLine({"-platform", "offscreen"}).qtPlatform, "offscreen");
    EXPECT_EQ(parseCommandLine({"--platform", "wayland"}).qtPlatform, "wayland");
    // Qt reads "-platform=…" as no option at all: refused rather than started on a guess.
    EXPECT_EQ(parseCommandLine({"-platform=wayland"}).error,
              "Значение параметра «platform» пишется через пробел: -platform значение.");
    EXPECT_TRUE(parseCommandLine({"-style", "Windows"}).qtStyle);
    EXPECT_TRUE(parseCommandLine({"-stylesheet=a.qss"}).qtStyle);
    EXPECT_FALSE(parseCommandLine({"-reverse"}).qtStyle);
    EXPECT_EQ(commandLineRefusal(parseCommandLine({"--bogus"})),
              "Неизвестный параметр «bogus».\nПодробнее: torvel --help\n");
}

TEST(CommandLine, AStartWithNeitherPlatformNorDisplayIsRefusedInRussian) {
    const std::string refusal = displayRefusal(nullptr, nullptr, nullptr);
    EXPECT_EQ(refusal.rfind("Не найден экран: игре нужен графический сеанс.\n", 0), 0u);
    EXPECT_EQ(displayRefusal("", "", ""), refusal);  // an empty variable names nothing
    struct Case {
        const char *platform, *x11, *wayland;
    };
    for (const Case& c : {Case{"offscreen", nullptr, nullptr}, Case{nullptr, ":0", nullptr},
                          Case{nullptr, nullptr, "wayland-0"}, Case{"xcb", ":1", "wayland-1"}}) {
        EXPECT_EQ(displayRefusal(c.platform, c.x11, c.wayland), "");
    }
}

TEST(CommandLine, HelpAndManualPageDescribeEveryOptionOfTheTable) {
    const std::string help = flat(helpText());
    const std::string page = manPage();
    EXPECT_EQ(help.rfind("Использование: torvel [параметры] [игра.zvk] ", 0), 0u);
    EXPECT_EQ(page.rfind(".TH TORVEL 6 ", 0), 0u);
    for (const OptionRow& o : commandLineOptions()) {
        SCOPED_TRACE(o.longName);
        std::string name = std::string("--") + o.longName;
        EXPECT_NE(help.find(name), std::string::npos);
        EXPECT_NE(help.find(o.help), std::string::npos);
        // troff writes a minus as "\-".
        std::string roffName;
        for (char ch : name) roffName += ch == '-' ? std::string("\\-") : std::string(1, ch);
        EXPECT_NE(page.find("\\fB" + roffName + "\\fR"), std::string::npos);
        EXPECT_NE(page.find(o.help), std::string::npos);
        // Each option asks for its own thing.
        CommandLine cl = parseCommandLine({name});
        EXPECT_TRUE(cl.error.empty());
        EXPECT_TRUE(cl.*o.flag);
        if (o.shortName != 0) {
            EXPECT_TRUE(parseCommandLine({std::string("-") + o.shortName}).*o.flag);
        }
    }
}
