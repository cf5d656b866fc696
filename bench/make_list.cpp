// bench-make-list LINES OUTPUT: writes a noun list of LINES lines made of the
// shipped list's noun lines, for start-up measurements on large lists.
#include "listgen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LINES OUTPUT\n", argv[0]);
        return 2;
    }
    const std::size_t iLines = std::strtoull(argv[1], nullptr, 10);
    const std::string sList = MakeNounList(NounLinesOf(ShippedListBytes()), iLines);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(sList.data(), std::streamsize(sList.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
