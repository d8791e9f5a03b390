// tarvio-drift-man: writes the game's manual page, made from its option table, at build time.
//     tarvio-drift-man OUT.6 DATE
#include "App/ManPage.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarvio-drift-man OUT.6 DATE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << ManPage(argv[2]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "tarvio-drift-man: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
