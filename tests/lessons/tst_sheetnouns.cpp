// The nouns that go on paper: those the exercise can ask, in the list's
// order, each once, whatever the list repeats.
#include "nounlines.h"
#include "worksheet.h"

#include <QtTest>

namespace {

// The line end is passed as the text after the code, so calls can be joined with + into a whole
// list.
std::string Line(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}

} // namespace

class TestSheetNouns : public QObject {
    Q_OBJECT

private slots:
    void printable_data();
    void printable();
};

void TestSheetNouns::printable_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("nouns"); // "singular kind"
    const auto row = [](const char* sName, const std::string& sList, const QStringList& aNouns) {
        QTest::newRow(sName) << QByteArray::fromStdString(sList) << aNouns;
    };
    // The comment and the blank line between the two nouns yield nothing.
    row("each noun once, in the list's order",
        Line("cheval", 'L') + "# les -ou\n\n" + Line("bijou", 'L'), {"cheval L", "bijou L"});
    row("the same noun twice: where it first stands",
        Line("genou", 'L') + Line("chat", '-') + Line("genou", 'L') + Line("chat", '-'),
        {"genou L", "chat -"});
    // The singular alone decides what is a repeat: the second line is dropped although its code
    // differs.
    row("the same noun with another code: the first", Line("oeil", 'I') + Line("oeil", '-'),
        {"oeil I"});
    // The note counts as part of the singular, so four words of input are not needed: three lines
    // leave two nouns.
    row("a note makes another noun",
        Line("travail", 'L') + Line("travail (ferrage)", 'l') + Line("travail", 'L'),
        {"travail L", "travail (ferrage) l"});
    row("no plural, no code: not on paper", Line("chat", 'x') + "chien\n" + Line("ail", 'i'),
        {"ail i"});
    // A noun without a plural must not be remembered as seen, or the valid second line would be
    // lost.
    row("a repeat of a noun left out is no repeat", Line("chou", 'x') + Line("chou", 'L'),
        {"chou L"});
}

// Each noun is flattened to "singular kind", so one comparison checks spelling, code, order and
// count together.
void TestSheetNouns::printable() {
    QFETCH(QByteArray, list);
    QFETCH(QStringList, nouns);
    TListDocument doc;
    doc.Load(list.toStdString());
    QStringList aPrinted;
    for (const TNoun& noun : PrintableNouns(doc).Nouns)
        aPrinted << QString::fromStdString(noun.Singular) + u' ' + QChar::fromLatin1(noun.Kind);
    QCOMPARE(aPrinted, nouns);
}

QTEST_GUILESS_MAIN(TestSheetNouns)
#include "tst_sheetnouns.moc"
