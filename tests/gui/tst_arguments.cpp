// The arguments the application object is given: the program's name alone,
// whatever the command line holds.
#include "toolkit.h"

#include <QtTest>

#include <string>

// Checks which arguments reach the toolkit from a given command line. Each data row is turned into
// a C-style argument array and handed to TToolkitArguments, which must give back one value and a
// null after it. That value is the row's first string, or "plurinoms" when the row has no string
// or an empty one.
class tst_arguments : public QObject {
    Q_OBJECT

private slots:
    void programNameAlone_data() {
        QTest::addColumn<QStringList>("aCommandLine");
        QTest::addColumn<QString>("sName");
        QTest::newRow("no option") << QStringList{"/usr/bin/plurinoms"} << "/usr/bin/plurinoms";
        QTest::newRow("toolkit options")
            << QStringList{"./plurinoms",   "-style", "windows",          "-reverse",
                           "-qwindowtitle", "x",      "-qwindowgeometry", "10x10+0+0",
                           "-stylesheet",   "a.qss"}
            << "./plurinoms";
        QTest::newRow("no name at all") << QStringList{} << "plurinoms";
        QTest::newRow("empty name") << QStringList{""} << "plurinoms";
    }
    void programNameAlone() {
        QFETCH(QStringList, aCommandLine);
        QFETCH(QString, sName);
        std::vector<std::string> aStrings;
        for (const QString& s : aCommandLine)
            aStrings.push_back(s.toStdString());
        // The pointers lead into aStrings, so that vector must be complete before the first one is
        // taken: a later push_back could move the strings.
        std::vector<char*> aArgv;
        for (std::string& s : aStrings)
            aArgv.push_back(s.data());
        // The closing null is not counted in the size passed on. For the row without any name the
        // count is 0 and this null is the first element.
        aArgv.push_back(nullptr);
        TToolkitArguments args(int(aCommandLine.size()), aArgv.data());
        QCOMPARE(args.Count(), 1);
        QCOMPARE(QString::fromLocal8Bit(args.Values()[0]), sName);
        QVERIFY(args.Values()[1] == nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_arguments)
#include "tst_arguments.moc"
