// Making a lesson: which lines of the list it takes (by code, by ending, by
// hand, a number of them drawn at random), the names its folder may have,
// and the folder itself: its list holds the chosen lines byte for byte
// behind a header that the drill skips, the help texts sit beside it, and
// nothing is overwritten unasked.
#include "checklist.h"
#include "lesson.h"
#include "lessontest.h"
#include "listfile.h"
#include "nounlines.h"
#include "tryout.h"
#include "worksheet.h"

#include <QFile>

#include <algorithm>
#include <set>

// The resources of the editor's library (the shipped help texts) are
// registered by hand, outside any namespace.
static void LoadEditorResources() {
    Q_INIT_RESOURCE(editor);
}

namespace {

// A list with a header, comments between the nouns, free text after a code,
// a line without a code, a code that names no rule and one whose rule gives
// the noun no plural.
std::string FixtureList(const std::string& sEnd) {
    return "# Liste de la 5e B" + sEnd + sEnd + NounFileLine("cheval", 'L', sEnd) +
           NounFileLine("bal", 'L', "  vu en classe" + sEnd) + NounFileLine("maison", '-', sEnd) +
           "# les noms en -ail" + sEnd + NounFileLine("travail", 'L', sEnd) +
           NounFileLine("ail", 'i', sEnd) + "chacal sans code" + sEnd +
           NounFileLine("narval", '-', sEnd) + NounFileLine("Dupont", 'N', sEnd) +
           NounFileLine("tribunal", 'Q', sEnd) + NounFileLine("table", 'R', sEnd) +
           NounFileLine("nez", 'R');
}

// The rows of FixtureList() by their noun.
const std::vector<std::string> aFixtureRows = {"",       "",         "cheval", "bal", "maison",
                                               "",       "travail",  "ail",    "",    "narval",
                                               "Dupont", "tribunal", "table",  "nez"};

int Row(const std::string& sNoun) {
    return int(std::find(aFixtureRows.begin(), aFixtureRows.end(), sNoun) - aFixtureRows.begin());
}

QStringList NounsAt(const TListDocument& doc, const std::vector<int>& aRows) {
    QStringList aNouns;
    for (const int iRow : aRows) {
        TNoun noun;
        ParseNounLine(doc.Text(iRow), noun);
        aNouns << QString::fromStdString(noun.Singular);
    }
    return aNouns;
}

QByteArray FileBytes(const QString& sPath) {
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TLessonPlan Plan(const QString& sFolder, const QString& sSource) {
    TLessonPlan plan;
    plan.Title = QStringLiteral("5e B — les noms en -al");
    plan.Folder = sFolder;
    plan.SourceList = sSource;
    plan.Choice = QStringLiteral("les noms en -al (2)");
    plan.Made = QDateTime(QDate(2025, 3, 14), QTime(10, 5));
    return plan;
}

} // namespace

class TestLesson : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadEditorResources(); }
    void choices_data();
    void choices();
    void draws();
    void choiceSaid_data();
    void choiceSaid();
    void folderNames_data();
    void folderNames();
    void suggestedNames_data();
    void suggestedNames();
    void listText_data();
    void listText();
    void madeOn_data();
    void madeOn();
    void titleRead_data();
    void titleRead();
    void folder();
    void existingFolder();
    void notOverItsOwnList();
};

void TestLesson::choices_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("rows"); // nouns picked by hand
    QTest::addColumn<QStringList>("nouns");
    const int iAll = int(TLessonSource::All), iKind = int(TLessonSource::Kind),
              iGroup = int(TLessonSource::Group), iRows = int(TLessonSource::Rows);
    const int iAl = int(TNounGroup::Al);
    // The nouns without a plural (tribunal, code Q; table, code R) are never
    // taken, nor printed.
    QTest::newRow("all") << iAll << "" << iAl << QStringList{}
                         << QStringList{"cheval", "bal",    "maison", "travail",
                                        "ail",    "narval", "Dupont", "nez"};
    QTest::newRow("code L") << iKind << "L" << iAl << QStringList{}
                            << QStringList{"cheval", "bal", "travail"};
    QTest::newRow("code - ") << iKind << "-" << iAl << QStringList{}
                             << QStringList{"maison", "narval"};
    QTest::newRow("a code no noun has") << iKind << "I" << iAl << QStringList{} << QStringList{};
    // By the ending, whatever the code: narval is regular.
    QTest::newRow("ending -al") << iGroup << "" << iAl << QStringList{}
                                << QStringList{"cheval", "bal", "narval"};
    QTest::newRow("ending -ail") << iGroup << "" << int(TNounGroup::Ail) << QStringList{}
                                 << QStringList{"travail", "ail"};
    QTest::newRow("proper nouns") << iGroup << "" << int(TNounGroup::Proper) << QStringList{}
                                  << QStringList{"Dupont"};
    // Comments and lines that the drill cannot ask are left out of a
    // selection; the order is the list's, not the selection's.
    QTest::newRow("by hand") << iRows << "" << iAl
                             << QStringList{"nez", "", "bal", "tribunal", "table", "cheval"}
                             << QStringList{"cheval", "bal", "nez"};
}

