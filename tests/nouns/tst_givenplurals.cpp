// Plurals a teacher gives on "=" lines: how the free part of a line is read,
// how the loader keeps them beside the list, and the one function that gives
// the plurals of a noun.
#include "fixtures.h"

#include "givenplurals.h"

namespace {

// The length comes from the view, so the text needs no terminating zero. Comparing as QString lets
// a failed check print readable accents.
QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The given plurals of a list, as "index:plural|plural2" or "index:!refusal".
QStringList Describe(const TGivenPlurals& aGiven, std::size_t iNouns) {
    // Find gives null for a noun with no entry, and such a noun is left out of the result. Entries
    // at iNouns or beyond are not seen here, which is why loaderKeepsThem checks Size() as well.
    QStringList a;
    for (std::size_t i = 0; i < iNouns; ++i)
        if (const TGivenPlural* p = aGiven.Find(std::int32_t(i)))
            a << QString::number(i) + ":" +
                     (p->Taken() ? Text(p->Plural) + "|" + Text(p->Plural2)
                                 : "!" + QString::number(int(p->Refusal)));
    return a;
}

// The header line is no noun, so the indexes run from cheval at 0 to scenario at 6. The line
// endings vary on purpose: "\n", "\r\n" after aïeul, and none at all after the last noun.
const std::string sList = "# liste\n" + NounLine("cheval", 'L', "  # vu en 5e\n") +
                          NounLine("vœu", '=', " vœux\n") + NounLine("maison", '-', "\n") +
                          NounLine("aïeul", '=', " aïeux / aïeuls\r\n") +
                          NounLine("pomme de terre", '=', " pommes de terre\n") +
                          NounLine("chenal", '=', "\n") + NounLine("scenario", '=', " scénarios");
// Only "=" nouns appear, so 0 (cheval) and 2 (maison) are missing. Chenal has the code but no
// text, and is kept as a refusal instead of being dropped. A single plural fills both places.
const QStringList aListGiven = {
    "1:vœux|vœux", "3:aïeux|aïeuls", "4:pommes de terre|pommes de terre",
    "5:!" + QString::number(int(TGivenRefusal::Nothing)), "6:scénarios|scénarios"};

} // namespace

// The tests go from the text of one line (splitting, reading, writing back) to whole lists, and
// then to the plurals a noun ends up with. The loader tests share sList and aListGiven, so a
// change to one of these needs the same change in the other.
class TestGivenPlurals : public QObject {
    Q_OBJECT

private slots:
    // Blanks stay with the text and the comment starts at its "#", so in each row text and comment
    // joined give back the free part unchanged.
    void splitFreePart_data() {
        QTest::addColumn<QString>("free");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("comment");
        QTest::newRow("none") << ""
                              << ""
                              << "";
        QTest::newRow("text alone") << " vœux"
                                    << " vœux"
                                    << "";
        QTest::newRow("comment alone") << "  # vu en 5e"
                                       << "  "
                                       << "# vu en 5e";
        QTest::newRow("both") << " vœux # vu"
                              << " vœux "
                              << "# vu";
        // Only the first "#" cuts; later ones are part of the comment.
        QTest::newRow("first hash") << " a # b # c"
                                    << " a "
                                    << "# b # c";
    }
    void splitFreePart() {
        QFETCH(QString, free);
        QFETCH(QString, text);
        QFETCH(QString, comment);
        const std::string sFree = free.toStdString();
        const TFreePart part = SplitFreePart(sFree);
        QCOMPARE(Text(part.Text), text);
        QCOMPARE(Text(part.Comment), comment);
    }

