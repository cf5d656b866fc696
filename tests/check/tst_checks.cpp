// The checks as the list editor gets them: each line's problems and the
// dictionary's remarks apart, by line number, without the "FILE:LINE: "
// prefix, and the code a remark suggests; the encoding of a list as its bytes
// show it.
#include "checklist.h"
#include "encoding.h"
#include "french.h"
#include "nounlinefree.h"
#include "nounlines.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {

// A dictionary of the words given, and nothing else.
class TWords : public TWordLookup {
public:
    // The set is taken by value and moved in, so the dictionary owns its words and does not depend
    // on the container a test built them from.
    explicit TWords(std::set<std::string> aWords) : aKnown(std::move(aWords)) {}
    // The match is exact: case, accents and spaces count, and a phrase is unknown unless it was
    // given as one entry. A test therefore has to list a word in the very form it expects the
    // checks to ask for.
    bool Knows(std::string_view sWord) const override {
        ++iLookUps;
        return aKnown.count(std::string(sWord)) > 0;
    }
    // Counts the calls to Knows, so that a test can tell "looked up and known" from "not looked
    // up": both give an empty remark. It is mutable because Knows is const.
    mutable int iLookUps = 0;

private:
    std::set<std::string> aKnown;
};

// Builds a line with nothing after the code but its newline, so it holds neither a given plural
// nor a comment. Tests that need text there call NounFileLine themselves.
std::string Line(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}

// Reads the bytes as UTF-8, so that texts with accents and no-break spaces are compared as
// characters and a failing QCOMPARE prints them readably.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Most tests here build a list in memory and pass it to CheckListLines, then compare counts, line
// numbers and the exact French texts; the others call one helper directly. Each slot with a _data
// twin runs once per row, and no state is kept in the class, so the order of the tests does not
// matter. A reworded message in the checks has to be reworded here too, including its no-break
// spaces.
class tst_checks : public QObject {
    Q_OBJECT

private slots:
    // Problems and remarks come apart, each with its line, the text alone.
    // The dictionary's word on a plural is a problem when it knows the
    // plural of another code (chevals, chevaux), a remark when it knows
    // none (zorglubs); "# vérifié" on the line answers either.
    void findingsByLine() {
        const std::string sList =
            "# liste\n" + Line("cheval", '-') + Line("chat", '-') + Line("bijou", '-') + "court\n" +
            Line("chat", '-') + Line("zorglub", '-') + NounFileLine("bocal", '-', "  # vérifié\n") +
            NounFileLine("zorglaf", '-', " #vérifié en classe\n");
        // "bocaux" is here on purpose: without its "# vérifié", bocal with "-" would be in the
        // same case as cheval, its own plural unknown and that of another code known. "zorglafs"
        // is absent, so that zorglaf would otherwise be in the case of zorglub.
        const TWords dictionary({"chats", "chevaux", "bijoux", "bocaux"});
        const TListFindings findings = CheckListLines(sList, &dictionary);
        // Nine lines less the comment and "court", which has no code, leave seven. The repeated
        // chat is counted although it is also reported as a problem.
        QCOMPARE(findings.iNouns, 7);
        QCOMPARE(findings.iNonRegular, 0);
        // The size is compared before the entries are read: a failed QCOMPARE leaves the function,
        // so the indexing below cannot run past the end of a shorter vector.
        QCOMPARE(findings.Problems.size(), std::size_t(4));
        QCOMPARE(findings.Problems[0].Line, 2);
        QCOMPARE(Q(findings.Problems[0].Text),
                 Q("«\u00A0chevals\u00A0» n'est pas dans le dictionnaire français\u00A0; "
                   "avec le code L, le pluriel serait «\u00A0chevaux\u00A0»"));
        QCOMPARE(findings.Problems[1].Line, 4); // bijou with "-": a problem of its own
        QVERIFY(Q(findings.Problems[1].Text).startsWith(Q("le programme range «\u00A0bijou")));
        QCOMPARE(findings.Problems[2].Line, 5);
        QCOMPARE(Q(findings.Problems[2].Text),
                 Q("pas de code de règle\u00A0: choisissez un code (le code va au caractère 31,"
                   " après le nom complété par des espaces)"));
        QCOMPARE(findings.Problems[3].Line, 6);
        QCOMPARE(Q(findings.Problems[3].Text), Q("«\u00A0chat\u00A0» figure déjà à la ligne 3"));
        QCOMPARE(findings.Remarks.size(), std::size_t(1));
        QCOMPARE(findings.Remarks[0].Line, 7);
        // '\0' stands for "no code to suggest". The dictionary knows no plural of zorglub under
        // another code, which is also why this is a remark and not a problem.
        QCOMPARE(findings.Remarks[0].Remark.SuggestedKind, '\0');
        QCOMPARE(Q(findings.Remarks[0].Remark.Text),
                 Q("«\u00A0zorglubs\u00A0» n'est pas dans le dictionnaire français, ni le "
                   "pluriel qu'un autre code donnerait"));
        // The checker's lines: the same findings, prefixed, problems and
        // remarks merged in the order of the lines.
        const TListReport report = CheckNounList(sList, "liste.txt", &dictionary);
        QCOMPARE(report.aLines.size(), std::size_t(5));
        QVERIFY(Q(report.aLines[0]).startsWith(Q("liste.txt:2: «\u00A0chevals")));
        QVERIFY(Q(report.aLines[1]).startsWith(Q("liste.txt:4: le programme range")));
        QVERIFY(Q(report.aLines[4]).startsWith(Q("liste.txt:7: «\u00A0zorglubs")));
        QCOMPARE(report.aRemarks.size(), std::size_t(1));
        QCOMPARE(report.aProblems.size(), std::size_t(4));
    }