void TestLesson::choices() {
    QFETCH(int, source);
    QFETCH(QString, kind);
    QFETCH(int, group);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, nouns);
    TListDocument doc;
    doc.Load(FixtureList("\n"));
    TLessonChoice choice;
    choice.Source = TLessonSource(source);
    choice.Kind = kind.isEmpty() ? 0 : kind.at(0).toLatin1();
    choice.Group = TNounGroup(group);
    for (const QString& sNoun : rows)
        choice.Rows.push_back(Row(sNoun.toStdString()));
    QCOMPARE(NounsAt(doc, CandidateRows(doc, choice)), nouns);
    QRandomGenerator random(1);
    QCOMPARE(NounsAt(doc, LessonRows(doc, choice, random)), nouns);
    // The worksheet and its key take what a lesson of the whole list takes.
    if (choice.Source == TLessonSource::All) {
        QStringList aPrinted;
        for (const TNoun& noun : PrintableNouns(doc).Nouns)
            aPrinted << QString::fromStdString(noun.Singular);
        QCOMPARE(aPrinted, nouns);
    }
}

// A draw takes as many nouns as asked, each once, in the list's order; other
// draws take others.
void TestLesson::draws() {
    std::string sList;
    for (int i = 0; i < 200; ++i)
        sList += NounFileLine("nom" + std::to_string(i), '-', "\n");
    TListDocument doc;
    doc.Load(sList);
    TLessonChoice choice;
    choice.Draw = 20;
    std::set<std::vector<int>> aDraws;
    for (quint32 iSeed = 1; iSeed <= 5; ++iSeed) {
        QRandomGenerator random(iSeed);
        const std::vector<int> aRows = LessonRows(doc, choice, random);
        QCOMPARE(aRows.size(), std::size_t(20));
        QVERIFY(std::adjacent_find(aRows.begin(), aRows.end(), std::greater_equal<int>()) ==
                aRows.end());
        aDraws.insert(aRows);
    }
    QCOMPARE(aDraws.size(), std::size_t(5));
    // A draw of more than there are takes them all.
    choice.Draw = 500;
    QRandomGenerator random(1);
    QCOMPARE(LessonRows(doc, choice, random).size(), std::size_t(200));
}

// The header's line on what the lesson took, its count agreed.
void TestLesson::choiceSaid_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("iCandidates");
    QTest::addColumn<int>("iChosen");
    QTest::addColumn<QString>("sSaid");
    const int iAll = int(TLessonSource::All), iRows = int(TLessonSource::Rows);
    QTest::newRow("all") << iAll << 8 << 8 << "tous les noms de la liste (8)";
    QTest::newRow("one drawn") << iAll << 8 << 1
                               << "tous les noms de la liste, 1 tiré au hasard parmi 8";
    QTest::newRow("some drawn") << iAll << 8 << 3
                                << "tous les noms de la liste, 3 tirés au hasard parmi 8";
    QTest::newRow("by hand") << iRows << 2 << 2 << "les lignes choisies une à une (2)";
}

void TestLesson::choiceSaid() {
    QFETCH(int, source);
    QFETCH(int, iCandidates);
    QFETCH(int, iChosen);
    QFETCH(QString, sSaid);
    TLessonChoice choice;
    choice.Source = TLessonSource(source);
    QCOMPARE(ChoiceDescription(choice, iCandidates, iChosen), sSaid);
}

void TestLesson::folderNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error"); // part of the message; empty for a good name
    QTest::newRow("a title") << "5e B — les noms en -al et -ail"
                             << "";
    QTest::newRow("quotes, %, ; and backslashes") << "l'an \"2\" 100 % ; C:\\5e"
                                                  << "";
    QTest::newRow("a leading dot") << ".cachée"
                                   << "";
    QTest::newRow("255 bytes") << QString(127, u'é') + u'x' << "";
    QTest::newRow("empty") << ""
                           << "vide";
    QTest::newRow("blank") << "   "
                           << "vide";
    QTest::newRow("dot") << "."
                         << "pas un nouveau dossier";
    QTest::newRow("dot dot") << ".."
                             << "pas un nouveau dossier";
    QTest::newRow("a slash") << "5e/B"
                             << "«\u00A0/\u00A0»";
    QTest::newRow("a new line") << "5e\nB"
                                << "caractère de contrôle";
    QTest::newRow("a tab") << "5e\tB"
                           << "caractère de contrôle";
    QTest::newRow("a NUL") << QString("5e") + QChar(0) + "B"
                           << "caractère de contrôle";
    QTest::newRow("a DEL") << QString("5e") + QChar(0x7F) + "B"
                           << "caractère de contrôle";
    QTest::newRow("256 bytes") << QString(128, u'é') << "trop long\u00A0: 256 octets";
}

