// Nouns brought from elsewhere made into lines of a list: a plain word list,
// "nom;code" lines, lines of a list, what cannot be a noun, and the header
// row of a spreadsheet.
#include "importtext.h"
#include "nounlines.h"

#include <QtTest>

// Each row gives ImportText a raw text, the lines it must return in order, and the numbers of the
// input lines it must refuse. The lines() slot runs once per row and compares both lists.
class TestImport : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void TestImport::lines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<QString>("header");
    const auto row = [](const char* sName, const std::string& sText,
                        const std::vector<std::string>& aLines, const QList<int>& aRefused,
                        const QString& sHeader = QString()) {
        QStringList aList;
        for (const std::string& sLine : aLines)
            aList << QString::fromStdString(sLine);
        QTest::newRow(sName) << QByteArray::fromStdString(sText) << aList << aRefused << sHeader;
    };
    row("a word list, blank lines left out", "cheval\r\n\r\n  bijou \r\nDupont\r\n",
        {"cheval", "bijou", "Dupont"}, {});
    row("a spreadsheet column with no-break spaces", "cheval\xC2\xA0\nchou\n", {"cheval", "chou"},
        {});
    row("nom;code", "cheval;L\nail\u00A0; i\nchat;\n",
        {NounFileLine("cheval", 'L'), NounFileLine("ail", 'i'), "chat"}, {});
    row("nom<tab>code", "bateau\tR\n", {NounFileLine("bateau", 'R')}, {});
    row("a code that names no rule waits for one", "chat;x\nchien;LL\n", {"chat", "chien"}, {});
    // "=" wants the plurals after it, which a column of codes does not give.
    row("code = waits for its plurals", "aïeul;=\n", {"aïeul"}, {});
    row("lines of a list taken as they are",
        "# les -al\n" + NounFileLine("cheval", 'L', " libre\n"),
        {"# les -al", NounFileLine("cheval", 'L', " libre")}, {});
    row("too long or empty: left out, by line", std::string(31, 'a') + "\nchat\n;L\n#\n",
        {"chat", "#"}, {1, 3});
    row("a Ctrl-Z ends the text",
        "chat\n\x1A"
        "chien\n",
        {"chat"}, {});
    row("nothing", "", {}, {});
    // A spreadsheet's first row names its columns: it is no noun.
    row("header nom;code", "nom;code\ncheval;L\n", {NounFileLine("cheval", 'L')}, {}, "nom;code");
    row("header Nom,Code after a blank line", "\r\n Nom,Code \r\nchou\r\n", {"chou"}, {},
        "Nom,Code");
    row("header noun<tab>kind, quoted", "\"noun\"\t\"kind\"\nbijou\tL\n",
        {NounFileLine("bijou", 'L')}, {}, "\"noun\"\t\"kind\"");
    row("header with a third column", "Mot;Type;Remarque\nchat\n", {"chat"}, {},
        "Mot;Type;Remarque");
    // A first line that is a noun stays one.
    row("the noun nom", "nom\nchat\n", {"nom", "chat"}, {});
    row("the noun nom with its code", "nom;-\nchat\n", {NounFileLine("nom", '-'), "chat"}, {});
    row("nom;code below the first line", "chat\nnom;code\n", {"chat", "nom"}, {});
    row("a comment first", "# nom;code\nchat\n", {"# nom;code", "chat"}, {});
    row("a noun and a word of a header", "cheval;code\n", {"cheval"}, {});
}

void TestImport::lines() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, refused);
    QFETCH(QString, header);
    const TImportedText imported = ImportText(text.toStdString());
    QStringList aLines;
    for (const std::string& sLine : imported.Lines)
        aLines << QString::fromStdString(sLine);
    QCOMPARE(aLines, lines);
    QCOMPARE(QList<int>(imported.Refused.begin(), imported.Refused.end()), refused);
    QCOMPARE(QString::fromStdString(imported.Header), header);
}

QTEST_APPLESS_MAIN(TestImport)
#include "tst_listimport.moc"
