// The nouns an exercise can ask: those without a plural or not in UTF-8 are
// left out after the load and reported once, by line and by reason, with the
// lines that carry no kind code; a UTF-16 list is not read at all.
#include "fixtures.h"

#include "french.h"
#include "playable.h"

namespace {

// Each cause begins with its own no-break space, so a row can join it straight to a line number:
// "ligne 5" + sCause1 needs no separator. The texts are compared whole, so a changed wording in
// the report has to be changed here too.
const std::string sCause1 = "\u00A0: caractère 31 blanc, pas de code de règle";
const std::string sCause2 = "\u00A0: code de règle inconnu";
const std::string sCause3 = "\u00A0: aucun pluriel avec ce code de règle";
const std::string sGivenNothing = "\u00A0: aucun pluriel donné\u00A0: rien après le code =";
const std::string sNotUtf8 = "\u00A0: nom qui n'est pas en UTF-8 (le fichier est enregistré dans un"
                             " autre codage\u00A0: enregistrez-le en UTF-8)";

// A text as the start-up report gives it: with its French spaces.
QString French(const std::string& s) {
    // In readAnswerable only the expected text goes through here; the report of
    // ReadAnswerableNouns is compared as it comes. A row that is given a plain no-break space
    // therefore has to be wrapped in this call.
    return QString::fromStdString(FrenchSpaces(s));
}

// Puts a zero byte after each character, low byte first: "L" becomes 4C 00. This is UTF-16 for
// ASCII alone, so the text given must hold no accented letter. No byte order mark is added; a row
// that wants one writes it in front.
std::string Utf16LE(const std::string& sAscii) {
    std::string s;
    for (char c : sAscii) {
        s += c;
        s += '\0';
    }
    return s;
}

// Keeps the order of the list, so a comparison with the result checks the order of the nouns as
// well as which of them remain.
QStringList Singulars(const TNouns& aNouns) {
    QStringList a;
    for (const TNoun& noun : aNouns)
        a << QString::fromStdString(noun.Singular);
    return a;
}

} // namespace