void TestLesson::folderNames() {
    QFETCH(QString, name);
    QFETCH(QString, error);
    const QString sError = FolderNameError(name);
    if (error.isEmpty())
        QVERIFY2(sError.isEmpty(), qPrintable(sError));
    else
        QVERIFY2(sError.contains(error), qPrintable(sError));
}

void TestLesson::suggestedNames_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("as it is") << "5e B — les noms en -al"
                              << "5e B — les noms en -al";
    QTest::newRow("slashes") << "5e A/B : -al/-ail"
                             << "5e A-B : -al--ail";
    QTest::newRow("line ends and spaces") << "  5e B\n\tlundi  "
                                          << "5e B lundi";
    QTest::newRow("a DEL and a Ctrl-Z") << QString("5e") + QChar(0x7F) + "B\x1A" + "lundi"
                                        << "5e B lundi";
    QTest::newRow("too long, cut between characters") << QString(200, u'é') << QString(127, u'é');
    QTest::newRow("nothing left") << " / "
                                  << "-";
    QTest::newRow("dot dot") << ".."
                             << "";
}

void TestLesson::suggestedNames() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(SuggestedFolderName(title), name);
}

void TestLesson::listText_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("LF") << "\n";
    QTest::newRow("CR LF") << "\r\n";
    QTest::newRow("CR") << "\r";
}

// The chosen lines as they were, free text and line ends kept, behind a
// header that says where they come from; the drill's loader and the checker
// read the lesson as the list of those nouns alone.
void TestLesson::listText() {
    QFETCH(QString, end);
    const std::string sEnd = end.toStdString();
    TListDocument doc;
    doc.Load(FixtureList(sEnd));
    TLessonPlan plan = Plan("/x", "/home/prof/listes/5e B.txt");
    // A Ctrl-Z would end the list the drill reads before its first noun.
    plan.Title = QStringLiteral("5e B\n# pas\x1A"
                                "une\x7F"
                                "ligne");
    const std::vector<int> aRows = {Row("bal"), Row("nez")};
    const std::string sText = LessonListText(doc, aRows, plan);
    const std::string sHeader = "# Leçon\u00A0: 5e B # pas une ligne" + sEnd +
                                "# Faite le 14 mars 2025 à 10:05 à partir de la liste "
                                "/home/prof/listes/5e B.txt\u00A0:" +
                                sEnd + "# les noms en -al (2)." + sEnd + sEnd;
    // nez, the last line, had no line end: it takes the list's.
    QCOMPARE(sText, sHeader + NounFileLine("bal", 'L', "  vu en classe" + sEnd) +
                        NounFileLine("nez", 'R', sEnd));
    QCOMPARE(LessonTitle(sText), QStringLiteral("5e B # pas une ligne"));
    QCOMPARE(LessonTitle(FixtureList(sEnd)), QString());

    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    ParseNouns(sText, "plurinoms.txt", aNouns, iNouns, iNonRegular);
    QCOMPARE(iNouns, 2);
    QCOMPARE(aNouns[0].Singular, std::string("bal"));
    QCOMPARE(aNouns[1].Singular, std::string("nez"));
    const TListReport report = CheckNounList(sText, "plurinoms.txt");
    for (const std::string& sProblem : report.aProblems)
        QFAIL(sProblem.c_str());
}

void TestLesson::madeOn_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("said");
    QTest::newRow("the first") << QDate(2025, 3, 1) << "# Faite le 1er mars 2025 à 08:30 ";
    QTest::newRow("the second") << QDate(2025, 3, 2) << "# Faite le 2 mars 2025 à 08:30 ";
    QTest::newRow("the eleventh") << QDate(2025, 8, 11) << "# Faite le 11 août 2025 à 08:30 ";
    QTest::newRow("the 31st") << QDate(2025, 12, 31) << "# Faite le 31 décembre 2025 à 08:30 ";
}

// The header's date as French writes it, whatever the machine's locale.
void TestLesson::madeOn() {
    QFETCH(QDate, date);
    QFETCH(QString, said);
    TListDocument doc;
    doc.Load(FixtureList("\n"));
    TLessonPlan plan = Plan("/x", "/home/prof/listes/5e B.txt");
    plan.Made = QDateTime(date, QTime(8, 30));
    const QString sText = QString::fromStdString(LessonListText(doc, {Row("bal")}, plan));
    QVERIFY2(sText.section(u'\n', 1, 1).startsWith(said), qPrintable(sText));
}

