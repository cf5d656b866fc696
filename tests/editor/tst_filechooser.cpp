// The program's file chooser, headless: the platform's dialog (Qt's own on
// the offscreen platform, none being native there) opens on the start folder,
// or the nearest one above it that is there, with the proposed name in its
// field, its filters and its suffix; what a person then picks or types,
// the keyboard in the name field, is what the chooser returns; and under
// any LANG the dialog reads French, its columns too, with Qt's French set
// up as the program sets it up.
#include "bound.h"
#include "dialogfilechooser.h"
#include "translations.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(TFileChoice::TKind)

namespace {

const QString sListFilter = QStringLiteral("Listes de noms (*.txt);;Tous les fichiers (*)");
const QString sPdfFilter = QStringLiteral("Documents PDF (*.pdf)");

// The entries the dialog's list shows for the folder it is in.
QStringList Listed(QFileDialog* pDialog) {
    QStringList aNames;
    auto* pList = pDialog->findChild<QListView*>(QStringLiteral("listView"));
    if (!pList || !pList->model())
        return aNames;
    const QModelIndex root = pList->rootIndex();
    for (int iRow = 0; iRow < pList->model()->rowCount(root); ++iRow)
        aNames << pList->model()->index(iRow, 0, root).data().toString();
    return aNames;
}

// Answers the file dialog that opens next once it is as a person finds it:
// active, the keyboard in its name field, sFolder listed with sEntry among
// its entries. A dialog that is not so within the bound of a step is
// closed, and the reason kept for the test to fail with.
class TWhenReady : public QObject {
public:
    TWhenReady(const QString& sFolderIn, const QString& sEntryIn,
               std::function<void(QFileDialog*)> fnAnswerIn)
        : sFolder(sFolderIn), sEntry(sEntryIn), fnAnswer(std::move(fnAnswerIn)),
          deadline(std::chrono::milliseconds(tStepBound).count()) {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }
    bool answered() const { return bAnswered; }
    const QString& failure() const { return sFailure; }

private:
    void poll() {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const QString sState = pDialog ? state(pDialog) : QStringLiteral("no file dialog");
        if (sState.isEmpty()) {
            timer.stop();
            bAnswered = true;
            fnAnswer(pDialog);
        } else if (deadline.hasExpired()) {
            timer.stop();
            sFailure = QStringLiteral("the dialog was not ready: ") + sState;
            if (pDialog)
                pDialog->reject();
        }
    }
    // What the dialog still lacks, or nothing when it is ready.
    QString state(QFileDialog* pDialog) const {
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!pName)
            return QStringLiteral("not Qt's own dialog");
        if (!pDialog->isActiveWindow() || !pName->hasFocus())
            return QStringLiteral("not active with the keyboard in its name field");
        if (pDialog->directory().absolutePath() != sFolder)
            return QStringLiteral("in %1").arg(pDialog->directory().absolutePath());
        if (!Listed(pDialog).contains(sEntry))
            return QStringLiteral("%1 not listed yet").arg(sEntry);
        return QString();
    }

    const QString sFolder, sEntry;
    std::function<void(QFileDialog*)> fnAnswer;
    QDeadlineTimer deadline;
    QTimer timer;
    bool bAnswered = false;
    QString sFailure;
};

// The button that takes the choice: Open, Save, or Choose for a folder.
QAbstractButton* AcceptButton(QFileDialog* pDialog) {
    auto* pButtons = pDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!pButtons)
        return nullptr;
    return pButtons->button(pDialog->acceptMode() == QFileDialog::AcceptSave
                                ? QDialogButtonBox::Save
                                : QDialogButtonBox::Open);
}

} // namespace

class TestFileChooser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void offersWhatWasAsked_data();
    void offersWhatWasAsked();
    void choiceTaken_data();
    void choiceTaken();
    void readsFrench();

private:
    QString path(const QString& sName) const {
        return sName.isEmpty() ? dir.path() : dir.filePath(sName);
    }
    // Has the chooser answer choice, the dialog answered by fnAnswer once it
    // is ready in sOpensIn; the path chosen, or an empty one.
    QString choose(const TFileChoice& choice, const QString& sOpensIn,
                   std::function<void(QFileDialog*)> fnAnswer) {
        TWhenReady answer(sOpensIn, QStringLiteral("4e A"), std::move(fnAnswer));
        TDialogFileChooser chooser;
        const QString sChosen = chooser.Choose(nullptr, choice);
        const QString sFailure = answer.answered() ? QString()
                                 : answer.failure().isEmpty()
                                     ? QStringLiteral("the dialog was not answered")
                                     : answer.failure();
        [&] { QVERIFY2(sFailure.isEmpty(), qPrintable(sFailure)); }();
        return sChosen;
    }

    std::unique_ptr<QTemporaryDir> pDir;
    QDir dir;
};