    // A single plural is expected in both fields, so a reader of the result need not treat one and
    // two plurals differently. A refused row expects both fields empty, even where one side was
    // good.
    void readGivenPlural_data() {
        QTest::addColumn<QByteArray>("free");
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("plural2");
        QTest::addColumn<int>("refusal");
        const int iTaken = int(TGivenRefusal::None);
        QTest::newRow("one") << QByteArray(" vœux") << "vœux"
                             << "vœux" << iTaken;
        QTest::newRow("two") << QByteArray(" aïeux / aïeuls") << "aïeux"
                             << "aïeuls" << iTaken;
        QTest::newRow("two without spaces") << QByteArray("aïeux/aïeuls") << "aïeux"
                                            << "aïeuls" << iTaken;
        QTest::newRow("compound") << QByteArray(" pommes de terre") << "pommes de terre"
                                  << "pommes de terre" << iTaken;
        // The comment goes before slashes are looked at: the "/" in "5e / 4e" does not make a
        // second plural.
        QTest::newRow("comment") << QByteArray("  vœux   # vu en 5e / 4e") << "vœux"
                                 << "vœux" << iTaken;
        QTest::newRow("equal plurals are one") << QByteArray(" vœux / vœux") << "vœux"
                                               << "vœux" << iTaken;
        // The noun field's trim set: tab, no-break space, ellipsis, BOM.
        QTest::newRow("trim set") << QByteArray("\t\u00A0vœux\u2026 /\uFEFF vœus\t") << "vœux"
                                  << "vœus" << iTaken;
        QTest::newRow("inner blanks kept") << QByteArray(" arcs-en-ciel  ") << "arcs-en-ciel"
                                           << "arcs-en-ciel" << iTaken;
        // Sixty é take 120 bytes in UTF-8, so this row passes only if the limit counts characters
        // and not bytes. The row with 61 is the first one over it.
        QTest::newRow("60 characters") << QByteArray(" ") + QString(60, u'é').toUtf8()
                                       << QString(60, u'é') << QString(60, u'é') << iTaken;

        const int iNothing = int(TGivenRefusal::Nothing);
        QTest::newRow("nothing") << QByteArray() << ""
                                 << "" << iNothing;
        QTest::newRow("blanks") << QByteArray("  \t ") << ""
                                << "" << iNothing;
        QTest::newRow("comment only") << QByteArray(" # vœux") << ""
                                      << "" << iNothing;
        // A slash is what separates this refusal from Nothing: " /" has two empty sides, while a
        // blank text has no sides at all.
        const int iEmptySide = int(TGivenRefusal::EmptySide);
        QTest::newRow("left empty") << QByteArray(" / aïeuls") << ""
                                    << "" << iEmptySide;
        QTest::newRow("right empty") << QByteArray(" aïeux /  # x") << ""
                                     << "" << iEmptySide;
        QTest::newRow("slash alone") << QByteArray(" /") << ""
                                     << "" << iEmptySide;
        const int iTwoSlashes = int(TGivenRefusal::TwoSlashes);
        QTest::newRow("three plurals") << QByteArray(" a / b / c") << ""
                                       << "" << iTwoSlashes;
        // The part between the slashes is empty, yet the answer is TwoSlashes and not EmptySide:
        // the number of slashes decides first.
        QTest::newRow("two slashes") << QByteArray(" a // b") << ""
                                     << "" << iTwoSlashes;
        QTest::newRow("slash in comment") << QByteArray(" a / b # c / d") << "a"
                                          << "b" << iTaken;
        const int iNotUtf8 = int(TGivenRefusal::NotUtf8);
        // The escape ends at "u", which is no hex digit, so the byte is F7. No UTF-8 character can
        // start with it.
        QTest::newRow("latin-1") << QByteArray(" v\xF7ux") << ""
                                 << "" << iNotUtf8;
        // C3 announces a second byte that never comes. The fault is in the second plural only, but
        // the first is dropped with it.
        QTest::newRow("second not UTF-8") << QByteArray(" vœux / v\xC3") << ""
                                          << "" << iNotUtf8;
        // C0 AF is "/" stretched over two bytes, a form UTF-8 forbids. It must be refused as bad
        // UTF-8 and not be read as a slash, which would give EmptySide.
        QTest::newRow("overlong") << QByteArray(" \xC0\xAF") << ""
                                  << "" << iNotUtf8;
        const int iTooLong = int(TGivenRefusal::TooLong);
        QTest::newRow("61 characters") << QByteArray(" ") + QString(61, u'é').toUtf8() << ""
                                       << "" << iTooLong;
        // The second plural is measured by itself: "a" is short, but the 61 letters after the
        // slash are enough to refuse the line.
        QTest::newRow("second too long") << QByteArray(" a / ") + QByteArray(61, 'b') << ""
                                         << "" << iTooLong;
    }
    void readGivenPlural() {
        QFETCH(QByteArray, free);
        QFETCH(QString, plural);
        QFETCH(QString, plural2);
        QFETCH(int, refusal);
        // The temporary string is gone after this statement, so the checks below count on the
        // result holding its own copy of the plurals.
        const TGivenPlural given = ReadGivenPlural(free.toStdString());
        QCOMPARE(int(given.Refusal), refusal);
        QCOMPARE(Text(given.Plural), plural);
        QCOMPARE(Text(given.Plural2), plural2);
        QCOMPARE(given.Taken(), given.Refusal == TGivenRefusal::None);
    }