void TestLesson::titleRead_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("title");
    QTest::newRow("no-break space") << QByteArray("# Le\xC3\xA7on\xC2\xA0: 5e B") << "5e B";
    // As lessons were written before.
    QTest::newRow("ordinary space") << QByteArray("# Le\xC3\xA7on : 5e B") << "5e B";
    QTest::newRow("no space") << QByteArray("# Le\xC3\xA7on: 5e B") << "5e B";
    QTest::newRow("another comment") << QByteArray("# Le\xC3\xA7ons : 5e B") << "";
    QTest::newRow("no colon") << QByteArray("# Le\xC3\xA7on 5e B") << "";
}

void TestLesson::titleRead() {
    QFETCH(QByteArray, line);
    QFETCH(QString, title);
    QCOMPARE(LessonTitle(line.toStdString() + "\n" + FixtureList("\n")), title);
}

void TestLesson::folder() {
    const TTestHome home;
    // The source list's folder has a help text of its own, not the other.
    const QString sSource = home.filePath(QStringLiteral("listes/5e B.txt"));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("listes"))));
    QString sError;
    QVERIFY(WriteListFile(home.filePath(QStringLiteral("listes/help1.txt")), "Aide de la 5e B\n",
                          sError));
    const QString sFolder = home.filePath(QStringLiteral("Plurinoms/5e B — -al"));
    const std::string sList = "# leçon\n" + NounFileLine("cheval", 'L', "\n");
    QVERIFY2(WriteLesson(Plan(sFolder, sSource), sList, false, sError), qPrintable(sError));
    QCOMPARE(FileBytes(QDir(sFolder).filePath("plurinoms.txt")), QByteArray::fromStdString(sList));
    QCOMPARE(FileBytes(QDir(sFolder).filePath("help1.txt")), QByteArray("Aide de la 5e B\n"));
    QFile shipped(QStringLiteral(":/data/help2.txt"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(FileBytes(QDir(sFolder).filePath("help2.txt")), shipped.readAll());
    QVERIFY(MissingHelpTexts(sFolder).isEmpty());
}

void TestLesson::existingFolder() {
    const TTestHome home;
    const QString sFolder = home.filePath(QStringLiteral("5e B"));
    QVERIFY(QDir().mkpath(sFolder));
    QString sError;
    QVERIFY(WriteListFile(QDir(sFolder).filePath("plurinoms.txt"), "ancienne\n", sError));
    QVERIFY(WriteListFile(QDir(sFolder).filePath("help1.txt"), "aide à moi\n", sError));
    const std::string sList = NounFileLine("cheval", 'L', "\n");
    QVERIFY(!WriteLesson(Plan(sFolder, QString()), sList, false, sError));
    QVERIFY2(sError.contains("existe déjà"), qPrintable(sError));
    QCOMPARE(FileBytes(QDir(sFolder).filePath("plurinoms.txt")), QByteArray("ancienne\n"));
    // Replaced at the teacher's word: the list, not a help text of the folder.
    QVERIFY2(WriteLesson(Plan(sFolder, QString()), sList, true, sError), qPrintable(sError));
    QCOMPARE(FileBytes(QDir(sFolder).filePath("plurinoms.txt")), QByteArray::fromStdString(sList));
    QCOMPARE(FileBytes(QDir(sFolder).filePath("help1.txt")), QByteArray("aide à moi\n"));
    QVERIFY(QFile::exists(QDir(sFolder).filePath("help2.txt")));
    // A file in the folder's place is not a folder to replace.
    QVERIFY(WriteListFile(home.filePath("fichier"), "x", sError));
    QVERIFY(!WriteLesson(Plan(home.filePath("fichier"), QString()), sList, true, sError));
    QVERIFY2(sError.contains("n'est pas un dossier"), qPrintable(sError));
}

// A lesson made in its own list's folder would put part of the list in the
// place of the whole.
void TestLesson::notOverItsOwnList() {
    const TTestHome home;
    const QString sSource = home.filePath(QStringLiteral("plurinoms.txt"));
    QString sError;
    QVERIFY(WriteListFile(sSource, FixtureList("\n"), sError));
    QVERIFY(!WriteLesson(Plan(home.path() + "/.", sSource), "# part\n", true, sError));
    QVERIFY2(sError.contains("remplacerait la liste"), qPrintable(sError));
    QCOMPARE(FileBytes(sSource), QByteArray::fromStdString(FixtureList("\n")));
}

QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