    // Only a comment that starts "# vérifié" answers the dictionary.
    void verifiedComment_data() {
        QTest::addColumn<QString>("free");
        QTest::addColumn<bool>("verified");
        // The column holds what follows the code on a line, not a whole line. The rows vary the
        // space after "#", the words after "vérifié" and what stands before the comment.
        QTest::newRow("# vérifié") << "  # vérifié" << true;
        QTest::newRow("#vérifié, more") << " #vérifié en classe" << true;
        QTest::newRow("after given plurals") << " vœux # vérifié" << true;
        QTest::newRow("no comment") << "" << false;
        QTest::newRow("another comment") << "  # à vérifier" << false;
        QTest::newRow("vérifié not first") << "  # non vérifié" << false;
        QTest::newRow("outside the comment") << " vérifié" << false;
    }
    void verifiedComment() {
        QFETCH(QString, free);
        QFETCH(bool, verified);
        QCOMPARE(VerifiedByTeacher(free.toStdString()), verified);
    }

    // Without a dictionary there is no remark; the problems are the same.
    void withoutDictionary() {
        // Two nouns that differ in what they need: the problem of cheval comes from the
        // dictionary, that of bijou from the program's own rules. Without a dictionary only bijou
        // is left, hence one problem.
        const std::string sList = Line("cheval", '-') + Line("bijou", '-');
        const TListFindings findings = CheckListLines(sList);
        QVERIFY(findings.Remarks.empty());
        QCOMPARE(findings.Problems.size(), std::size_t(1));
        const TListReport report = CheckNounList(sList, "l.txt");
        QVERIFY(!report.bDictionary);
        QCOMPARE(Q(ReportSummary(report, "l.txt")),
                 Q("l.txt\u00A0: 2 noms lus, 0 non régulier, 1 problème"));
        // With "chevaux" known, cheval becomes the second problem. Bijou stays a single problem
        // and adds no remark, although this dictionary does not know "bijoux" either. The summary
        // now ends with the count of remarks, even at 0; without a dictionary that part is left
        // out.
        const TWords dictionary({"chevaux"});
        QCOMPARE(Q(ReportSummary(CheckNounList(sList, "l.txt", &dictionary), "l.txt")),
                 Q("l.txt\u00A0: 2 noms lus, 0 non régulier, 2 problèmes, 0 remarque"));
    }

