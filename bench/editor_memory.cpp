// bench-editor-memory drill|editor|none LIST: the peak resident memory of a
// process that shows LIST in the drill (started in the list's folder, which
// must name it plurinoms.txt) or in the editor, or shows nothing, and the time
// from the start of main() to the window painted with the list:
//     ms=123.4 peak_kib=45678
// The three run the same binary, so that they differ only in what they show.
#include "help.h"
#include "listes.h"
#include "plurinoms.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

long PeakKib() {
    std::ifstream status("/proc/self/status");
    std::string sLine;
    while (std::getline(status, sLine))
        if (sLine.rfind("VmHWM:", 0) == 0)
            return std::stol(sLine.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const auto tStart = std::chrono::steady_clock::now();
    if (argc != 3 || (std::strcmp(argv[1], "drill") != 0 && std::strcmp(argv[1], "editor") != 0 &&
                      std::strcmp(argv[1], "none") != 0)) {
        std::fprintf(stderr, "usage: %s drill|editor|none LIST\n", argv[0]);
        return 2;
    }
    const std::string sMode = argv[1];
    const QString sList = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    int iArgc = 1;
    QApplication app(iArgc, argv);
    std::unique_ptr<QWidget> pShown;
    std::unique_ptr<TfHelp> pHelp;
    if (sMode == "drill") {
        QDir::setCurrent(QFileInfo(sList).absolutePath());
        pShown = std::make_unique<TfPlurinoms>();
        pHelp = std::make_unique<TfHelp>();
    } else if (sMode == "editor") {
        auto pEditor = std::make_unique<TfListes>();
        pEditor->resize(1100, 800);
        if (!pEditor->OpenFile(sList)) {
            std::fprintf(stderr, "%s: the editor did not open %s\n", argv[0], argv[2]);
            return 1;
        }
        pShown = std::move(pEditor);
    }
    if (pShown) {
        pShown->show();
        pShown->repaint();
    }
    QApplication::processEvents();
    const double dMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tStart)
            .count();
    std::printf("ms=%.1f peak_kib=%ld\n", dMs, PeakKib());
    return 0;
}
