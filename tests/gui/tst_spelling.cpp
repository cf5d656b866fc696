// Words spelt out letter by letter for a screen reader, the accented letters
// named as the accent buttons are.
#include "fixtures.h"

#include "spelling.h"

class tst_spelling : public TWindowTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void spellOut_data() {
        QTest::addColumn<QString>("sWord");
        QTest::addColumn<QString>("sSpelt");
        const auto row = [](const char* sTag, const char* sWord, const char* sSpelt) {
            QTest::newRow(sTag) << QString::fromUtf8(sWord) << QString::fromUtf8(sSpelt);
        };
        row("plain", "genoux", "g, e, n, o, u, x");
        row("accent", "châteaux", "c, h, a accent circonflexe, t, e, a, u, x");
        row("cedilla", "garçons", "g, a, r, c cédille, o, n, s");
        row("ligature", "œils", "e dans l'o, i, l, s");
        row("capital", "Dupont", "d majuscule, u, p, o, n, t");
        row("accented capital", "Élysée", "e accent aigu majuscule, l, y, s, e accent aigu, e");
        row("grave accents", "à où è",
            "a accent grave, espace, o, u accent grave, espace, e accent grave");
        row("trailing blank", "bals ", "b, a, l, s, espace");
        row("hyphen and apostrophe", "chefs-d'oeuvre",
            "c, h, e, f, s, trait d'union, d, apostrophe, o, e, u, v, r, e");
        row("note", "lieux (poissons)",
            "l, i, e, u, x, espace, parenthèse ouvrante, p, o, i, s, s, o, n, s, parenthèse "
            "fermante");
        // Typed with a combining accent, the letter is named as composed.
        row("combining accent", "e\xCC\x81te\xCC\x81s", "e accent aigu, t, e accent aigu, s");
        row("empty", "", "");
    }
    void spellOut() {
        QFETCH(QString, sWord);
        QFETCH(QString, sSpelt);
        QCOMPARE(SpellOut(sWord), sSpelt);
    }

    // Each accent button's letter is spelt with the button's own name.
    void namedAsTheButtons() {
        start(NounFile(MixedNouns()));
        for (QPushButton* pButton :
             {w()->btAcirc, w()->btEaigu, w()->btEgrave, w()->btEcirc, w()->btEtrema, w()->btItrema,
              w()->btIcirc, w()->btUcirc, w()->btCcedil})
            QCOMPARE(CharacterName(pButton->text()), pButton->accessibleName());
    }
};

QTEST_MAIN(tst_spelling)
#include "tst_spelling.moc"
