// Dead keys as the programs set them up: a window with one line edit, the
// keys given as xdotool key names typed into it, and its text printed, so
// that the test compares what each locale composes.
// Usage: onscreen-deadkeys KEY...
#include "compose.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    UseComposeTableThatExists();
    QApplication app(argc, argv);
    QStringList aKeys = QCoreApplication::arguments().mid(1);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("dead keys"));
    edit.show();
    edit.activateWindow();
    if (!QTest::qWaitForWindowActive(&edit, 10000)) {
        std::fprintf(stderr, "onscreen-deadkeys: the window did not become active\n");
        return 1;
    }
    QProcess xdotool;
    xdotool.start(
        QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
            aKeys);
    if (!xdotool.waitForStarted(10000))
        return 1;
    // The keys arrive through this event loop while xdotool sends them.
    for (int i = 0; i < 200 && xdotool.state() != QProcess::NotRunning; ++i)
        QTest::qWait(50);
    QTest::qWait(300);
    std::printf("%s\n", edit.text().toUtf8().constData());
    return 0;
}