// The slots go from the small to the whole: causes shows that the sample nouns have no plural,
// leaveOut and the shortLineNumbers slots call LeaveOutUnanswerableNouns on lists in memory, and
// the readAnswerable slots go through a file on disk. QtTest runs a slot once for each row of the
// slot that has its name with _data added.
class tst_playable : public QObject {
    Q_OBJECT

private slots:
    // The fixtures are truly without a plural, each for its own cause.
    void causes_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("unknown code letter") << Bytes(NounLine("truc", 'X'));
        // "bidule" and 25 spaces make 31 characters, so the L comes as character 32, and character
        // 31, where the code is read, is a blank.
        QTest::newRow("code at character 32")
            << Bytes(NounLine("bidule" + std::string(25, ' '), 'L'));
        // R leaves words in -s, -x and -z as they are and gives -eau an x. "clou" is neither, so R
        // yields nothing, although L would give "clous".
        QTest::newRow("clou with R") << Bytes(NounLine("clou", 'R'));
        // The irregular table is looked up with the whole noun, and its entry is "ciel (paradis)".
        // Without the note no pair is found.
        QTest::newRow("ciel with I, without its note") << Bytes(NounLine("ciel", 'I'));
    }
    void causes() {
        QFETCH(QByteArray, line);
        TNoun noun;
        QVERIFY(ParseNounLine(line.toStdString(), noun));
        // Both strings start filled, so an empty sPlural shows that GetPlural cleared it and did
        // not merely leave it alone.
        std::string sPlural = "x", sPlural2 = "x";
        GetPlural(noun, sPlural, sPlural2);
        QVERIFY(sPlural.empty());
    }

    void leaveOut_data() {
        // The data is held as bytes because some rows carry Latin-1 or malformed sequences, which
        // a QString could not hold unchanged.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<int>("nonRegular");
        QTest::addColumn<QString>("report");
        const auto B = Bytes;
        const std::string sGood = NounLine("cheval", 'L') + "\n" + NounLine("chat", '-') + "\n";
        QTest::newRow("every noun has a plural")
            << B("# list\n" + sGood) << QStringList{"cheval", "chat"} << QList<int>{2, 3} << 1
            << QString();
        QTest::newRow("one per cause")
            << B("# list\n" + NounLine("truc", 'X') + "\n" + sGood +
                 NounLine("bidule" + std::string(25, ' '), 'L') + "\n" + NounLine("clou", 'R') +
                 "\n" + NounLine("genou", 'L') + "\n" + NounLine("ciel", 'I') + "\n")
            << QStringList{"cheval", "chat", "genou"} << QList<int>{3, 4, 7} << 2
            << QString::fromStdString("plurinoms.txt\u00A0: ligne 5" + sCause1 +
                                      "\r\nplurinoms.txt\u00A0: ligne 2" + sCause2 +
                                      "\r\nplurinoms.txt\u00A0: lignes 6, 8" + sCause3);
        // A tab at character 31 counts as a blank code. The L after it is character 32, and must
        // not be taken for the code.
        QTest::newRow("tab as the code, the noun's L behind it")
            << B(NounLine("chou", '\t') + "L\n" + sGood) << QStringList{"cheval", "chat"}
            << QList<int>{2, 3} << 1
            << QString::fromStdString("plurinoms.txt\u00A0: ligne 1" + sCause1);
        std::string sMany;
        for (int i = 0; i < 7; ++i)
            sMany += NounLine("mot" + std::to_string(i), 'Z') + "\n";
        QTest::newRow("more than five of a cause")
            << B(sMany + sGood) << QStringList{"cheval", "chat"} << QList<int>{8, 9} << 1
            << QString::fromStdString("plurinoms.txt\u00A0: lignes 1, 2, 3, 4, 5 et 2 autres" +
                                      sCause2);
        // Latin-1 bytes: gâteau and éventail have their plurals, but no answer
        // can match what the learner would be shown.
        QTest::newRow("not UTF-8")
            << B(NounLine("g\xE2teau", 'R') + "\n" + sGood + NounLine("\xE9ventail", 'L') + "\n" +
                 NounLine("\xE9l\xE8ve", 'X') + "\n")
            << QStringList{"cheval", "chat"} << QList<int>{2, 3} << 1
            << QString::fromStdString("plurinoms.txt\u00A0: lignes 1, 4, 5" + sNotUtf8);
        // C1 BF is / written in two bytes, which UTF-8 forbids; ED A0 80
        // half a UTF-16 pair; C3 before a letter a sequence cut short.
        QTest::newRow("malformed UTF-8")
            << B(NounLine("ch\xC1\xBF"
                          "at",
                          '-') +
                 "\n" + sGood +
                 NounLine("\xC3"
                          "a",
                          '-') +
                 "\n" + NounLine("a\xED\xA0\x80", '-') + "\n")
            << QStringList{"cheval", "chat"} << QList<int>{2, 3} << 1
            << QString::fromStdString("plurinoms.txt\u00A0: lignes 1, 4, 5" + sNotUtf8);
        // With its only noun left out, the list, the line numbers and both counts must all come
        // back empty or zero, with the reason still reported.
        QTest::newRow("none left")
            << B(NounLine("truc", 'X') + "\n") << QStringList() << QList<int>() << 0
            << QString::fromStdString("plurinoms.txt\u00A0: ligne 1" + sCause2);
        // An "=" line plays when its plurals are taken, and is left out for
        // the reason of its refusal, one reason each.
        QTest::newRow("given plurals")
            << B(NounLine("vœu", '=', " vœux\n") + NounLine("truc", '=', " a / b / c\n") + sGood +
                 NounLine("aïeul", '=', " aïeux / aïeuls  # deux\n") +
                 NounLine("chenal", '=', "\n") + NounLine("bidule", '=', " / b\n") +
                 NounLine("machin", '=', " m\xE2\x63hins\n") +
                 NounLine("long", '=', " " + std::string(61, 'x') + "\n") +
                 NounLine("chose", '=', "  # rien\n"))
            << QStringList{"vœu", "cheval", "chat", "aïeul"} << QList<int>{1, 3, 4, 5} << 3
            << QString::fromStdString(
                   "plurinoms.txt\u00A0: lignes 6, 10" + sGivenNothing +
                   "\r\nplurinoms.txt\u00A0: ligne 7\u00A0: aucun pluriel donné\u00A0: un côté du "
                   "«\u00A0/\u00A0» est"
                   " vide\r\nplurinoms.txt\u00A0: ligne 2\u00A0: aucun pluriel donné\u00A0: plus "
                   "d'un «\u00A0/\u00A0»\u00A0:"
                   " deux pluriels au plus\r\nplurinoms.txt\u00A0: ligne 8\u00A0: aucun pluriel "
                   "donné\u00A0:"
                   " pluriel donné qui n'est pas en UTF-8\r\nplurinoms.txt\u00A0: ligne 9\u00A0: "
                   "aucun"
                   " pluriel donné\u00A0: pluriel donné de plus de 60 caractères");
    }
    void leaveOut() {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, kept);
        QFETCH(QList<int>, lines);
        QFETCH(int, nonRegular);
        QFETCH(QString, report);
        // The loader fills these side by side: aLines has one number for each noun, and aGiven is
        // keyed by the noun's index in aNouns. Taking a noun out therefore means changing all
        // three together, and the two counts with them.
        TNouns aNouns;
        std::int32_t iNouns = 0, iNonRegular = 0;
        TNounLines aLines;
        TGivenPlurals aGiven;
        ParseNouns(data.toStdString(), "plurinoms.txt", aNouns, iNouns, iNonRegular, &aLines,
                   &aGiven);
        // The next call overwrites iNouns, so the loaded count is saved first.
        const std::int32_t iLoaded = iNouns;
        const std::string sReport =
            LeaveOutUnanswerableNouns("plurinoms.txt", aNouns, aGiven, aLines, iNouns, iNonRegular);
        // Both sides go through FrenchSpaces here, so a difference that it evens out does not fail
        // the row. shortLineNumbers compares the same function's report without it.
        QCOMPARE(QString::fromStdString(FrenchSpaces(sReport)),
                 QString::fromStdString(FrenchSpaces(report.toStdString())));
        QCOMPARE(Singulars(aNouns), kept);
        QCOMPARE(QList<int>(aLines.begin(), aLines.end()), lines);
        QCOMPARE(iNouns, std::int32_t(kept.size()));
        QCOMPARE(iNonRegular, nonRegular);
        QVERIFY(iLoaded >= iNouns);
        // Whatever is kept has a plural, and its given ones follow it.
        for (std::size_t i = 0; i < aNouns.size(); ++i) {
            std::string sPlural, sPlural2;
            NounPlurals(aNouns, aGiven, i, sPlural, sPlural2);
            QVERIFY(!sPlural.empty());
            // This must hold in both directions. If aGiven kept its old indexes after a noun was
            // removed, a given plural would be found at the wrong noun, or not at all at its own.
            QCOMPARE(aGiven.Find(std::int32_t(i)) != nullptr, aNouns[i].Kind == cGivenKind);
        }
        // Only the row of given plurals holds "aïeul"; the other rows skip this block. There it
        // was loaded at index 4, after vœu, truc, cheval and chat, and moves to index 3 once truc
        // is gone. Its plurals must be found at the new index, in the order they were written
        // around the slash.
        std::string sPlural, sPlural2;
        if (const auto it =
                std::find_if(aNouns.begin(), aNouns.end(),
                             [](const TNoun& noun) { return noun.Singular == "aïeul"; });
            it != aNouns.end()) {
            NounPlurals(*it, aGiven.Find(std::int32_t(it - aNouns.begin())), sPlural, sPlural2);
            QCOMPARE(QString::fromStdString(sPlural + "|" + sPlural2), QString("aïeux|aïeuls"));
        }
    }

    // Fewer line numbers than nouns, as a caller that has none of them passes:
    // the nouns past the numbers show as line 0, and the numbers come back
    // one for each noun kept.
    void shortLineNumbers_data() {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QList<int>>("keptLines");
        // The two numbers are those of truc, whose code is unknown, and of clou, which has no
        // plural by R. They are the first and the last noun of the list, so clou is the first to
        // lose its number when the numbers run short.
        const auto Report = [](int iUnknown, int iNoPlural) {
            return QString::fromStdString("plurinoms.txt\u00A0: ligne " + std::to_string(iUnknown) +
                                          sCause2 + "\r\nplurinoms.txt\u00A0: ligne " +
                                          std::to_string(iNoPlural) + sCause3);
        };
        QTest::newRow("none") << QList<int>() << Report(0, 0) << QList<int>{0, 0};
        QTest::newRow("the first only") << QList<int>{7} << Report(7, 0) << QList<int>{0, 0};
        QTest::newRow("one short") << QList<int>{7, 8, 9} << Report(7, 0) << QList<int>{8, 9};
        QTest::newRow("one a noun") << QList<int>{7, 8, 9, 10} << Report(7, 10) << QList<int>{8, 9};
    }
    void shortLineNumbers() {
        QFETCH(QList<int>, lines);
        QFETCH(QString, report);
        QFETCH(QList<int>, keptLines);
        TNouns aNouns = {{"truc", 'X'}, {"cheval", 'L'}, {"chat", '-'}, {"clou", 'R'}};
        TNounLines aLines(lines.begin(), lines.end());
        // Set by hand to what the list holds: four nouns, of which truc, cheval and clou have a
        // code other than "-". After the call only cheval is left of those three.
        std::int32_t iNouns = 4, iNonRegular = 3;
        TGivenPlurals aGiven;
        const std::string sReport =
            LeaveOutUnanswerableNouns("plurinoms.txt", aNouns, aGiven, aLines, iNouns, iNonRegular);
        QCOMPARE(QString::fromStdString(sReport), report);
        // The extra parentheses are needed: QCOMPARE is a macro, and the comma inside the braces
        // would otherwise split its arguments.
        QCOMPARE(Singulars(aNouns), (QStringList{"cheval", "chat"}));
        QCOMPARE(QList<int>(aLines.begin(), aLines.end()), keptLines);
        QCOMPARE(iNouns, 2);
        QCOMPARE(iNonRegular, 1);
    }

    // Every noun playable: the numbers still come back one a noun.
    void shortLineNumbersAllKept() {
        TNouns aNouns = {{"cheval", 'L'}, {"chat", '-'}};
        // One number for two nouns: the missing one is filled in as 0, even though no noun is
        // taken out.
        TNounLines aLines{3};
        std::int32_t iNouns = 2, iNonRegular = 1;
        TGivenPlurals aGiven;
        QCOMPARE(
            LeaveOutUnanswerableNouns("plurinoms.txt", aNouns, aGiven, aLines, iNouns, iNonRegular),
            std::string());
        QCOMPARE(aLines, (TNounLines{3, 0}));
        QCOMPARE(iNouns, 2);
    }

    // The drill's reading of plurinoms.txt: one report of everything left out.
    void readAnswerable_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("given"); // the plurals kept for the "=" nouns
        const auto B = Bytes;
        const std::string sGood = NounLine("cheval", 'L') + "\n" + NounLine("chat", '-') + "\n";
        // The plural wording goes with more than one line left out, whatever the number of
        // reasons. Two short lines share a single reason and still get it, while one line alone
        // gets the singular head and tail below.
        const std::string sHead = "Ces lignes de la liste des noms sont laissées de côté\u00A0;"
                                  " l'exercice se fait sans elles\u00A0:\r\n\r\n";
        const std::string sTail = "\r\n\r\nLa commande plurinoms-check dit comment les corriger.";
        const std::string sOneHead = "Cette ligne de la liste des noms est laissée de côté\u00A0;"
                                     " l'exercice se fait sans elle\u00A0:\r\n\r\n";
        const std::string sOneTail = "\r\n\r\nLa commande plurinoms-check dit comment la corriger.";
        // This text stands alone, without the head and tail of the other reports, because the file
        // is refused as a whole and no single line is to blame.
        const std::string sUtf16 =
            "La liste des noms ne peut pas être lue\u00A0:\r\n\r\n"
            "plurinoms.txt\u00A0: le fichier est enregistré en UTF-16 (ce que"
            " certains éditeurs appellent «\u00A0Unicode\u00A0»), que le programme"
            " ne lit pas\u00A0: enregistrez-le en UTF-8.";
        QTest::newRow("all answerable")
            << B(sGood) << QStringList{"cheval", "chat"} << QString() << 0;
        QTest::newRow("short lines, then the others")
            << B(sGood + "court\n" + NounLine("truc", 'X') + "\n" + NounLine("g\xE2teau", 'R'))
            << QStringList{"cheval", "chat"}
            << French(sHead +
                      "plurinoms.txt\u00A0: ligne 3\u00A0: moins de 31 caractères, pas de code de"
                      " règle\r\nplurinoms.txt\u00A0: ligne 5" +
                      sNotUtf8 + "\r\nplurinoms.txt\u00A0: ligne 4" + sCause2 + sTail)
            << 0;
        QTest::newRow("one short line")
            << B(sGood + "court\n") << QStringList{"cheval", "chat"}
            << French(sOneHead +
                      "plurinoms.txt\u00A0: ligne 3\u00A0: moins de 31 caractères, pas de code de"
                      " règle" +
                      sOneTail)
            << 0;
        // The singular wording must appear here as well as in the row above, whether the one line
        // is too short to be a noun line or is a noun left out after loading.
        QTest::newRow("one noun left out")
            << B(NounLine("truc", 'X') + "\n" + sGood) << QStringList{"cheval", "chat"}
            << French(sOneHead + "plurinoms.txt\u00A0: ligne 1" + sCause2 + sOneTail) << 0;
        QTest::newRow("two short lines")
            << B("court\n" + sGood + "bref\n") << QStringList{"cheval", "chat"}
            << French(sHead +
                      "plurinoms.txt\u00A0: lignes 1, 4\u00A0: moins de 31 caractères, pas de code"
                      " de règle" +
                      sTail)
            << 0;
        // The 2 counts nouns, not plurals: vœu has one entry and aïeul one entry holding two
        // plurals. The refused chenal must leave no entry behind.
        QTest::newRow("given plurals")
            << B("court\n" + NounLine("chenal", '=', "\n") + NounLine("vœu", '=', " vœux\n") +
                 sGood + NounLine("aïeul", '=', " aïeux / aïeuls"))
            << QStringList{"vœu", "cheval", "chat", "aïeul"}
            << French(sHead +
                      "plurinoms.txt\u00A0: ligne 1\u00A0: moins de 31 caractères, pas de code de"
                      " règle\r\nplurinoms.txt\u00A0: ligne 2" +
                      sGivenNothing + sTail)
            << 2;
        QTest::newRow("UTF-16 with its mark")
            << B("\xFF\xFE" + Utf16LE(sGood)) << QStringList() << French(sUtf16) << 0;
        // Without the mark, only the zero byte after each character sets the file apart from an
        // ordinary list, and it must still be refused with the same message.
        QTest::newRow("UTF-16 without")
            << B(Utf16LE("# liste\r\n" + sGood)) << QStringList() << French(sUtf16) << 0;
    }
    void readAnswerable() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, kept);
        QFETCH(QString, report);
        QFETCH(int, given);
        // ReadAnswerableNouns is given no path, so the list is written under its usual name in a
        // temporary current directory. The directory object has to exist before the call and
        // outlive it.
        TTempCwd dir;
        dir.write("plurinoms.txt", file.toStdString());
        // Every output starts with something left over, including a given plural at index 0. A
        // call that added to them instead of replacing them would fail, most plainly in the UTF-16
        // rows, where nothing may remain.
        TNouns aNouns{{"reste", '-'}};
        std::int32_t iNouns = 7, iNonRegular = 7;
        std::string sReport = "reste";
        TGivenPlurals aGiven;
        aGiven.Add(0, TGivenPlural{"reste", "reste", TGivenRefusal::None});
        ReadAnswerableNouns(aNouns, aGiven, iNouns, iNonRegular, sReport);
        QCOMPARE(QString::fromStdString(sReport), report);
        QCOMPARE(aGiven.Size(), std::size_t(given));
        QCOMPARE(Singulars(aNouns), kept);
        QCOMPARE(iNouns, std::int32_t(kept.size()));
        // Counted afresh from the nouns kept, so the reported number cannot drift from the list.
        // Nouns with the code "=" count as non-regular too.
        QCOMPARE(iNonRegular,
                 std::int32_t(std::count_if(aNouns.begin(), aNouns.end(),
                                            [](const TNoun& noun) { return noun.Kind != '-'; })));
        // Each kept plural follows its noun to its new place.
        for (std::size_t i = 0; i < aNouns.size(); ++i)
            QCOMPARE(aGiven.Find(std::int32_t(i)) != nullptr, aNouns[i].Kind == cGivenKind);
    }

    // A file that cannot be read still raises its error, for the error dialog,
    // and reports nothing more.
    void readAnswerableMissing() {
        // Nothing is written into this directory, so the list is missing when the reading starts.
        TTempCwd dir;
        TNouns aNouns{{"reste", '-'}};
        std::int32_t iNouns = 1, iNonRegular = 0;
        std::string sReport = "reste";
        QString sError;
        // If nothing is thrown, sError stays empty and the comparison below fails, so no separate
        // check for the throw is needed.
        try {
            TGivenPlurals aGiven;
            ReadAnswerableNouns(aNouns, aGiven, iNouns, iNonRegular, sReport);
        } catch (const ENounsError& e) {
            sError = QString::fromUtf8(e.what());
        }
        QCOMPARE(sError, QString("File not found"));
        // The outputs are cleared even though the call ends in an exception: neither the old
        // report, nor the old noun, nor the count of 1 may survive it.
        QCOMPARE(QString::fromStdString(sReport), QString());
        QVERIFY(aNouns.empty());
        QCOMPARE(iNouns, 0);
    }

    // The loader itself keeps such lines: the checker and other callers see
    // the file as it is.
    void loaderKeepsThem() {
        // By their codes X and R neither noun has a plural, yet both are loaded without an error
        // and counted as non-regular. The last line has no line end and is read all the same.
        const TLoad load = Parse(NounLine("truc", 'X') + "\n" + NounLine("clou", 'R'));
        QVERIFY(load.sError.isEmpty());
        QCOMPARE(Singulars(load.aNouns), (QStringList{"truc", "clou"}));
        QCOMPARE(load.iNouns, 2);
        QCOMPARE(load.iNonRegular, 2);
    }
};

// Makes a main with a QCoreApplication, so the test runs without a display. The .moc include below
// it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_playable)
#include "tst_playable.moc"