    // Which code a remark suggests: the first of -, R, L, I whose plural the
    // dictionary knows and differs; none when no code gives a known plural.
    void suggestedCode_data() {
        QTest::addColumn<QByteArray>("singular");
        QTest::addColumn<char>("kind");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<bool>("remark");
        QTest::addColumn<char>("suggested");
        QTest::addColumn<bool>("looksUp");
        QTest::newRow("chevals: L")
            << QByteArray("cheval") << '-' << QStringList{"chevaux"} << true << 'L' << true;
        QTest::newRow("narvaux: -")
            << QByteArray("narval") << 'L' << QStringList{"narvals"} << true << '-' << true;
        // "bateaus" is unknown, and R is tried before L, so R is suggested as soon as its plural
        // "bateaux" is found. Changing the order of the codes would change this answer.
        QTest::newRow("bateaus: R before L")
            << QByteArray("bateau") << '-' << QStringList{"bateaux"} << true << 'R' << true;
        QTest::newRow("oeils: I") << QByteArray("oeil") << '-' << QStringList{"yeux"} << true << 'I'
                                  << true;
        QTest::newRow("known: no remark")
            << QByteArray("bateau") << 'R' << QStringList{"bateaux"} << false << '\0' << true;
        QTest::newRow("no code known")
            << QByteArray("travail (ferrage)") << 'L' << QStringList{} << true << '\0' << true;
        // The word known is "travails", without "(ferrage)". If the note went into the look-up the
        // plural would be unknown and a remark would appear.
        QTest::newRow("the note stays out of the look-up")
            << QByteArray("travail (ferrage)") << 'L' << QStringList{"travails"} << false << '\0'
            << true;
        // This row and the next two expect no look-up at all: a proper noun, a code that yields no
        // plural for the noun, and bytes that are not UTF-8. An empty remark alone would not show
        // that, hence the last column.
        QTest::newRow("proper noun")
            << QByteArray("Dupont") << 'N' << QStringList{} << false << '\0' << false;
        QTest::newRow("no plural")
            << QByteArray("chat") << 'R' << QStringList{} << false << '\0' << false;
        QTest::newRow("not UTF-8")
            << QByteArray("\xE9l\xE8ve") << '-' << QStringList{} << false << '\0' << false;
    }
    void suggestedCode() {
        QFETCH(QByteArray, singular);
        QFETCH(char, kind);
        QFETCH(QStringList, known);
        QFETCH(bool, remark);
        QFETCH(char, suggested);
        QFETCH(bool, looksUp);
        std::set<std::string> aKnown;
        for (const QString& s : known)
            aKnown.insert(s.toStdString());
        const TWords dictionary(aKnown);
        const TRemark got = DictionaryRemark(TNoun{singular.toStdString(), kind}, dictionary);
        QCOMPARE(!got.Text.empty(), remark);
        QCOMPARE(got.SuggestedKind, suggested);
        // The suggested code and the suggested plural go together: either both are set or neither
        // is.
        QCOMPARE(got.SuggestedPlural.empty(), suggested == '\0');
        QCOMPARE(dictionary.iLookUps > 0, looksUp);
    }

