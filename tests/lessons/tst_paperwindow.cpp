// The list on paper from the editor's window, headless: the worksheet
// exported as PDF under the name the teacher chooses (or in the folder
// chosen instead of a file), printed on A4 or to the file that the print
// dialog offers, the title typed for one kept for the other, the choices of
// the dialog kept between runs in the editor's settings.
#include "editorwindow.h"
#include "lesson.h"
#include "lessontest.h"
#include "nounlines.h"
#include "paperfile.h"
#include "worksheet.h"
#include "worksheetdialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

std::string ShippedList() {
    QFile file(QStringLiteral(PLURINOMS_DATA_DIR "/plurinoms.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

class TestPaperWindow : public TEditorTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }
    void exportedAsPdf();
    void printed();
    void titleKept();
    void choicesKept();
    void printedToTheFileOffered();
    void exportedIntoAFolder();
    void pdfFileFor_data();
    void pdfFileFor();

private:
    QString openShipped() {
        const QString sList = file(QStringLiteral("plurinoms.txt"), ShippedList());
        [&] { QVERIFY(w()->OpenFile(sList)); }();
        return sList;
    }
    // Answers the worksheet dialog: fnFill reads and sets it, then it is
    // confirmed.
    void expectWorksheet(std::function<void(TfWorksheet*)> fnFill) {
        pAnswerer->expect([fnFill](QWidget* pModal) {
            auto* pDialog = qobject_cast<TfWorksheet*>(pModal);
            QVERIFY2(pDialog, qPrintable(pModal->metaObject()->className()));
            fnFill(pDialog);
            pDialog->accept();
        });
    }
    // Answers the print dialog with the PDF file sPdf; an empty one cancels.
    void expectPrintTo(const QString& sPdf) {
        pAnswerer->expect([sPdf](QWidget* pModal) {
            auto* pDialog = qobject_cast<QPrintDialog*>(pModal);
            QVERIFY2(pDialog, qPrintable(pModal->metaObject()->className()));
            if (sPdf.isEmpty()) {
                pDialog->reject();
                return;
            }
            // Without a printer, Qt's dialog offers a file: its name's field.
            auto* pFile = pDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY2(pFile, "the print dialog has no field for a file's name");
            pFile->setText(sPdf);
            pDialog->accept();
        });
    }
};

void TestPaperWindow::exportedAsPdf() {
    openShipped();
    bool bOffered = false;
    pAnswerer->expect([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<TfWorksheet*>(pModal);
        QVERIFY(pDialog);
        bOffered = pDialog->laCount->text().startsWith(
            QStringLiteral("%1 noms").arg(PrintableNouns(w()->Document()).Nouns.size()));
        pDialog->edTitle->setText(QStringLiteral("Toute la liste"));
        pDialog->ckKey->setChecked(false);
        pDialog->rbShuffled->setChecked(true);
        pDialog->accept();
    });
    expectFileChoice(pCwd->filePath(QStringLiteral("fiche.pdf")));
    w()->mFileExportPdf->trigger();
    QVERIFY(bOffered);
    // Offered under the worksheet's title, beside the list, as a PDF.
    QCOMPARE(pChooser->last().Kind, TFileChoice::SaveFile);
    QCOMPARE(pChooser->last().Caption, QStringLiteral("Exporter en PDF"));
    QCOMPARE(pChooser->last().StartFolder, pCwd->path());
    QCOMPARE(pChooser->last().ProposedName, QStringLiteral("Toute la liste.pdf"));
    QCOMPARE(pChooser->last().DefaultSuffix, QStringLiteral("pdf"));
    const QString sPdf = pCwd->filePath(QStringLiteral("fiche.pdf"));
    QVERIFY(bytesOf(sPdf).startsWith("%PDF-"));
    const TRun text = RunProgram(QStringLiteral("pdftotext"), {sPdf, QStringLiteral("-")});
    QVERIFY2(text.iStatus == 0, Said(text));
    QVERIFY(text.aOut.contains("Toute la liste"));
    QVERIFY(text.aOut.contains("Fiche — page 1 sur"));
    QVERIFY(!text.aOut.contains("Corrigé"));
    QVERIFY2(w()->sbStatus->currentMessage().contains("fiche.pdf enregistré"),
             qPrintable(w()->sbStatus->currentMessage()));
}

// Printed on A4; the print dialog's file stands for a printer.
void TestPaperWindow::printed() {
    openShipped();
    expectWorksheet([](TfWorksheet*) {});
    const QString sPdf = pCwd->filePath(QStringLiteral("printed.pdf"));
    expectPrintTo(sPdf);
    w()->mFilePrint->trigger();
    QVERIFY(bytesOf(sPdf).startsWith("%PDF-"));
    const TRun info = RunProgram(QStringLiteral("pdfinfo"), {sPdf});
    QVERIFY2(info.aOut.contains("(A4)"), Said(info));
    QVERIFY2(w()->sbStatus->currentMessage().startsWith("Envoyé à l'imprimante\u00A0: "),
             qPrintable(w()->sbStatus->currentMessage()));
}

// The title typed for the PDF is offered for printing, and printing's for
// the PDF; another list starts again from its own.
void TestPaperWindow::titleKept() {
    openShipped();
    QStringList aOffered;
    const auto typeTitle = [&](const QString& sTitle) {
        expectWorksheet([&aOffered, sTitle](TfWorksheet* pDialog) {
            aOffered << pDialog->edTitle->text();
            if (!sTitle.isNull())
                pDialog->edTitle->setText(sTitle);
        });
    };
    typeTitle(QStringLiteral("Dictée du lundi"));
    expectFileChoice(pCwd->filePath(QStringLiteral("lundi.pdf")));
    w()->mFileExportPdf->trigger();
    typeTitle(QString());
    expectPrintTo(QString());
    w()->mFilePrint->trigger();
    typeTitle(QStringLiteral("Dictée du mardi"));
    expectPrintTo(QString());
    w()->mFilePrint->trigger();
    typeTitle(QString());
    expectFileChoice(QString());
    w()->mFileExportPdf->trigger();
    QCOMPARE(pChooser->last().ProposedName, QStringLiteral("Dictée du mardi.pdf"));
    // A lesson offers its own title.
    TListDocument list;
    list.Load(NounFileLine("cheval", 'L', "\n"));
    TLessonPlan plan;
    plan.Title = QStringLiteral("Les noms en -al");
    const QString sLesson = file(QStringLiteral("lecon.txt"), LessonListText(list, {0}, plan));
    QVERIFY(w()->OpenFile(sLesson));
    typeTitle(QString());
    expectPrintTo(QString());
    w()->mFilePrint->trigger();
    QCOMPARE(aOffered, QStringList({QString(), "Dictée du lundi", "Dictée du lundi",
                                    "Dictée du mardi", "Les noms en -al"}));
}

// The parts, the columns, the articles and the order chosen are those of
// the next time, in this window and in the next run's.
void TestPaperWindow::choicesKept() {
    openShipped();
    TPaperChoice offered;
    expectWorksheet([&offered](TfWorksheet* pDialog) {
        offered = pDialog->Choice();
        pDialog->rbOneColumn->setChecked(true);
        pDialog->ckArticles->setChecked(true);
        pDialog->ckKey->setChecked(false);
        pDialog->rbShuffled->setChecked(true);
    });
    expectPrintTo(QString());
    w()->mFilePrint->trigger();
    // Forty nouns to a page and the key, in the list's order, the first time.
    QCOMPARE(offered.Options.Columns, 2);
    QVERIFY(offered.Options.Sheet && offered.Options.Key && !offered.Shuffled &&
            !offered.Options.Articles);

    pWindow = std::make_unique<TfListes>(nullptr, pSettings.get());
    pWindow->SetFileChooser(pChooser);
    openShipped();
    const QString sPdf = pCwd->filePath(QStringLiteral("kept.pdf"));
    expectWorksheet([&offered](TfWorksheet* pDialog) { offered = pDialog->Choice(); });
    expectFileChoice(sPdf);
    w()->mFileExportPdf->trigger();
    QCOMPARE(offered.Options.Columns, 1);
    QVERIFY(offered.Options.Sheet && !offered.Options.Key && offered.Shuffled &&
            offered.Options.Articles);
    const TRun text = RunProgram(QStringLiteral("pdftotext"), {sPdf, QStringLiteral("-")});
    QVERIFY2(text.iStatus == 0, Said(text));
    QVERIFY(!text.aOut.contains("Corrigé"));
    // Without a dictionary, the pupil writes each article.
    QVERIFY(text.aOut.contains("______ abeille"));
    QVERIFY(text.aOut.contains("des ___________"));
}

// The print dialog offers a file named after the title beside the list,
// not a folder, which it would refuse: taken as it is, the worksheet is
// written there.
void TestPaperWindow::printedToTheFileOffered() {
    openShipped();
    expectWorksheet(
        [](TfWorksheet* pDialog) { pDialog->edTitle->setText(QStringLiteral("5e B")); });
    QString sOffered;
    pAnswerer->expect([&sOffered](QWidget* pModal) {
        auto* pDialog = qobject_cast<QPrintDialog*>(pModal);
        QVERIFY2(pDialog, qPrintable(pModal->metaObject()->className()));
        auto* pFile = pDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY2(pFile, "the print dialog has no field for a file's name");
        sOffered = pFile->text();
        pDialog->accept();
    });
    w()->mFilePrint->trigger();
    const QString sPdf = pCwd->filePath(QStringLiteral("5e B.pdf"));
    QCOMPARE(sOffered, sPdf);
    QVERIFY(bytesOf(sPdf).startsWith("%PDF-"));
}

// A folder chosen instead of a file gets the file offered; once that file is
// there, a folder chosen again is refused and the file left as it was.
void TestPaperWindow::exportedIntoAFolder() {
    openShipped();
    const QString sFolder = pCwd->filePath(QStringLiteral("fiches"));
    QVERIFY(QDir().mkpath(sFolder));
    const auto exportTo = [this](const QString& sChosen) {
        expectWorksheet(
            [](TfWorksheet* pDialog) { pDialog->edTitle->setText(QStringLiteral("5e B")); });
        expectFileChoice(sChosen);
    };
    exportTo(sFolder);
    w()->mFileExportPdf->trigger();
    const QString sPdf = QDir(sFolder).filePath(QStringLiteral("5e B.pdf"));
    const QByteArray aFirst = bytesOf(sPdf);
    QVERIFY(aFirst.startsWith("%PDF-"));
    exportTo(sFolder);
    const auto pRefused = pAnswerer->expectBox(QMessageBox::Ok);
    w()->mFileExportPdf->trigger();
    QVERIFY(pRefused->bSeen);
    QCOMPARE(pRefused->icon, QMessageBox::Warning);
    QVERIFY2(pRefused->sText.contains(QStringLiteral(" est un dossier")),
             qPrintable(pRefused->sText));
    QCOMPARE(bytesOf(sPdf), aFirst);
    QVERIFY(QFileInfo(sFolder).isDir());
}

// The file written for a choice, in the test's folder, which holds
// "dossier/vu.pdf"; the name offered is "vu.pdf".
void TestPaperWindow::pdfFileFor_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("file"); // empty: refused
    QTest::newRow("a file") << "fiche.pdf"
                            << "fiche.pdf";
    QTest::newRow("a file that is there") << "dossier/vu.pdf"
                                          << "dossier/vu.pdf";
    QTest::newRow("a folder") << "."
                              << "vu.pdf";
    QTest::newRow("a folder that holds the file") << "dossier" << QString();
}

void TestPaperWindow::pdfFileFor() {
    QFETCH(QString, chosen);
    QFETCH(QString, file);
    QVERIFY(QDir().mkpath(pCwd->filePath(QStringLiteral("dossier"))));
    pCwd->write(QStringLiteral("dossier/vu.pdf"), "%PDF-");
    QString sError;
    const QString sPdf = PdfFileFor(pCwd->filePath(chosen), QStringLiteral("vu.pdf"), sError);
    if (file.isEmpty()) {
        QVERIFY(sPdf.isEmpty());
        QVERIFY2(sError.contains(QStringLiteral("«\u00A0vu.pdf\u00A0»")), qPrintable(sError));
    } else {
        QCOMPARE(QFileInfo(sPdf).absoluteFilePath(),
                 QFileInfo(pCwd->filePath(file)).absoluteFilePath());
        QVERIFY(sError.isEmpty());
    }
}

QTEST_MAIN(TestPaperWindow)
#include "tst_paperwindow.moc"