// A folder with a list and a lesson's folder in it, for each test.
void TestFileChooser::init() {
    pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(pDir->isValid());
    dir = QDir(pDir->path());
    QVERIFY(dir.mkdir(QStringLiteral("4e A")));
    QFile list(dir.filePath(QStringLiteral("a.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly) && list.write("cheval L\n") == 9);
}

void TestFileChooser::offersWhatWasAsked_data() {
    QTest::addColumn<TFileChoice::TKind>("kind");
    QTest::addColumn<QString>("startIn");
    QTest::addColumn<QString>("opensIn");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("acceptMode");
    QTest::addColumn<int>("fileMode");
    QTest::newRow("open a list") << TFileChoice::OpenFile << ""
                                 << ""
                                 << "" << sListFilter << "" << int(QFileDialog::AcceptOpen)
                                 << int(QFileDialog::ExistingFile);
    QTest::newRow("save a list") << TFileChoice::SaveFile << ""
                                 << ""
                                 << "5e B.txt" << sListFilter << "" << int(QFileDialog::AcceptSave)
                                 << int(QFileDialog::AnyFile);
    QTest::newRow("export a pdf") << TFileChoice::SaveFile << ""
                                  << ""
                                  << "Fiche.pdf" << sPdfFilter << "pdf"
                                  << int(QFileDialog::AcceptSave) << int(QFileDialog::AnyFile);
    QTest::newRow("a folder") << TFileChoice::Folder << ""
                              << ""
                              << ""
                              << ""
                              << "" << int(QFileDialog::AcceptOpen) << int(QFileDialog::Directory);
    // The lessons' folder before the first lesson: opened in the one above.
    QTest::newRow("a folder not made yet")
        << TFileChoice::Folder << "Plurinoms/5e B"
        << ""
        << ""
        << ""
        << "" << int(QFileDialog::AcceptOpen) << int(QFileDialog::Directory);
    QTest::newRow("a name in a folder not made yet")
        << TFileChoice::SaveFile << "Plurinoms"
        << ""
        << "Fiche.pdf" << sPdfFilter << "pdf" << int(QFileDialog::AcceptSave)
        << int(QFileDialog::AnyFile);
}

// Looked at once it has loaded, the dialog is the platform's, in the start
// folder, with the proposed name written; cancelled, it chooses nothing.
void TestFileChooser::offersWhatWasAsked() {
    QFETCH(TFileChoice::TKind, kind);
    QFETCH(QString, startIn);
    QFETCH(QString, opensIn);
    QFETCH(QString, proposed);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(int, acceptMode);
    QFETCH(int, fileMode);
    TFileChoice choice;
    choice.Kind = kind;
    choice.Caption = QStringLiteral("Choisir");
    choice.StartFolder = path(startIn);
    choice.ProposedName = proposed;
    choice.Filter = filter;
    choice.DefaultSuffix = suffix;
    QString sTitle, sName, sSuffix;
    QStringList aFilters;
    int iAcceptMode = -1, iFileMode = -1;
    bool bNativeAllowed = false, bDirsOnly = false;
    const QString sChosen = choose(choice, path(opensIn), [&](QFileDialog* pDialog) {
        sTitle = pDialog->windowTitle();
        sName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        aFilters = pDialog->nameFilters();
        sSuffix = pDialog->defaultSuffix();
        iAcceptMode = int(pDialog->acceptMode());
        iFileMode = int(pDialog->fileMode());
        bNativeAllowed = !pDialog->testOption(QFileDialog::DontUseNativeDialog);
        bDirsOnly = pDialog->testOption(QFileDialog::ShowDirsOnly);
        auto* pButtons = pDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(pButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sChosen, QString());
    QCOMPARE(sTitle, QStringLiteral("Choisir"));
    QVERIFY(bNativeAllowed); // the desktop's own dialog, where it has one
    QCOMPARE(sName, proposed);
    if (!filter.isEmpty()) // else the dialog's own, in its own language
        QCOMPARE(aFilters, filter.split(QStringLiteral(";;")));
    QCOMPARE(sSuffix, suffix);
    QCOMPARE(iAcceptMode, acceptMode);
    QCOMPARE(iFileMode, fileMode);
    QCOMPARE(bDirsOnly, kind == TFileChoice::Folder);
}

void TestFileChooser::choiceTaken_data() {
    QTest::addColumn<TFileChoice::TKind>("kind");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed"); // nothing typed for a null one
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a list typed") << TFileChoice::OpenFile << ""
                                  << ""
                                  << "a.txt"
                                  << "a.txt";
    QTest::newRow("the name proposed") << TFileChoice::SaveFile << "5e B.txt"
                                       << "" << QString() << "5e B.txt";
    QTest::newRow("another name") << TFileChoice::SaveFile << "5e B.txt"
                                  << ""
                                  << "4e B.txt"
                                  << "4e B.txt";
    QTest::newRow("a name without its suffix") << TFileChoice::SaveFile << "Fiche.pdf"
                                               << "pdf"
                                               << "fiche"
                                               << "fiche.pdf";
    QTest::newRow("a folder typed") << TFileChoice::Folder << ""
                                    << ""
                                    << "4e A"
                                    << "4e A";
    QTest::newRow("the folder shown") << TFileChoice::Folder << ""
                                      << "" << QString() << "";
}

// What a person chooses, typing in the name field that has the keyboard,
// is what the chooser returns: a programmatic selectFile() would be ignored
// there, a person's typing is not.
void TestFileChooser::choiceTaken() {
    QFETCH(TFileChoice::TKind, kind);
    QFETCH(QString, proposed);
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    TFileChoice choice;
    choice.Kind = kind;
    choice.Caption = QStringLiteral("Choisir");
    choice.StartFolder = path(QString());
    choice.ProposedName = proposed;
    choice.Filter = kind == TFileChoice::Folder ? QString() : sListFilter;
    choice.DefaultSuffix = suffix;
    bool bClicked = false;
    const QString sChosen = choose(choice, path(QString()), [&](QFileDialog* pDialog) {
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!typed.isNull()) {
            QTest::keyClick(pName, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(pName, typed);
        }
        QAbstractButton* pAccept = AcceptButton(pDialog);
        bClicked = pAccept && pAccept->isEnabled();
        if (bClicked)
            QTest::mouseClick(pAccept, Qt::LeftButton);
        if (pDialog->isVisible())
            pDialog->reject();
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(bClicked);
    QCOMPARE(sChosen, path(chosen));
}

// The detailed view of the dialog in any locale, here LANG=C or en_US (the
// test's environment): the names of the columns, a folder's type, a
// file's size and date, all as French as the rest of the dialog.
void TestFileChooser::readsFrench() {
    QFile file(path(QStringLiteral("b.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(2560, 'x')), 2560);
    QVERIFY(file.flush()); // written before it is dated
    const QDateTime when(QDate(2027, 1, 15), QTime(8, 0));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    TFileChoice choice;
    choice.Caption = QStringLiteral("Choisir");
    choice.StartFolder = path(QString());
    choice.Filter = sListFilter;
    QStringList aHeaders, aFolder, aFile;
    choose(choice, path(QString()), [&](QFileDialog* pDialog) {
        pDialog->setViewMode(QFileDialog::Detail);
        auto* pTree = pDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        const auto row = [pTree](const QString& sName) {
            QStringList aCells;
            const QAbstractItemModel* pModel = pTree->model();
            const QModelIndex root = pTree->rootIndex();
            for (int iRow = 0; iRow < pModel->rowCount(root); ++iRow)
                if (pModel->index(iRow, 0, root).data().toString() == sName)
                    for (int iColumn = 0; iColumn < pModel->columnCount(root); ++iColumn)
                        aCells << pModel->index(iRow, iColumn, root).data().toString();
            return aCells;
        };
        // The sizes and dates come in after the names.
        (void)QTest::qWaitFor([&] { return row(QStringLiteral("b.txt")).value(3).size() > 0; },
                              std::chrono::milliseconds(tStepBound).count());
        for (int iColumn = 0; iColumn < pTree->model()->columnCount(pTree->rootIndex()); ++iColumn)
            aHeaders << pTree->model()->headerData(iColumn, Qt::Horizontal).toString();
        aFolder = row(QStringLiteral("4e A"));
        aFile = row(QStringLiteral("b.txt"));
        pDialog->reject();
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(aHeaders, QStringList({"Nom", "Taille", "Type", "Dernière modification"}));
    QCOMPARE(aFolder.mid(0, 3), QStringList({"4e A", "", "Dossier"}));
    QCOMPARE(aFile.size(), 4);
    QCOMPARE(aFile.mid(0, 2), QStringList({"b.txt", "2,50 Kio"}));
    // The type is the system's MIME database's, in French where it has it.
    QVERIFY2(aFile[2] != QLatin1String("plain text document"), qPrintable(aFile[2]));
    QCOMPARE(aFile[3], QStringLiteral("15/01/2027 08:00"));
}

// Qt's own dialog keeps its settings in the home folder: a home of the
// test's own, made before the application reads where it is.
int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);
    if (!InstallQtTranslations()) {
        std::fputs("Qt's French translation (qtbase_fr, Debian package qt6-translations-l10n) "
                   "is not installed\n",
                   stderr);
        return 1;
    }
    UseFrenchLocale();
    TestFileChooser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filechooser.moc"
