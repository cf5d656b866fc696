// "Confirmer les codes suggérés": the box that lists the codes it will write,
// noun by noun with their plural, and leaves out, naming them, the
// suggestions whose plural the dictionary does not know; such a suggestion
// is confirmed alone, the dictionary's remark shown.
#include "editorwindow.h"
#include "french.h"
#include "nounlines.h"

namespace {

std::string Line(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}

// A text of the program's, with the spaces of French typography.
QString Typeset(const QString& s) {
    return QString::fromStdString(FrenchSpaces(s.toStdString()));
}

// The nouns without a code, from row 1 on; row 0 has one.
const QStringList aNouns{"bijou", "cheval", "chacal", "ciel", "bocal"};

// What a box showed, and the button pressed.
struct TSeenConfirm {
    bool bSeen = false;
    QString sText;
    QStringList aButtons;
    QString sDefault;
    QString sCancel; // the text of the box's Cancel, in Qt's words
};

} // namespace

class TestListConfirm : public TEditorTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }
    void confirmed_data();
    void confirmed();
    void oneAtATime_data();
    void oneAtATime();
    void manyCounted();

private:
    // The window again, with a dictionary of the words aWords where it looks.
    void withDictionary(const QStringList& aWords) {
        pCwd->write("fr_FR.aff", "SET UTF-8\n");
        pCwd->write("fr_FR.dic", QString::number(aWords.size()).toStdString() + "\n" +
                                     aWords.join(u'\n').toStdString() + "\n");
        pWindow = std::make_unique<TfListes>(nullptr, pSettings.get());
        pWindow->show();
        pWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWindow.get()));
    }
    // The list: "chat" with its code, then aNouns without one.
    void openList() {
        std::string sList = Line("chat", '-');
        for (const QString& sNoun : aNouns)
            sList += sNoun.toStdString() + "\n";
        QVERIFY(w()->OpenFile(file(QStringLiteral("liste.txt"), sList)));
    }
    void select(const QStringList& aSelected) {
        QItemSelection selection;
        for (const QString& sNoun : aSelected) {
            const int iRow = rowOf(sNoun);
            QVERIFY2(iRow >= 0, qPrintable(sNoun));
            selection.select(w()->Model().index(iRow, 0),
                             w()->Model().index(iRow, TListModel::iColumns - 1));
        }
        w()->tvNouns->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
    // The next box is read, and the button sButton pressed (Cancel: empty).
    std::shared_ptr<TSeenConfirm> expectConfirm(const QString& sButton) {
        auto pSeen = std::make_shared<TSeenConfirm>();
        pAnswerer->expect([pSeen, sButton](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            QVERIFY2(pBox, qPrintable(pModal->windowTitle()));
            pSeen->bSeen = true;
            pSeen->sText = pBox->text();
            for (QAbstractButton* pButton : pBox->buttons())
                pSeen->aButtons << pButton->text();
            if (pBox->defaultButton())
                pSeen->sDefault = pBox->defaultButton()->text();
            if (pBox->button(QMessageBox::Cancel))
                pSeen->sCancel = pBox->button(QMessageBox::Cancel)->text();
            QAbstractButton* pPressed =
                pBox->button(pBox->button(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel);
            for (QAbstractButton* pButton : pBox->buttons())
                if (!sButton.isEmpty() && pButton->text() == sButton)
                    pPressed = pButton;
            QVERIFY(pPressed);
            pPressed->click();
        });
        return pSeen;
    }
    // The nouns of the list that have a code now, in order.
    QStringList coded() {
        QStringList aCoded;
        for (int iRow = 0; iRow < w()->Model().rowCount(); ++iRow)
            if (w()->Model().Info(iRow).Kind == TLineKind::Noun)
                aCoded << w()->Model().Info(iRow).Noun + u' ' + w()->Model().Info(iRow).Code;
        return aCoded;
    }
};

void TestListConfirm::confirmed_data() {
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<QString>("button"); // empty: Cancel, or OK where it is the only one
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("coded");
    QTest::addColumn<QString>("status");
    const QString sSure = Typeset("5 codes suggérés seront confirmés\u00A0:\n\n"
                                  "bijou → bijoux\ncheval → chevaux\nchacal → chacals\n"
                                  "ciel → cieux ou ciels\nbocal → bocaux");
    QTest::newRow("no dictionary: all five")
        << false << "Confirmer" << aNouns << sSure
        << QStringList{"chat -", "bijou L", "cheval L", "chacal L", "ciel =", "bocal L"}
        << "5 codes confirmés.";
    QTest::newRow("no dictionary, cancelled")
        << false << QString() << aNouns << sSure << QStringList{"chat -"}
        << "0 code confirmé. 5 codes suggérés restent à confirmer.";
    // The dictionary knows neither chacals nor chacaux; ciel gets the plurals
    // its line gives, which no dictionary objects to. The rows of the
    // selection are taken in the list's order.
    const QString sLeftOut =
        Typeset("3 codes suggérés seront confirmés\u00A0:\n\nbijou → bijoux\ncheval → chevaux\n"
                "ciel → cieux ou ciels\n\n"
                "1 suggestion est laissée de côté\u00A0:\n\n"
                "chacal → chacals, que le dictionnaire ne connaît pas\n\n"
                "Une suggestion laissée de côté se confirme seule\u00A0: sélectionnez sa ligne et "
                "confirmez-la, ou choisissez son code dans la colonne Code.");
    QTest::newRow("dictionary: two left out")
        << true << "Confirmer" << QStringList{"ciel", "cheval", "chacal", "bijou"} << sLeftOut
        << QStringList{"chat -", "bijou L", "cheval L", "ciel ="}
        << "3 codes confirmés. 1 code suggéré reste à confirmer.";
    // One sure code is written at once only when it is the one suggestion.
    QTest::newRow("dictionary: one sure, one left out")
        << true << "Confirmer" << QStringList{"cheval", "chacal"}
        << Typeset("1 code suggéré sera confirmé :\n\ncheval → chevaux\n\n"
                   "1 suggestion est laissée de côté :\n\n"
                   "chacal → chacals, que le dictionnaire ne connaît pas\n\n"
                   "Une suggestion laissée de côté se confirme seule : sélectionnez sa ligne et "
                   "confirmez-la, ou choisissez son code dans la colonne Code.")
        << QStringList{"chat -", "cheval L"}
        << "1 code confirmé. 1 code suggéré reste à confirmer.";
    QTest::newRow("dictionary: only those left out")
        << true << QString() << QStringList{"chacal", "bocal"}
        << Typeset(
               "Aucun code suggéré n'est confirmé\u00A0:\n\n"
               "chacal → chacals, que le dictionnaire ne connaît pas\n"
               "bocal → bocaux, que le dictionnaire ne connaît pas\n\n"
               "Une suggestion laissée de côté se confirme seule\u00A0: sélectionnez sa ligne et "
               "confirmez-la, ou choisissez son code dans la colonne Code.")
        << QStringList{"chat -"} << "0 code confirmé. 2 codes suggérés restent à confirmer.";
}

void TestListConfirm::confirmed() {
    QFETCH(bool, dictionary);
    QFETCH(QString, button);
    QFETCH(QStringList, selected);
    QFETCH(QString, text);
    QFETCH(QStringList, coded);
    QFETCH(QString, status);
    if (dictionary)
        withDictionary({"bijoux", "chevaux", "chats"});
    openList();
    select(selected);
    const auto pBox = expectConfirm(button);
    w()->mEditConfirm->trigger();
    QVERIFY(pBox->bSeen);
    QCOMPARE(pBox->sText, text);
    QCOMPARE(this->coded(), coded);
    QCOMPARE(w()->sbStatus->currentMessage(), status);
    // One step, whatever it confirmed.
    QCOMPARE(w()->Stack().count(), coded.size() > 1 ? 1 : 0);
}

void TestListConfirm::oneAtATime_data() {
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("objection");
    QTest::addColumn<QString>("coded");
    const QString sChacal = Typeset(
        "Le code suggéré pour «\u00A0chacal\u00A0» est L\u00A0: «\u00A0chacals\u00A0» n'est "
        "pas dans le dictionnaire français");
    QTest::newRow("unknown plural, confirmed") << "chacal"
                                               << "Confirmer quand même" << sChacal << "chacal L";
    QTest::newRow("unknown plural, cancelled") << "chacal" << QString() << sChacal << QString();
}

// A suggestion left out is confirmed alone, once the dictionary's remark is
// shown.
void TestListConfirm::oneAtATime() {
    QFETCH(QString, noun);
    QFETCH(QString, button);
    QFETCH(QString, objection);
    QFETCH(QString, coded);
    withDictionary({"bijoux"});
    openList();
    select({noun});
    const auto pBox = expectConfirm(button);
    w()->mEditConfirm->trigger();
    QVERIFY(pBox->bSeen);
    QVERIFY2(pBox->sText.startsWith(objection), qPrintable(pBox->sText));
    QVERIFY2(pBox->sText.endsWith(Typeset("\n\nLe confirmer quand même\u00A0?")),
             qPrintable(pBox->sText));
    // Nothing is confirmed against the dictionary's word by a mere Enter.
    QVERIFY(!pBox->sCancel.isEmpty());
    QCOMPARE(pBox->sDefault, pBox->sCancel);
    const QStringList aExpected =
        coded.isEmpty() ? QStringList{"chat -"} : QStringList{"chat -", coded};
    QCOMPARE(this->coded(), aExpected);
}

// Past eight codes, the box counts the others.
void TestListConfirm::manyCounted() {
    std::string sList;
    QStringList aAll;
    for (const char* sNoun : {"chat", "chien", "table", "porte", "livre", "arbre", "fleur", "pomme",
                              "lampe", "verre"}) {
        sList += std::string(sNoun) + "\n";
        aAll << QString::fromLatin1(sNoun);
    }
    QVERIFY(w()->OpenFile(file(QStringLiteral("liste.txt"), sList)));
    select(aAll);
    const auto pBox = expectConfirm(QStringLiteral("Confirmer"));
    w()->mEditConfirm->trigger();
    QVERIFY2(pBox->sText.startsWith(Typeset("10 codes suggérés seront confirmés\u00A0:\n\nchat → "
                                            "chats\n")),
             qPrintable(pBox->sText));
    QVERIFY2(pBox->sText.endsWith(QStringLiteral("\npomme → pommes\n… et 2 autres.")),
             qPrintable(pBox->sText));
    QCOMPARE(pBox->sDefault, QStringLiteral("Confirmer"));
    QCOMPARE(coded().size(), 10);
    QCOMPARE(w()->sbStatus->currentMessage(), QStringLiteral("10 codes confirmés."));
}

QTEST_MAIN(TestListConfirm)
#include "tst_listconfirm.moc"