    // A plural the teacher gives is checked like any other: its look-alike
    // characters, its length, what the dictionary knows of it, word by
    // word; a compound or a capital is no problem then.
    void givenPlurals_data() {
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QByteArray>("free");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QString>("remark");
        // Begins with the closing quotation mark, because each row puts the opening one and the
        // plural in front of it.
        const QString sNotKnown = "\u00A0» n'est pas dans le dictionnaire français";
        QTest::newRow("known") << "vœu" << QByteArray(" vœux") << QStringList{"vœux"}
                               << QStringList{} << QString();
        // The dictionary holds the three words and not the phrase, so the row passes only if the
        // plural is split at its spaces before the look-up.
        QTest::newRow("compound, word by word")
            << "pomme de terre" << QByteArray(" pommes de terre")
            << QStringList{"pommes", "de", "terre"} << QStringList{} << QString();
        QTest::newRow("capital") << "Monsieur" << QByteArray(" Messieurs")
                                 << QStringList{"Messieurs"} << QStringList{} << QString();
        // "/" separates two accepted plurals. The remark names just the one that is unknown; when
        // both are, as in the next row, one remark names them together in the plural.
        QTest::newRow("second not known")
            << "aïeul" << QByteArray(" aïeux / aïeuls") << QStringList{"aïeux"} << QStringList{}
            << "«\u00A0aïeuls" + sNotKnown;
        QTest::newRow("neither known")
            << "aïeul" << QByteArray(" aïeux / aïeuls") << QStringList{} << QStringList{}
            << "«\u00A0aïeux\u00A0» et «\u00A0aïeuls\u00A0» ne sont pas dans le dictionnaire"
               " français";
        // Only "terres" is unknown, but the remark quotes the whole plural, as the teacher wrote
        // it.
        QTest::newRow("a word of a compound")
            << "pomme de terre" << QByteArray(" pommes de terres")
            << QStringList{"pommes", "de", "terre"} << QStringList{}
            << "«\u00A0pommes de terres" + sNotKnown;
        // The second plural is not in the dictionary either, yet no remark is expected: the
        // problem with its character is reported alone.
        QTest::newRow("look-alike")
            << "vœu" << QByteArray(" vœux / vœux\u2019") << QStringList{"vœux"}
            << QStringList{"pluriel donné «\u00A0vœux\u2019\u00A0»\u00A0: le caractère "
                           "«\u00A0\u2019\u00A0» (U+2019, apostrophe typographique) vient d'un"
                           " traitement de texte, et l'élève ne le tape pas au clavier\u00A0: "
                           "écrivez «\u00A0'\u00A0»"}
            << QString();
        // The text after the code is a comment, so no plural is left once it is set aside, and the
        // code = has nothing to work with.
        QTest::newRow("nothing after the code")
            << "vœu" << QByteArray("  # plus tard") << QStringList{}
            << QStringList{"«\u00A0vœu\u00A0»\u00A0: aucun pluriel avec le code =\u00A0: rien"
                           " après le code ="}
            << QString();
        // 61 characters, one more than the 60 the message allows, to test the limit from just
        // above.
        QTest::newRow("too long")
            << "vœu" << QByteArray(" ") + QByteArray(61, 'x') << QStringList{}
            << QStringList{"«\u00A0vœu\u00A0»\u00A0: aucun pluriel avec le code =\u00A0: pluriel"
                           " donné de plus de 60 caractères"}
            << QString();
    }
    void givenPlurals() {
        QFETCH(QString, singular);
        QFETCH(QByteArray, free);
        QFETCH(QStringList, known);
        QFETCH(QStringList, problems);
        QFETCH(QString, remark);
        std::set<std::string> aKnown;
        for (const QString& s : known)
            aKnown.insert(s.toStdString());
        const TWords dictionary(aKnown);
        // A list of a single line without a final newline, so the end of the data has to close the
        // line as well as a newline would.
        const TListFindings findings = CheckListLines(
            NounFileLine(singular.toStdString(), '=', free.toStdString()), &dictionary);
        QStringList aProblems;
        for (const TLineProblem& problem : findings.Problems)
            aProblems << Q(problem.Text);
        QCOMPARE(aProblems, problems);
        // A noun with the code = counts as non-regular in each row, even where its plural is
        // refused as a problem.
        QCOMPARE(findings.iNonRegular, 1);
        QCOMPARE(findings.Remarks.empty(), remark.isEmpty());
        if (!remark.isEmpty()) {
            QCOMPARE(Q(findings.Remarks[0].Remark.Text), remark);
            // The plural was given by hand, so no other code is proposed in its place, unlike the
            // remarks on plurals made by a rule.
            QCOMPARE(findings.Remarks[0].Remark.SuggestedKind, '\0');
        }
    }

