// Qt's own French texts: with the translation loaded, the dialogs and menus that
// Qt draws read French ("Annuler", "Copier"), while every text the program
// names itself, the English unhandled-error dialog among them, stays as it is.
#include "fixtures.h"

#include "guard.h"
#include "translations.h"

#include <QLineEdit>
#include <QMenu>

namespace {

// Every text a window shows: its title, and the texts of its labels, buttons,
// edit fields, menus and menu items, keyed by the object's name.
QMap<QString, QString> Texts(QWidget* pWindow) {
    QMap<QString, QString> aTexts;
    aTexts.insert(pWindow->objectName() + ".windowTitle", pWindow->windowTitle());
    for (QLabel* p : pWindow->findChildren<QLabel*>())
        aTexts.insert(p->objectName() + ".text", p->text());
    for (QAbstractButton* p : pWindow->findChildren<QAbstractButton*>())
        aTexts.insert(p->objectName() + ".text", p->text());
    for (QLineEdit* p : pWindow->findChildren<QLineEdit*>())
        aTexts.insert(p->objectName() + ".text", p->text());
    for (QMenu* p : pWindow->findChildren<QMenu*>())
        aTexts.insert(p->objectName() + ".title", p->title());
    for (QAction* p : pWindow->findChildren<QAction*>())
        if (!p->objectName().isEmpty())
            aTexts.insert(p->objectName() + ".text", p->text());
    return aTexts;
}

// The captions of a dialog's push buttons, without their mnemonic marks.
QStringList ButtonTexts(QWidget* pDialog) {
    QStringList aTexts;
    for (QPushButton* pButton : pDialog->findChildren<QPushButton*>())
        aTexts << pButton->text().remove('&');
    aTexts.sort();
    return aTexts;
}

enum class TDialog { QuestionCount, UnhandledError, EndOfExercise, Information };

} // namespace

Q_DECLARE_METATYPE(TDialog)

class tst_translations : public TWindowTest {
    Q_OBJECT

    QMap<QString, QString> aEnglishMain, aEnglishHelp;

    void start() {
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        pCwd->write("help1.txt", "Grammaire\n");
        pCwd->write("help2.txt", "Programme\n");
        windows.create();
        QVERIFY(windows.show());
    }

    // Opens the dialog of a row; the answerer has been told what to do with it.
    void open(TDialog dialog) {
        switch (dialog) {
        case TDialog::QuestionCount:
            w()->mOptionsQuestions->trigger();
            break;
        case TDialog::UnhandledError:
            RunGuarded([] { throw std::runtime_error("File not found"); });
            break;
        case TDialog::EndOfExercise:
            // The list's twelve nouns make the exercise; the last answer ends it.
            QCOMPARE(w()->iQuestions, 12);
            for (int i = 0; i < 2 * 12; ++i)
                w()->btQuestion->click();
            break;
        case TDialog::Information:
            w()->mHelpAbout->trigger();
            break;
        }
    }

private slots:
    // The texts before the translation is loaded, then the translation, once for
    // the whole process.
    void initTestCase() {
        begin();
        start();
        aEnglishMain = Texts(w());
        aEnglishHelp = Texts(h());
        end();
        QVERIFY2(InstallQtTranslations(),
                 "Qt's French translation (qtbase_fr, Debian package qt6-translations-l10n) "
                 "is not installed");
    }
    void init() {
        begin();
        start();
    }
    void cleanup() { end(); }

    // The windows built with the translation show exactly the texts built without.
    void windowTextsUnchanged() {
        QVERIFY(aEnglishMain.size() > 20);
        QCOMPARE(Texts(w()), aEnglishMain);
        QCOMPARE(Texts(h()), aEnglishHelp);
        QCOMPARE(w()->btQuestion->text(), QString("Commencer"));
        QCOMPARE(w()->mOptionsQuestions->text(), QString("Nombre de questions ..."));
        QCOMPARE(h()->btClose->text(), QString("Close"));
    }

    void dialogButtons_data() {
        QTest::addColumn<TDialog>("dialog");
        QTest::addColumn<QStringList>("aButtons");
        QTest::addColumn<QString>("sText");
        QTest::newRow("question count")
            << TDialog::QuestionCount << QStringList{"Annuler", "OK"} << QString();
        QTest::newRow("unhandled error") << TDialog::UnhandledError << QStringList{"Abort", "OK"}
                                         << QString("File not found." + sDialogTail);
        QTest::newRow("end of exercise")
            << TDialog::EndOfExercise << QStringList{"OK"} << QString("Fin de l'exercice.");
        QTest::newRow("information") << TDialog::Information << QStringList{"OK"} << QString();
    }
    void dialogButtons() {
        QFETCH(TDialog, dialog);
        QFETCH(QStringList, aButtons);
        QFETCH(QString, sText);
        QStringList aSeen;
        QString sSeenText;
        pAnswerer->expect([&](QWidget* pModal) {
            aSeen = ButtonTexts(pModal);
            if (auto* pBox = qobject_cast<QMessageBox*>(pModal)) {
                sSeenText = pBox->text();
                pBox->button(QMessageBox::Ok)->click();
            } else {
                qobject_cast<QDialog*>(pModal)->reject();
            }
        });
        open(dialog);
        QCOMPARE(aSeen, aButtons);
        if (!sText.isNull())
            QCOMPARE(sSeenText, sText);
    }

    // The right-click menu of the edit fields is Qt's own, and now French.
    void editMenu_data() {
        QTest::addColumn<QString>("sItem");
        for (const char* sItem : {"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer",
                                  "Tout sélectionner"})
            QTest::newRow(sItem) << QString::fromUtf8(sItem);
    }
    void editMenu() {
        QFETCH(QString, sItem);
        const std::unique_ptr<QMenu> pMenu(w()->edPl->createStandardContextMenu());
        QStringList aItems;
        for (QAction* pAction : pMenu->actions())
            aItems << pAction->text().remove('&').section('\t', 0, 0);
        QVERIFY2(aItems.contains(sItem), qPrintable(aItems.join(", ")));
    }
};

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