    // Each refusal has its own message.
    void refusalTexts() {
        // A set drops duplicates, so five entries mean five different texts. A new refusal must be
        // added to the list below and to the expected size.
        QSet<QString> aTexts;
        for (const TGivenRefusal refusal :
             {TGivenRefusal::Nothing, TGivenRefusal::EmptySide, TGivenRefusal::TwoSlashes,
              TGivenRefusal::NotUtf8, TGivenRefusal::TooLong})
            aTexts.insert(Text(GivenRefusalText(refusal)));
        QCOMPARE(aTexts.size(), 5);
        QVERIFY(!aTexts.contains(QString()));
        // None is no refusal, so it has no message to show.
        QVERIFY(GivenRefusalText(TGivenRefusal::None).empty());
    }

    // oldFree is the free part before the change, and wasGiven tells whether the line already had
    // the "=" code. That flag decides whether the old text is a plural to replace or words to
    // keep.
    void givenLineFree_data() {
        QTest::addColumn<QString>("oldFree");
        QTest::addColumn<bool>("wasGiven");
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("plural2");
        QTest::addColumn<QString>("free");
        QTest::newRow("one") << "" << false << "vœux"
                             << "vœux"
                             << " vœux";
        QTest::newRow("two") << "" << false << "aïeux"
                             << "aïeuls"
                             << " aïeux / aïeuls";
        // With no plural to write, the old comment stays as it was, with its two leading blanks.
        QTest::newRow("none yet") << "  # vu en 5e" << false << ""
                                  << ""
                                  << "  # vu en 5e";
        // The old text up to "#" is replaced because it was a plural. The new one comes in twice,
        // as "aïeux" and "aïeux", and is written once, without a slash.
        QTest::newRow("given again") << "=x / y  # vu" << true << "aïeux"
                                     << "aïeux"
                                     << " aïeux  # vu";
        QTest::newRow("comment of a rule kept") << "  # vu en 5e" << false << "vœux"
                                                << "vœux"
                                                << " vœux  # vu en 5e";
        // Free text of another code is no plural: it stays, as a comment.
        QTest::newRow("free text kept") << "   vu en 5e / 4e" << false << "vœux"
                                        << "vœux"
                                        << " vœux  # vu en 5e / 4e";
    }
    // This goes both ways: the free part is written, then read again. In the last row the kept "5e
    // / 4e" has a slash, but it now stands behind "#", so reading back still finds one plural.
    void givenLineFree() {
        QFETCH(QString, oldFree);
        QFETCH(bool, wasGiven);
        QFETCH(QString, plural);
        QFETCH(QString, plural2);
        QFETCH(QString, free);
        const std::string sFree = GivenLineFree(oldFree.toStdString(), wasGiven,
                                                plural.toStdString(), plural2.toStdString());
        QCOMPARE(Text(sFree), free);
        // What is written reads back as the plurals it was given.
        const TGivenPlural given = ReadGivenPlural(sFree);
        // An empty plural must read back as not taken; this is the "none yet" row, where only a
        // comment is left.
        QCOMPARE(given.Taken(), !plural.isEmpty());
        QCOMPARE(Text(given.Plural), plural);
        QCOMPARE(Text(given.Plural2), plural2);
    }

    // This is the other direction, a line going to a rule code. Given plurals have no meaning
    // there and are dropped, while the comment stays with two blanks before it.
    void ruleLineFree_data() {
        QTest::addColumn<QString>("oldFree");
        QTest::addColumn<bool>("wasGiven");
        QTest::addColumn<QString>("free");
        QTest::newRow("plurals dropped") << " vœux / vœus" << true << "";
        QTest::newRow("comment kept") << " vœux  # vu en 5e" << true << "  # vu en 5e";
        // With wasGiven false, nothing is cut, not even text with a slash that could pass for two
        // plurals.
        QTest::newRow("other code untouched")
            << "  anything / at all" << false << "  anything / at all";
    }
    void ruleLineFree() {
        QFETCH(QString, oldFree);
        QFETCH(bool, wasGiven);
        QFETCH(QString, free);
        QCOMPARE(Text(RuleLineFree(oldFree.toStdString(), wasGiven)), free);
    }

