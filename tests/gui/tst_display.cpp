// The line a start without a graphical display ends with, for each way of
// having none, and the platforms whose plugins are found.
#include "display.h"

#include <QtTest>

// Checks the one-line message for a start that finds no display, then the list of platform plugins
// really installed. The message is built from values passed in: the platform asked for, the X
// display, the Wayland display and the installed plugins. Each row can therefore describe a
// machine unlike the one that runs the test. A row gives the parts that the line must hold and
// those it must not, and the test adds rules that hold for every row.
class tst_display : public QObject {
    Q_OBJECT

private slots:
    void noDisplayLine_data() {
        QTest::addColumn<QString>("sPlatform");
        QTest::addColumn<QString>("sDisplay");
        QTest::addColumn<QString>("sWayland");
        QTest::addColumn<QStringList>("aInstalled");
        QTest::addColumn<QStringList>("aSays");
        QTest::addColumn<QStringList>("aSaysNot");
        const QStringList aAll{"xcb", "wayland", "wayland-egl", "offscreen"};
        // Lacks wayland-egl as well as wayland, so no Wayland platform can be found in it.
        const QStringList aNoWayland{"xcb", "offscreen"};
        QTest::newRow("nothing set")
            << ""
            << ""
            << "" << aAll
            << QStringList{"aucun affichage graphique", "DISPLAY (X11)", "WAYLAND_DISPLAY"}
            << QStringList{};
        QTest::newRow("X display that does not answer")
            << ""
            << ":5"
            << "" << aAll << QStringList{"DISPLAY=:5 ne répond pas"} << QStringList{};
        // What follows the colon is options for the plugin: the platform is still xcb, and the X
        // display is the one to name.
        QTest::newRow("xcb with options")
            << "xcb:nograb"
            << ":7"
            << "" << aAll << QStringList{"DISPLAY=:7 ne répond pas"} << QStringList{};
        QTest::newRow("Wayland without its plugin")
            << "wayland"
            << ""
            << "wayland-0" << aNoWayland << QStringList{"QT_QPA_PLATFORM=wayland", "qt6-wayland"}
            << QStringList{};
        // An X display is set too, but Wayland was asked for, so the line is about the compositor.
        QTest::newRow("Wayland compositor that does not answer")
            << "wayland"
            << ":0"
            << "wayland-1" << aAll << QStringList{"WAYLAND_DISPLAY=wayland-1 ne répond pas"}
            << QStringList{};
        // The full stop in "DISPLAY=:0." is part of the text looked for: the value must end there.
        QTest::newRow("Wayland forced, no Wayland display, an X display")
            << "wayland"
            << ":0"
            << "" << aAll
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY", "DISPLAY=:0."}
            << QStringList{};
        // wayland-egl counts as Wayland too, and the line repeats the name as it was given.
        QTest::newRow("Wayland forced, no display at all")
            << "wayland-egl"
            << ""
            << "" << aAll << QStringList{"QT_QPA_PLATFORM=wayland-egl", "WAYLAND_DISPLAY"}
            << QStringList{};
        // Several platforms may be given, separated by semicolons. As xcb is among them and
        // installed, the missing Wayland plugin is not the thing to report, and the package must
        // not be named.
        QTest::newRow("Wayland, else X, without the Wayland plugin")
            << "wayland;xcb"
            << ""
            << "" << aNoWayland << QStringList{"aucun affichage graphique"} << QStringList{};
        // A display is set, yet the line must speak of the platform, since foo is not in the
        // installed list.
        QTest::newRow("unknown platform")
            << "foo"
            << ":0"
            << "" << aAll << QStringList{"QT_QPA_PLATFORM=foo", "aucune plateforme installée"}
            << QStringList{};
        // X asked for: the X display is named, not the Wayland one that is set
        // beside it.
        QTest::newRow("X asked, a Wayland display set too")
            << "xcb"
            << ":7"
            << "wayland-0" << aAll << QStringList{"DISPLAY=:7 ne répond pas"}
            << QStringList{"WAYLAND_DISPLAY", "Wayland"};
        // Qt takes the platform's name in any case.
        QTest::newRow("XCB in capitals") << "XCB"
                                         << ":7"
                                         << "" << aAll << QStringList{"DISPLAY=:7 ne répond pas"}
                                         << QStringList{"aucune plateforme installée"};
        // The plugin is recognised whatever the case, but the line shows the value as it was
        // typed, with its capital.
        QTest::newRow("Wayland in capitals without its plugin")
            << "Wayland"
            << ""
            << "wayland-0" << aNoWayland << QStringList{"QT_QPA_PLATFORM=Wayland", "qt6-wayland"}
            << QStringList{"aucune plateforme installée"};
    }

    void noDisplayLine() {
        QFETCH(QString, sPlatform);
        QFETCH(QString, sDisplay);
        QFETCH(QString, sWayland);
        QFETCH(QStringList, aInstalled);
        QFETCH(QStringList, aSays);
        QFETCH(QStringList, aSaysNot);
        // The three values go in the order platform, X display, Wayland display. All are strings,
        // so two of them swapped would still compile.
        const QString sLine =
            NoDisplayLine("plurinoms", {sPlatform, sDisplay, sWayland}, aInstalled);
        // The colon has a no-break space before it, as French typography wants; an ordinary space
        // would fail here.
        QVERIFY2(sLine.startsWith(QStringLiteral("plurinoms\u00A0: ")), qPrintable(sLine));
        QVERIFY2(!sLine.contains(u'\n'), qPrintable(sLine));
        for (const QString& sPart : aSays)
            QVERIFY2(sLine.contains(sPart), qPrintable(sLine));
        // The search minds the case, so "Wayland" and "WAYLAND_DISPLAY" are separate entries where
        // both are banned.
        for (const QString& sPart : aSaysNot)
            QVERIFY2(!sLine.contains(sPart), qPrintable(sLine));
        // A display that is set is not asked for again.
        if (!sDisplay.isEmpty() || !sWayland.isEmpty())
            QVERIFY2(!sLine.contains(QStringLiteral("aucun affichage graphique")),
                     qPrintable(sLine));
        // Only a missing Wayland plugin names the package.
        QCOMPARE(sLine.contains(QStringLiteral("qt6-wayland")),
                 aSays.contains(QStringLiteral("qt6-wayland")));
    }

    // Unlike the rows above, this depends on the Qt of the machine: it fails where the xcb or the
    // offscreen plugin is not installed.
    void installedPlatforms() {
        const QStringList aInstalled = InstalledPlatforms();
        QVERIFY2(aInstalled.contains(QStringLiteral("xcb")), qPrintable(aInstalled.join(u' ')));
        QVERIFY2(aInstalled.contains(QStringLiteral("offscreen")),
                 qPrintable(aInstalled.join(u' ')));
        QVERIFY(!aInstalled.contains(QStringLiteral("foo")));
    }
};

QTEST_MAIN(tst_display)
#include "tst_display.moc"
