// Writes the manual page torvel(6) from the command line's own table: manpage OUTPUT
#include <cstdio>
#include <fstream>

#include "game/commandline.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: torvel_manpage OUTPUT\n", stderr);
        return 2;
    }
    const std::string page = torvel::manPage();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << page;
    out.close();
    if (!out) {
        std::fprintf(stderr, "torvel_manpage: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