    // The loader fills the plurals beside the list, by the index of each
    // noun, and the list itself is what it would be without them.
    void loaderKeepsThem() {
        TNouns aNouns, aPlain;
        std::int32_t iNouns = 0, iNonRegular = 0, iPlainNouns = 0, iPlainNonRegular = 0;
        TGivenPlurals aGiven;
        // This stale entry sits on cheval, which has no given plural. Since aListGiven has no
        // index 0, the comparison fails unless ParseNouns empties the store first.
        aGiven.Add(0, TGivenPlural{"old", "old", TGivenRefusal::None});
        ParseNouns(sList, "plurinoms.txt", aNouns, iNouns, iNonRegular, nullptr, &aGiven);
        ParseNouns(sList, "plurinoms.txt", aPlain, iPlainNouns, iPlainNonRegular);
        QCOMPARE(Describe(aGiven, aNouns.size()), aListGiven);
        // The refused entry of chenal counts too: four plurals taken and one refused. An entry
        // beyond the last noun, which Describe would miss, shows up here.
        QCOMPARE(aGiven.Size(), std::size_t(5));
        QCOMPARE(iNouns, 7);
        // Of the seven nouns only maison, with the code '-', is regular.
        QCOMPARE(iNonRegular, 6); // an "=" noun is not regular
        QCOMPARE(iPlainNouns, iNouns);
        QCOMPARE(iPlainNonRegular, iNonRegular);
        // The sizes must match before the loop, which uses the same index in both lists.
        QVERIFY(aPlain.size() == aNouns.size());
        for (std::size_t i = 0; i < aNouns.size(); ++i) {
            QCOMPARE(Text(aPlain[i].Singular), Text(aNouns[i].Singular));
            QCOMPARE(aPlain[i].Kind, aNouns[i].Kind);
        }
        // The noun keeps the "=" code even though its plural is stored elsewhere, so the code
        // still tells that the store has to be asked.
        QCOMPARE(aNouns[1].Kind, cGivenKind);
    }

    // In pieces, as a file is read, the plurals are those of the whole.
    void loaderInPieces() {
        // Each byte position is tried as the cut, both ends included. Some cuts fall inside a
        // two-byte character such as "œ", and one between "\r" and "\n".
        for (std::size_t iCut = 0; iCut <= sList.size(); ++iCut) {
            TNouns aNouns;
            std::int32_t iNouns = 0, iNonRegular = 0;
            TGivenPlurals aGiven;
            TNounListParser parser(aNouns, iNouns, iNonRegular, 0, nullptr, &aGiven);
            std::string sHeld = sList.substr(0, iCut);
            // Feed returns how many bytes it has used. The rest, such as a line still without its
            // end, stays in sHeld and must be put in front of the next piece, or the line would be
            // lost.
            sHeld.erase(0, parser.Feed(sHeld, false));
            sHeld += sList.substr(iCut);
            // The flag says that nothing follows, so the last line is taken although it has no
            // "\n". Without it, scenario could not be told from a line cut short.
            parser.Feed(sHeld, true);
            QCOMPARE(Describe(aGiven, aNouns.size()), aListGiven);
        }
    }

    // ReadNouns takes no path: it finds plurinoms.txt in the current directory, so the test needs
    // a directory of its own before it writes the list.
    void readFromFile() {
        TTempCwd cwd;
        cwd.write("plurinoms.txt", sList);
        TNouns aNouns;
        std::int32_t iNouns = 0, iNonRegular = 0;
        TGivenPlurals aGiven;
        TNounLines aLines;
        ReadNouns(aNouns, iNouns, iNonRegular, &aLines, &aGiven);
        QCOMPARE(Describe(aGiven, aNouns.size()), aListGiven);
        // There is one entry for each noun, not for each line of the file: the header line "#
        // liste" adds none.
        QCOMPARE(aLines.size(), aNouns.size());
        // A file that cannot be opened leaves none behind.
        cwd.remove("plurinoms.txt");
        // aGiven still holds the five entries of the first read, so the check after this shows
        // that they are cleared even when ReadNouns throws.
        QVERIFY_THROWS_EXCEPTION(ENounsError,
                                 ReadNouns(aNouns, iNouns, iNonRegular, nullptr, &aGiven));
        QVERIFY(aGiven.Empty());
    }

