// "Essayer la liste": the list saved, the help texts offered, the drill found
// beside the editor or on PATH and started in the list's folder; and the
// command line's file, opened or started as a new list.
#include "editorwindow.h"
#include "nounlines.h"
#include "tryout.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

std::string Line(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}

QByteArray Shipped(const QString& sName) {
    QFile file(QStringLiteral(PLURINOMS_DATA_DIR "/") + sName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// PATH for as long as the object lives.
class TPath {
public:
    explicit TPath(const QString& sPath) : sOld(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(sPath));
    }
    ~TPath() { qputenv("PATH", sOld); }

private:
    QByteArray sOld;
};

} // namespace

class TestListTry : public TEditorTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { end(); }
    void drillStartedInTheListsFolder();
    void changesSavedFirst();
    void listOfAnotherName_data();
    void listOfAnotherName();
    void drillNowhere();
    void drillOnPath();
    void untitledListNotSaved();
    void commandLineFile();

private:
    // A drill that writes where it runs and what it finds there beside itself.
    void makeDrill(const QString& sFolder) {
        QVERIFY(QDir().mkpath(sFolder));
        const QString sDrill = QDir(sFolder).filePath("plurinoms");
        QFile script(sDrill);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n{ pwd; ls; } > \"$0.ran.tmp\" && mv \"$0.ran.tmp\" \"$0.ran\"\n");
        script.close();
        QVERIFY(QFile::setPermissions(sDrill, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
    }
    // What the drill wrote, once it has run: its folder, then its files.
    QStringList drillRun(const QString& sFolder) {
        const QString sRan = QDir(sFolder).filePath("plurinoms.ran");
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sRan), 20000); }();
        QFile ran(sRan);
        if (!ran.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(ran.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QString sBin;
    QString sLists;
};

void TestListTry::init() {
    begin();
    sBin = pCwd->filePath("bin");
    sLists = pCwd->filePath("classe");
    makeDrill(sBin);
    QVERIFY(QDir().mkpath(sLists));
    w()->sDrillDir = sBin;
}

void TestListTry::drillStartedInTheListsFolder() {
    const QString sList = QDir(sLists).filePath("plurinoms.txt");
    pCwd->write("classe/plurinoms.txt", Line("cheval", 'L'));
    QVERIFY(w()->OpenFile(sList));
    const auto pOffer = pAnswerer->expectBox(QMessageBox::Yes);
    QTest::keyClick(w()->tvNouns, Qt::Key_F5);
    QVERIFY(pOffer->bSeen);
    QVERIFY(pOffer->sText.contains(QStringLiteral("help1.txt, help2.txt")));
    const QStringList aRan = drillRun(sBin);
    QVERIFY(!aRan.isEmpty());
    QCOMPARE(QFileInfo(aRan.front()).canonicalFilePath(), QFileInfo(sLists).canonicalFilePath());
    QCOMPARE(aRan.mid(1), (QStringList{"help1.txt", "help2.txt", "plurinoms.txt"}));
    for (const QString& sName : aHelpFileNames)
        QCOMPARE(bytesOf(QDir(sLists).filePath(sName)), Shipped(sName));
    // The next time, nothing is missing: no question.
    QFile::remove(QDir(sBin).filePath("plurinoms.ran"));
    w()->mFileTry->trigger();
    QCOMPARE(drillRun(sBin).size(), 4);
}

void TestListTry::changesSavedFirst() {
    for (const QString& sName : aHelpFileNames)
        pCwd->write("classe/" + sName, "aide\n");
    const QString sList = QDir(sLists).filePath("plurinoms.txt");
    pCwd->write("classe/plurinoms.txt", Line("cheval", 'L'));
    QVERIFY(w()->OpenFile(sList));
    TListModel& model = w()->Model();
    QVERIFY(model.setData(model.index(0, TListModel::colCode), QStringLiteral("l")));
    w()->mFileTry->trigger();
    QCOMPARE(bytesOf(sList), QByteArray::fromStdString(Line("cheval", 'l')));
    QVERIFY(!w()->isWindowModified());
    QCOMPARE(drillRun(sBin).size(), 4);
    // The help texts that were there are kept.
    QCOMPARE(bytesOf(QDir(sLists).filePath("help1.txt")), QByteArray("aide\n"));
}

void TestListTry::listOfAnotherName_data() {
    QTest::addColumn<bool>("there");
    QTest::newRow("no plurinoms.txt there") << false;
    QTest::newRow("a plurinoms.txt there") << true;
}

void TestListTry::listOfAnotherName() {
    QFETCH(bool, there);
    if (there)
        pCwd->write("classe/plurinoms.txt", Line("ancien", '-'));
    pCwd->write("classe/5eB.txt", Line("genou", 'L'));
    QVERIFY(w()->OpenFile(QDir(sLists).filePath("5eB.txt")));
    const auto pRename = pAnswerer->expectBox(QMessageBox::Save);
    const auto pHelp = pAnswerer->expectBox(QMessageBox::No);
    w()->mFileTry->trigger();
    QVERIFY(pRename->bSeen);
    QCOMPARE(pRename->sText.contains(QStringLiteral("sera remplacé")), there);
    QVERIFY(pHelp->bSeen);
    const QString sTarget = QDir(sLists).filePath("plurinoms.txt");
    QCOMPARE(bytesOf(sTarget), QByteArray::fromStdString(Line("genou", 'L')));
    QCOMPARE(w()->FilePath(), sTarget);
    QCOMPARE(drillRun(sBin).mid(1), (QStringList{"5eB.txt", "plurinoms.txt"}));
}

void TestListTry::drillNowhere() {
    const TPath path(pCwd->filePath("vide"));
    w()->sDrillDir = pCwd->filePath("vide");
    for (const QString& sName : aHelpFileNames)
        pCwd->write("classe/" + sName, "aide\n");
    pCwd->write("classe/plurinoms.txt", Line("genou", 'L'));
    QVERIFY(w()->OpenFile(QDir(sLists).filePath("plurinoms.txt")));
    const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
    w()->mFileTry->trigger();
    QVERIFY(pBox->sText.contains(QStringLiteral("introuvable")));
    QCOMPARE(pBox->icon, QMessageBox::Warning);
}

void TestListTry::drillOnPath() {
    // Not beside the editor: the one on PATH.
    const TPath path(sBin);
    QCOMPARE(FindDrill(pCwd->filePath("vide")), QDir(sBin).filePath("plurinoms"));
    // Beside the editor first, whatever PATH holds.
    const QString sBeside = pCwd->filePath("beside");
    makeDrill(sBeside);
    QCOMPARE(FindDrill(sBeside), QDir(sBeside).filePath("plurinoms"));
    // A file of that name that cannot run is passed over.
    QVERIFY(QDir().mkpath(pCwd->filePath("texte")));
    pCwd->write("texte/plurinoms", "pas un programme\n");
    QCOMPARE(FindDrill(pCwd->filePath("texte")), QDir(sBin).filePath("plurinoms"));
}

// A list without findings, so that trying it goes straight to the question
// of its name.
void TestListTry::untitledListNotSaved() {
    w()->Model().InsertLines(0, {NounFileLine("bijou", 'L', "")}, QStringLiteral("test"));
    expectFileChoice(QString());
    w()->mFileTry->trigger();
    QCOMPARE(pChooser->last().Kind, TFileChoice::SaveFile);
    QVERIFY(w()->FilePath().isEmpty());
    QVERIFY(w()->isWindowModified());
    QVERIFY(!w()->sbStatus->currentMessage().contains(QStringLiteral("lancé")));
}

void TestListTry::commandLineFile() {
    // A list that is not there yet is a new list under that name.
    const QString sNew = QDir(sLists).filePath("nouvelle.txt");
    w()->OpenOrCreate(sNew);
    QCOMPARE(w()->FilePath(), sNew);
    QVERIFY(!QFileInfo::exists(sNew));
    QVERIFY(w()->Document().Bytes().size() > 100); // the shipped header
    w()->mFileSaveClick(w());
    QCOMPARE(bytesOf(sNew), documentBytes());
    // One that is there opens; one in a folder that is not is an error.
    pCwd->write("classe/liste.txt", Line("hibou", 'L'));
    w()->OpenOrCreate(QDir(sLists).filePath("liste.txt"));
    QCOMPARE(rowOf(QStringLiteral("hibou")), 0);
    const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
    w()->OpenOrCreate(pCwd->filePath("absent/liste.txt"));
    QVERIFY(pBox->bSeen);
    QCOMPARE(w()->FilePath(), QDir(sLists).filePath("liste.txt"));
}

QTEST_MAIN(TestListTry)
#include "tst_listtry.moc"
