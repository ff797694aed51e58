// The command line: its table, its reading, the help text and the manual page.
#include "game/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/numbers.h"
#include "fate/endgame.h"
#include "persistence/savefile.h"

namespace torvel {

namespace {

// The game's own options. parseCommandLine looks names up here by long and by short name, and
// helpText and manPage walk the rows in this order, so a row added here is parsed, listed in the
// help and written to the manual page at once. A matching option sets the CommandLine member that
// its row's member pointer names to true.
constexpr std::array kOptions{
    OptionRow{'h', "help", &CommandLine::help, "Показать эту справку и выйти."},
    OptionRow{'v', "version", &CommandLine::version, "Показать версию игры и выйти."},
    OptionRow{0, "start-check", &CommandLine::startCheck,
              "Открыть главное окно игры и сразу выйти (проверка установки)."},
    OptionRow{0, "new", &CommandLine::fresh,
              "Начать новую игру, не предлагая продолжить игру, сохранённую при выходе."},
};

// Qt's documented options (QGuiApplication, QApplication and the X11 platform's): Qt reads them
// from the same arguments, the game only has to let them through.
constexpr std::array kQtOptions{
    QtOption{"platform", QtOption::Next},
    QtOption{"platformpluginpath", QtOption::Next},
    QtOption{"platformtheme", QtOption::Next},
    QtOption{"plugin", QtOption::Next},
    QtOption{"qmljsdebugger", QtOption::NextOrJoined},
    QtOption{"qwindowgeometry", QtOption::Next},
    QtOption{"qwindowicon", QtOption::Next},
    QtOption{"qwindowtitle", QtOption::Next},
    QtOption{"reverse", QtOption::None},
    QtOption{"session", QtOption::Next},
    QtOption{"style", QtOption::NextOrJoined},
    QtOption{"stylesheet", QtOption::NextOrJoined},
    QtOption{"widgetcount", QtOption::None},
    QtOption{"display", QtOption::Next},
    QtOption{"geometry", QtOption::Next},
    QtOption{"title", QtOption::Next},
    QtOption{"icon", QtOption::Next},
    QtOption{"name", QtOption::Next},
    QtOption{"visual", QtOption::Next},
    QtOption{"ncols", QtOption::Next},
    QtOption{"cmap", QtOption::None},
    QtOption{"nograb", QtOption::None},
    QtOption{"dograb", QtOption::None},
    QtOption{"sync", QtOption::None},
};

// Exact match on the name without its dash, in table order; null for any name not listed.
// parseCommandLine asks this only after findLong has said the name is not one of the game's own.
const QtOption* findQt(std::string_view name) {
    for (const QtOption& o : kQtOptions)
        if (name == o.name) return &o;
    return nullptr;
}

// One sentence on Qt's options, for the help and the manual page.
std::string qtOptionsHelp() {
    // Builds one sentence that lists every Qt name in table order, each after a space and a single
    // dash.
    std::string s = "Параметры Qt передаются Qt:";
    for (const QtOption& o : kQtOptions) s += std::string(" -") + o.name;
    return s + ".";
}

// The one argument that is not an option.
const std::string kFileArgument = std::string("игра") + kSaveExtension;
// Shared by the help text and the manual page, so the argument is explained the same way in both.
constexpr const char* kFileHelp =
    "Сохранённая игра: открыть её при запуске вместо новой. Если файл нельзя прочесть, "
    "игра скажет почему и начнётся как обычно.";
constexpr const char* kSummary = "экономическая игра по сезонам";
constexpr const char* kPageDate = "2026-12-12";

// Exact match on the long name. No row has an empty long name, so "--" followed by "=value" finds
// nothing and is reported as unknown.
const OptionRow* findLong(std::string_view name) {
    for (const OptionRow& o : kOptions)
        if (name == o.longName) return &o;
    return nullptr;
}

// Rows without a short name hold 0, and the test skips them so that a zero character in an
// argument cannot match them.
const OptionRow* findShort(char name) {
    for (const OptionRow& o : kOptions)
        if (o.shortName != 0 && name == o.shortName) return &o;
    return nullptr;
}

// The text of the error for a name that no table knows, given without its dashes.
std::string unknown(std::string_view name) {
    return "Неизвестный параметр «" + std::string(name) + "».";
}

// For example "-h, --help", or only "--new" for a row with no short name.
std::string names(const OptionRow& o) {
    std::string s;
    if (o.shortName != 0) s = std::string("-") + o.shortName + ", ";
    return s + "--" + o.longName;
}

// Letters on the terminal: UTF-8 continuation bytes take no column.
size_t columns(std::string_view s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "игра" is 8
    // bytes but 4 columns. helpText pads by columns, so Cyrillic names line up with Latin ones.
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text for troff: a backslash is printed by \e, a minus is a minus, and a line must not begin
// with a control character.
std::string roff(std::string_view s) {
    // For example "--new" becomes "\-\-new". A '.' or '\'' is checked only against the start of
    // this call's output or a newline inside it. The callers put most of the converted text right
    // after a "\n" of their own, so the start of the output is the start of a line.
    std::string out;
    for (char c : s) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
            out += c;
        }
    }
    return out;
}

}  // namespace