    // The rows cover the two sources of a plural: the free part for the code "=", and the rule of
    // the code for the others. An empty plural means that the noun has none.
    void nounPlurals_data() {
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("free");
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("plural2");
        QTest::newRow("given") << "vœu"
                               << "=" << QByteArray(" vœux") << "vœux"
                               << "vœux";
        QTest::newRow("two given") << "aïeul"
                                   << "=" << QByteArray(" aïeux / aïeuls") << "aïeux"
                                   << "aïeuls";
        // The teacher's plural is the one, where a table gives another.
        QTest::newRow("over a table") << "chenal"
                                      << "=" << QByteArray(" chenaux") << "chenaux"
                                      << "chenaux";
        // A refused text does not fall back on a rule or a table: the noun is left without a
        // plural until its line gives a good one.
        QTest::newRow("refused") << "vœu"
                                 << "=" << QByteArray(" a / b / c") << ""
                                 << "";
        QTest::newRow("rule") << "cheval"
                              << "L" << QByteArray("  # chevals") << "chevaux"
                              << "chevaux";
        // A rule can also give two different plurals, so the second field is not just a copy of
        // the first.
        QTest::newRow("rule, second plural") << "ail"
                                             << "i" << QByteArray() << "aulx"
                                             << "ails";
    }
    void nounPlurals() {
        QFETCH(QString, singular);
        QFETCH(QString, kind);
        QFETCH(QByteArray, free);
        QFETCH(QString, plural);
        QFETCH(QString, plural2);
        const std::string sLine =
            NounLine(singular.toStdString(), kind.toLatin1().at(0), free.toStdString());
        TNoun noun;
        // The odd starting values show what ParseNounLine writes. For an "=" noun they must be
        // replaced by what the line gives, and for any other noun by a default TGivenPlural, as
        // checked below.
        TGivenPlural given{"left", "over", TGivenRefusal::None};
        QVERIFY(ParseNounLine(sLine, noun, given));
        // The strings start filled so that a call which leaves them alone is noticed: a noun
        // without a plural must come back with both empty.
        std::string sPlural = "x", sPlural2 = "y";
        NounPlurals(noun, &given, sPlural, sPlural2);
        QCOMPARE(Text(sPlural), plural);
        QCOMPARE(Text(sPlural2), plural2);
        // The yes-or-no question must agree with the plurals just found, so a refused "=" noun
        // answers no.
        QCOMPARE(NounHasPlural(noun, &given), !plural.isEmpty());
        if (noun.Kind != cGivenKind)
            QVERIFY(given == TGivenPlural{});

        // By its index in a list, the same.
        TNouns aNouns;
        // Chat goes first so that the noun under test has index 1. A lookup that ignored the
        // index, or counted only "=" nouns, would then give a wrong plural.
        std::int32_t iNouns = 0, iNonRegular = 0;
        TGivenPlurals aGiven;
        ParseNouns(NounLine("chat", '-', "\n") + sLine, "plurinoms.txt", aNouns, iNouns,
                   iNonRegular, nullptr, &aGiven);
        NounPlurals(aNouns, aGiven, 1, sPlural, sPlural2);
        QCOMPARE(Text(sPlural), plural);
        QCOMPARE(Text(sPlural2), plural2);
        // Chat has no entry in the store, so its plural comes from its code '-'. It must also
        // replace what the call before left in the strings.
        NounPlurals(aNouns, aGiven, 0, sPlural, sPlural2);
        QCOMPARE(Text(sPlural), QString("chats"));
    }

    // Without its given plurals, as a program that does not know "=" reads
    // it, an "=" noun has no plural, and GetPlural keeps its seven codes.
    void withoutTheStore() {
        // Only the code is set here. A null store says that no given plural is known, and the
        // answer must be "no plural", not a guess from the ending.
        const TNoun noun{"vœu", cGivenKind};
        std::string sPlural = "x", sPlural2 = "y";
        NounPlurals(noun, nullptr, sPlural, sPlural2);
        QVERIFY(sPlural.empty() && sPlural2.empty());
        QVERIFY(!NounHasPlural(noun, nullptr));
        GetPlural(noun, sPlural, sPlural2);
        QVERIFY(sPlural.empty());
        QVERIFY(!HasPlural(noun));
    }

    // A line that was not laid out by NounLine is turned down, and then both outputs keep what
    // they held. This differs from an accepted line without "=", where the given plural is reset.
    void shortLineUntouched() {
        TNoun noun{"kept", 'L'};
        TGivenPlural given{"kept", "kept", TGivenRefusal::None};
        QVERIFY(!ParseNounLine("vœu = vœux", noun, given));
        QCOMPARE(Text(noun.Singular), QString("kept"));
        QCOMPARE(Text(given.Plural), QString("kept"));
    }
};

// This main makes a QCoreApplication but no GUI. The .moc include that follows is needed because a
// class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGivenPlurals)
#include "tst_givenplurals.moc"