    // The list as a whole: line 0, and nothing line by line for UTF-16.
    void wholeList_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("start");
        const std::string sLine = NounFileLine("chat", '-');
        QByteArray utf16;
        // Adding a zero after each byte gives little-endian UTF-16 only because this text is pure
        // ASCII; a noun with an accent would need a real conversion.
        for (char c : "# liste\r\n" + sLine + "\r\n") {
            utf16 += c;
            utf16 += '\0';
        }
        // The length is given for the mark, and toStdString in the test keeps embedded zeros, so
        // the checks receive the bytes in full rather than up to the first zero.
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("\xFF\xFE", 2) + utf16 << "ce fichier vient d'un autre logiciel";
        QTest::newRow("UTF-16 without") << utf16 << "ce fichier vient d'un autre logiciel";
        QTest::newRow("no noun") << QByteArray("# rien\n\n") << "la liste ne contient aucun nom";
    }
    void wholeList() {
        QFETCH(QByteArray, data);
        QFETCH(QString, start);
        const TListFindings findings = CheckListLines(data.toStdString());
        // Exactly one finding is expected: a UTF-16 list must not add a problem for each
        // unreadable line, nor a second one for having no noun.
        QCOMPARE(findings.Problems.size(), std::size_t(1));
        QCOMPARE(findings.Problems[0].Line, 0);
        QVERIFY2(Q(findings.Problems[0].Text).startsWith(start), findings.Problems[0].Text.c_str());
        QCOMPARE(findings.iNouns, 0);
        QCOMPARE(Q(FindingLine("l.txt", 0, "x")), QString("l.txt: x"));
    }

    // Whatever the bytes, the checks end, and everything they say is UTF-8
    // that a terminal or the editor can show, about lines of the list.
    void anyBytes() {
        // A fixed seed, with the generator's raw output reduced by % rather than by a library
        // distribution, gives the same 3000 lists on each run, so a failure can be repeated.
        // Adding or removing a call to random() changes the data that follow.
        std::mt19937 random(17);
        // Line ends, spaces, comment and note signs, code letters and parts of multi-byte
        // sequences, so that the lists come closer to real lines than pure noise would. The zero
        // is added as a std::string because a literal would stop at it.
        const std::string sAlphabet = std::string("\n\r\t -#()'aeLlIiRN") + "\xC3\xA9\xE2\x80\x99" +
                                      "\x93\xEF\xBB\xBF\xFF\xFE" + std::string(1, '\0') + "\x1A";
        const TWords dictionary({"as", "a"});
        for (int iCase = 0; iCase < 3000; ++iCase) {
            // Lengths run from 0 to 199, so the empty list and lines too short to reach the code
            // can both come up.
            std::string sData(random() % 200, ' ');
            // About one byte in four is drawn from all 256 values, the rest from the alphabet.
            for (char& c : sData)
                c = random() % 4 == 0 ? static_cast<char>(random() % 256)
                                      : sAlphabet[random() % sAlphabet.size()];
            // An upper bound, not the exact count: "\r\n" adds two here, and the final 1 covers a
            // last line without an end. "a\r\nb" gives 3, which holds whether a lone "\r" ends a
            // line or not.
            const std::int32_t iLines = std::int32_t(std::count(sData.begin(), sData.end(), '\n') +
                                                     std::count(sData.begin(), sData.end(), '\r')) +
                                        1;
            const TListFindings findings = CheckListLines(sData, &dictionary);
            for (const TLineProblem& problem : findings.Problems) {
                QVERIFY2(problem.Line >= 0 && problem.Line <= iLines, problem.Text.c_str());
                QVERIFY2(UTF8Valid(problem.Text), problem.Text.c_str());
                QVERIFY(!problem.Text.empty());
            }
            for (const TLineRemark& remark : findings.Remarks)
                QVERIFY2(UTF8Valid(remark.Remark.Text) && remark.Line > 0 && remark.Line <= iLines,
                         remark.Remark.Text.c_str());
            // The list of plurals is built from the same bytes and must also come out as valid
            // UTF-8, even where the input is not.
            for (const std::string& sLine : ListPlurals(sData))
                QVERIFY2(UTF8Valid(sLine), sLine.c_str());
        }
    }

    // The program's own texts get their typography; nothing else changes.
    void frenchSpaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before : ; ! ?") << "a : b ; c ! d ?"
                                        << "a\u00A0: b\u00A0; c\u00A0! d\u00A0?";
        QTest::newRow("inside « »") << "« cheval »"
                                    << "«\u00A0cheval\u00A0»";
        // Both spaces touch two signs or a quotation mark, and each must be replaced once, with
        // none added or lost.
        QTest::newRow("a colon in « »") << "« : »"
                                        << "«\u00A0:\u00A0»";
        // The space after a colon is left alone, so a "FILE:LINE: " prefix keeps its plain form.
        QTest::newRow("no space, no change") << "FICHIER:LIGNE: message"
                                             << "FICHIER:LIGNE: message";
        QTest::newRow("other spaces stay") << "un nom, deux noms"
                                           << "un nom, deux noms";
        QTest::newRow("at the ends") << " :"
                                     << "\u00A0:";
        QTest::newRow("empty") << ""
                               << "";
    }
    void frenchSpaces() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Q(FrenchSpaces(text.toStdString())), expected);
    }

    void encoding_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("encoding");
        // Widens ASCII to two bytes per character, the zero first for big-endian and last for
        // little-endian. Other characters would come out wrong, which is why the row with œ spells
        // out its two bytes.
        const auto Utf16 = [](const std::string& s, bool bBigEndian) {
            QByteArray a;
            for (char c : s) {
                if (bBigEndian)
                    a += '\0';
                a += c;
                if (!bBigEndian)
                    a += '\0';
            }
            return a;
        };
        const std::string sText = "chat                          -\n";
        QTest::newRow("UTF-8") << QByteArray::fromStdString(sText) << int(TListEncoding::Utf8);
        QTest::newRow("UTF-8, mark")
            << "\xEF\xBB\xBF" + QByteArray::fromStdString(sText) << int(TListEncoding::Utf8Bom);
        // These bytes are not valid UTF-8, yet Utf8 is the answer expected: it is also the result
        // when nothing points to UTF-16, and does not promise that the text is valid.
        QTest::newRow("Latin-1") << QByteArray("\xE9l\xE8ve") << int(TListEncoding::Utf8);
        QTest::newRow("empty") << QByteArray() << int(TListEncoding::Utf8);
        QTest::newRow("one byte") << QByteArray("c") << int(TListEncoding::Utf8);
        QTest::newRow("UTF-16LE, mark")
            << "\xFF\xFE" + Utf16(sText, false) << int(TListEncoding::Utf16LE);
        QTest::newRow("UTF-16BE, mark")
            << "\xFE\xFF" + Utf16(sText, true) << int(TListEncoding::Utf16BE);
        // Without a mark, the place of the zeros has to decide: at odd offsets for little-endian,
        // at even ones for big-endian.
        QTest::newRow("UTF-16LE") << Utf16(sText, false) << int(TListEncoding::Utf16LE);
        QTest::newRow("UTF-16BE") << Utf16(sText, true) << int(TListEncoding::Utf16BE);
        // French beyond Latin-1: œ is 53 01, whose high byte is not 0.
        QTest::newRow("UTF-16LE with œ")
            << Utf16("v", false) + QByteArray("\x53\x01", 2) + Utf16("u\n" + sText, false)
            << int(TListEncoding::Utf16LE);
        // Zeros at even and odd offsets alike favour neither byte order, so the data are not taken
        // for UTF-16.
        QTest::newRow("nothing but zeros") << QByteArray(64, '\0') << int(TListEncoding::Utf8);
        // Three zeros in a long text are too few to make it UTF-16; a test for the mere presence
        // of a zero would fail here.
        QTest::newRow("a few zeros in UTF-8")
            << QByteArray::fromStdString(sText + std::string(3, '\0') + sText)
            << int(TListEncoding::Utf8);
    }
    void encoding() {
        QFETCH(QByteArray, data);
        QFETCH(int, encoding);
        // The view is given its size because the data contain zeros; built from the pointer alone,
        // it would end at the first one. The enum is compared as an int, the type of the column.
        QCOMPARE(int(DetectListEncoding(std::string_view(data.constData(), data.size()))),
                 encoding);
    }
};

// The checks need no window, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(tst_checks)
#include "tst_checks.moc"