// Views over the static tables, valid for the whole run.
std::span<const OptionRow> commandLineOptions() { return kOptions; }
std::span<const QtOption> qtOptions() { return kQtOptions; }

// Reads the arguments left to right and returns at the first error, with the fields set so far.
// Each argument is tried in this order: Qt's option, file name, "--", the game's long option, the
// game's short option. Only the file count is checked after the loop.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Qt's own, with one dash or two, and its value beside it or after "=".
        const QtOption* qt = nullptr;
        std::string_view bare, qtName;
        // Needs more than two characters, so "-h" and "--" are never taken as Qt's. One dash or
        // two are stripped: "--style=fusion" and "-style=fusion" both give qtName "style". A long
        // name of the game's own shadows a Qt name of the same spelling.
        if (!optionsEnd && arg.size() > 2 && arg[0] == '-') {
            bare = std::string_view(arg).substr(arg[1] == '-' ? 2 : 1);
            qtName = bare.substr(0, bare.find('='));
            if (!findLong(qtName)) qt = findQt(qtName);
        }
        if (qt) {
            std::string value;
            // qtName is shorter than bare only when an '=' was found. Only NextOrJoined options
            // take a joined value: "-style=fusion" passes, but "-platform=xcb" is refused.
            if (qtName.size() != bare.size()) {
                if (qt->value != QtOption::NextOrJoined) {
                    cl.error = "Значение параметра «" + std::string(qtName) +
                               "» пишется через пробел: -" + std::string(qtName) + " значение.";
                    return cl;
                }
                value = std::string(bare.substr(qtName.size() + 1));
            } else if (qt->value != QtOption::None) {
                // The next argument is taken as the value whatever it looks like: "-platform
                // --new" sets the platform to "--new" and does not set fresh.
                if (i + 1 == args.size()) {
                    cl.error = "Параметру «" + std::string(qtName) + "» нужно значение.";
                    return cl;
                }
                value = args[++i];
            }
            // Only these two are recorded. Every Qt option, recorded or not, is still left in the
            // arguments for Qt to read.
            if (qtName == "platform") cl.qtPlatform = value;
            if (qtName == "style" || qtName == "stylesheet") cl.qtStyle = true;
        } else if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg[1] == '-') {
            // "--help=x" is refused because no option takes a value. "--foo" is unknown.
            const std::string_view body = std::string_view(arg).substr(2);
            const std::string_view name = body.substr(0, body.find('='));
            const OptionRow* o = findLong(name);
            if (!o) {
                cl.error = unknown(name);
            } else if (name.size() != body.size()) {
                cl.error = "Параметр «" + std::string(name) + "» не принимает значения.";
            } else {
                cl.*o->flag = true;
            }
        } else if (const OptionRow* o = arg.size() == 2 ? findShort(arg[1]) : nullptr) {
            cl.*o->flag = true;
        } else {
            cl.error = unknown(std::string_view(arg).substr(1));
        }
        if (!cl.error.empty()) return cl;
    }
    // For example, "a.zvk b.zvk" gives an error that names the count 2, and saveFile stays empty.
    if (files.size() > 1) {
        cl.error = "Можно открыть только одну сохранённую игру, а названо файлов: " +
                   std::to_string(files.size()) + ".";
    } else if (files.size() == 1) {
        cl.saveFile = files[0];
    }
    return cl;
}

std::string helpText() {
    // The left column is as wide as the widest of the file argument and the option names, measured
    // in terminal columns.
    size_t width = columns(kFileArgument);
    for (const OptionRow& o : kOptions) width = std::max(width, columns(names(o)));
    // The help of each row wrapped at 80 columns, continued under itself.
    auto row = [&](const std::string& left, std::string_view help) {
        // indent is two leading spaces, the column and two spaces of gap. Were width 13, indent
        // would be 17, and "--new" (5 columns) would be followed by 17 − 2 − 5 = 10 spaces.
        const size_t indent = width + 4;
        std::string out = "  " + left + std::string(indent - 2 - columns(left), ' ');
        size_t used = indent;
        while (!help.empty()) {
            const size_t end = help.find(' ');
            const std::string_view word = help.substr(0, end);
            // A line breaks before a word only when something is already on the line and the space
            // plus the word would pass column 80. A first word wider than the room left is placed
            // anyway. `used` counts columns from the start of the line, indent included.
            if (used > indent && used + 1 + columns(word) > 80) {
                out += '\n';
                out.append(indent, ' ');
                used = indent;
            } else if (used > indent) {
                out += ' ';
                ++used;
            }
            out += word;
            used += columns(word);
            // Words are split at single spaces. At the last word, find gives npos and the
            // remaining help becomes empty, which ends the loop.
            help = end == std::string_view::npos ? std::string_view{} : help.substr(end + 1);
        }
        return out + "\n";
    };
    // The order is: usage line and summary, the game's options, one line for all of Qt's options,
    // then the file argument.
    std::string s = std::string("Использование: torvel [параметры] [") + kFileArgument + "]\n" +
                    "Торвель — " + kSummary + ".\n\nПараметры:\n";
    for (const OptionRow& o : kOptions) s += row(names(o), o.help);
    s += row("-style …", qtOptionsHelp());
    s += "\nАргументы:\n" + row(kFileArgument, kFileHelp);
    return s;
}

