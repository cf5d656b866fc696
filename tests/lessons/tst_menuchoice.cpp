// "Mettre dans le menu…" in the editor's window, headless: the folder choice
// starts among the lessons (in ~/Plurinoms of the test's own home) unless
// the open list is a lesson's, and the box that asks for the entry's title
// leaves its title bar room for the whole title.
#include "editorwindow.h"
#include "lessontest.h"
#include "menuentry.h"

#include <QInputDialog>

class TestMenuChoice : public TEditorTest {
    Q_OBJECT

private slots:
    void init() {
        pHome = std::make_unique<TTestHome>();
        begin();
    }
    void cleanup() {
        end();
        pHome.reset();
    }
    void menuChoiceStartsAmongTheLessons_data();
    void menuChoiceStartsAmongTheLessons();
    void menuTitleWhole();

private:
    std::unique_ptr<TTestHome> pHome;
};

void TestMenuChoice::menuChoiceStartsAmongTheLessons_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("start");
    const QByteArray aPlain = "cheval                        L\n";
    const QByteArray aLesson = "# Leçon : Lundi\n\n" + aPlain;
    const QString sLessons = QStringLiteral("Plurinoms");
    QTest::newRow("new list") << QString() << QByteArray() << sLessons;
    QTest::newRow("list in Documents")
        << QStringLiteral("Documents/plurinoms.txt") << aPlain << sLessons;
    QTest::newRow("list of another name")
        << QStringLiteral("Documents/5e B.txt") << aLesson << sLessons;
    QTest::newRow("list beside the lessons")
        << QStringLiteral("Plurinoms/plurinoms.txt") << aPlain << sLessons;
    QTest::newRow("lesson in the lessons' folder")
        << QStringLiteral("Plurinoms/Lundi/plurinoms.txt") << aPlain
        << QStringLiteral("Plurinoms/Lundi");
    QTest::newRow("lesson made elsewhere") << QStringLiteral("Classes/Lundi/plurinoms.txt")
                                           << aLesson << QStringLiteral("Classes/Lundi");
}

// The lesson to put in the menu is looked for among the lessons, unless the
// open list is one.
void TestMenuChoice::menuChoiceStartsAmongTheLessons() {
    QFETCH(QString, list);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, start);
    if (!list.isEmpty()) {
        const QString sList = pHome->filePath(list);
        QVERIFY(QDir().mkpath(QFileInfo(sList).absolutePath()));
        QFile file(sList);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QVERIFY(w()->OpenFile(sList));
    }
    expectFileChoice(QString());
    w()->mLessonMenu->trigger();
    QCOMPARE(pChooser->last().Kind, TFileChoice::Folder);
    QCOMPARE(pChooser->last().StartFolder, pHome->filePath(start));
}

// The box that asks for the entry's title is wide enough for its title bar
// to show "Mettre dans le menu" whole: in bold, beside the window's icon and
// three buttons, each at least one and a half lines wide.
void TestMenuChoice::menuTitleWhole() {
    const QString sFolder = pHome->filePath(QStringLiteral("Plurinoms/Lundi"));
    QVERIFY(QDir().mkpath(sFolder));
    expectFileChoice(sFolder);
    QString sTitle;
    int iWidth = 0, iNeeded = 0;
    pAnswerer->expect([&](QWidget* pModal) {
        auto* pInput = qobject_cast<QInputDialog*>(pModal);
        QVERIFY(pInput);
        sTitle = pInput->windowTitle();
        QFont bold = pInput->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        iWidth = pInput->width();
        iNeeded = metrics.horizontalAdvance(sTitle) + 6 * metrics.height();
        pInput->reject();
    });
    w()->mLessonMenu->trigger();
    QCOMPARE(sTitle, QStringLiteral("Mettre dans le menu"));
    QVERIFY2(iWidth >= iNeeded, qPrintable(QStringLiteral("%1 < %2").arg(iWidth).arg(iNeeded)));
    QVERIFY(LessonEntries(UserApplicationsDir()).empty());
}

QTEST_MAIN(TestMenuChoice)
#include "tst_menuchoice.moc"