std::string manPage() {
    // The manual page header: name, section 6, the page date, the program's version in quotes, and
    // the section title.
    std::string s = std::string(".TH TORVEL 6 ") + kPageDate + " \"Торвель " + kProgramVersion +
                    "\" \"Игры\"\n";
    // The "\\-" here is written as troff's minus by hand. The summary itself goes through roff.
    s += ".SH ИМЯ\ntorvel \\- " + roff(kSummary) + "\n";
    s += ".SH СИНТАКСИС\n.B torvel\n.RI [ параметры ]\n.RI [ " + roff(kFileArgument) + " ]\n";
    s += ".SH ОПИСАНИЕ\n" +
         roff(
             "Торвель — экономическая игра для одного игрока. Начните с небольших денег, "
             "нанимайте рабочих и прислугу, покупайте дело, имущество и акции, держите "
             "деньги в банке и играйте в казино. Поднимайтесь по служебной лестнице и "
             "соберите " +
             grouped(kWinningWealth) +
             ", пока возраст, болезни или долги не закончили игру. Время "
             "идёт только тогда, когда нажата кнопка «Конец сезона».") +
         "\n.PP\n" + roff("Правила игры открывает кнопка «Помощь» главного окна.") + "\n";
    s += ".SH ПАРАМЕТРЫ\n";
    // One tagged paragraph per table row, in table order. The short name is written as a troff
    // minus and a letter, without roff.
    for (const OptionRow& o : kOptions) {
        s += ".TP\n";
        if (o.shortName != 0) s += std::string("\\fB\\-") + o.shortName + "\\fR, ";
        s += "\\fB" + roff(std::string("--") + o.longName) + "\\fR\n" + roff(o.help) + "\n";
    }
    s += ".TP\n\\fB\\-style\\fR …\n" + roff(qtOptionsHelp()) + "\n";
    s += ".SH АРГУМЕНТЫ\n.TP\n.I " + roff(kFileArgument) + "\n" + roff(kFileHelp) + "\n";
    // The extensions come from the save-file constants, so the listed file names follow them.
    s += std::string(".SH ФАЙЛЫ\n.TP\n.I *") + kSaveExtension + "\n" +
         roff("Сохранённая игра: 170 строк в кодировке Windows-1251, где игрок её сохранил.") +
         "\n.TP\n.I *" + kHistoryExtension + "\n" +
         roff("История сезонов сохранённой игры, рядом с ней под тем же именем.") + "\n.TP\n" +
         ".IR data.dng \", \" data0.dng \", ...\"\n" +
         roff("Таблица рекордов; где она лежит, печатает torvel --start-check.") +
         "\n.TP\n.I ~/.local/share/torvel/resume" + kSaveExtension + "\n" +
         roff(
             "Игра, сохранённая в конце каждого сезона и при выходе: следующий запуск "
             "предлагает её продолжить (кроме запуска с --new или с файлом игры).") +
         "\n";
    // The exit codes 0, 1 and 2 that the header gives for an ended game, the display refusals and
    // commandLineRefusal.
    s += ".SH \"КОД ВОЗВРАТА\"\n.TP\n0\n" + roff("Игра закончена.") + "\n.TP\n1\n" +
         roff("Не найден экран, или проверка установки не открыла главное окно.") + "\n.TP\n2\n" +
         roff("Командная строка не понята: неизвестный параметр или больше одного файла.") + "\n";
    return s;
}

// The reason, then a line that points to the help.
std::string commandLineRefusal(const CommandLine& cl) {
    return cl.error + "\nПодробнее: torvel --help\n";
}

std::string displayRefusal(const char* qtPlatform, const char* x11Display,
                           const char* waylandDisplay) {
    // A value counts only when it is non-null and non-empty. For example, DISPLAY="" with nothing
    // else set still gives the refusal. Any one value that is set lets the game try.
    auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
    if (set(qtPlatform) || set(x11Display) || set(waylandDisplay)) return {};
    return "Не найден экран: игре нужен графический сеанс.\n"
           "Запустите torvel в графическом сеансе (где задана переменная DISPLAY или "
           "WAYLAND_DISPLAY).\n";
}

std::string unusableDisplay(const std::string& qtSaid) {
    std::string s =
        "Не удалось открыть экран: графический сеанс, названный в DISPLAY, WAYLAND_DISPLAY или "
        "QT_QPA_PLATFORM (или в параметре -platform), недоступен.\n"
        "Запустите torvel в работающем графическом сеансе.\n";
    // Qt's message is added after a heading only when Qt said something, and it is added as it
    // stands.
    if (!qtSaid.empty()) s += "Подробности (сообщение Qt):\n" + qtSaid;
    return s;
}

}  // namespace torvel
