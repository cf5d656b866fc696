// The checks' messages as a teacher reads them: for each line a teacher
// writes wrong, what is wrong and what to do first, then where on the line
// for the checker's reader; the list editor's reader, who picks a code from
// a list, gets the plain sentence alone.
#include "analysedwords.h"
#include "checklist.h"
#include "french.h"
#include "nounlines.h"
#include "wordanalysis.h"

#include <QtTest>

#include <map>
#include <string>

namespace {

// A dictionary that analyses its few words as Hunspell does.
class TAnalysingWords : public TAnalysedWords {
public:
    TAnalysingWords()
        : TAnalysedWords({
              {"cheval", "st:cheval po:nom is:mas is:sg"},
              {"chevaux", "st:cheval po:nom is:mas is:pl"},
          }) {}
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Written with ordinary spaces: the typography is the messages' own.
QString Typeset(const char* s) {
    return Q(FrenchSpaces(s));
}

// The noun in its 30 characters, then sRest from character 31 on.
std::string Padded(const std::string& sNoun, const std::string& sRest) {
    std::string s = NounFileLine(sNoun, ' ');
    s.pop_back();
    return s + sRest + "\n";
}

// The problems that the checks give sLine, the second line of a list of
// two nouns (the first when it opens with a byte-order mark).
QStringList Problems(const std::string& sLine, TFindingsReader reader,
                     const TWordLookup* pDictionary = nullptr) {
    const std::string sList =
        (sLine.starts_with("\xEF\xBB\xBF") ? sLine : "# liste\n" + sLine) + Padded("zebre", "-");
    QStringList aProblems;
    for (const TLineProblem& problem : CheckListLines(sList, pDictionary, reader).Problems)
        aProblems << QString::number(problem.Line) + u' ' + Q(problem.Text);
    return aProblems;
}

} // namespace

class tst_checkwords : public QObject {
    Q_OBJECT

private slots:
    // line → the checker's message and the editor's.
    void lineMessages_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("checker");
        QTest::addColumn<QString>("editor");
        const char* const sChoose = "2 pas de code de règle : choisissez un code";
        QTest::newRow("a noun typed without a code")
            << QByteArray("chien\n")
            << Typeset(sChoose) + Typeset(" (le code va au caractère 31, après le nom complété par"
                                          " des espaces)")
            << Typeset(sChoose);
        QTest::newRow("the code typed after one space")
            << QByteArray("souris R\n")
            << Typeset("2 le code « R » n'est pas à sa place : complétez le nom avec des espaces"
                       " jusqu'à 30 caractères, le code juste après (il va au caractère 31, et il"
                       " est ici au caractère 8)")
            << Typeset("2 le code « R » n'est pas à sa place : choisissez un code");
        QTest::newRow("the code typed after tabs")
            << QByteArray("cheval\t\tL\n")
            << Typeset("2 le code « L » n'est pas à sa place : complétez le nom avec des espaces"
                       " jusqu'à 30 caractères, le code juste après (il va au caractère 31, et il"
                       " est ici au caractère 9 ; une tabulation compte pour un seul caractère)")
            << Typeset("2 le code « L » n'est pas à sa place : choisissez un code");
        const char* const sBlank = "2 ligne vide : supprimez-la (elle ne contient que des blancs)";
        QTest::newRow("a few blanks") << QByteArray(" \t \n") << Typeset(sBlank) << Typeset(sBlank);
        QTest::newRow("blanks past character 31") << QByteArray(40, ' ') + "\n"
                                                  << Typeset(sBlank) << Typeset(sBlank);
        const char* const sEmpty =
            "2 nom vide : écrivez le nom avant son code, ou supprimez la ligne";
        QTest::newRow("a code without a noun")
            << QByteArray(Padded("", "-").c_str()) << Typeset(sEmpty) << Typeset(sEmpty);
        QTest::newRow("a blank where the code goes")
            << QByteArray(Padded("chien", " ").c_str())
            << Typeset(sChoose) + Typeset(" (le caractère 31, où va le code, est une espace)")
            << Typeset(sChoose);
        QTest::newRow("the code one character too far")
            << QByteArray(Padded("chou", " L  # note").c_str())
            << Typeset("2 le code « L » n'est pas à sa place : retirez des blancs devant lui, pour"
                       " que le nom et ses espaces fassent 30 caractères (le code est au caractère"
                       " 32 ; le caractère 31, où va le code, est une espace)")
            << Typeset("2 le code « L » n'est pas à sa place : choisissez un code");
        // A few bad bytes in a list of UTF-8 are letters to type again.
        const QString sRetype =
            Typeset("2 ce nom a des lettres que l'exercice ne sait pas lire : retapez-le "
                    "(« \\xE9l\\xE8ve » n'est pas en UTF-8)");
        QTest::newRow("bytes that are not UTF-8, beside UTF-8")
            << QByteArray(Padded("\xE9l\xE8ve", "-").c_str()) + Padded("élève", "-").c_str()
            << sRetype << sRetype;
        QTest::newRow("a list saved one byte a letter")
            << QByteArray(Padded("\xE9l\xE8ve", "-").c_str())
            << Typeset("2 ce nom a des lettres que l'exercice ne sait pas lire : ce fichier vient"
                       " d'un autre logiciel ; ouvrez-le dans Listes Plurinoms, qui le convertit"
                       " (« \\xE9l\\xE8ve » n'est pas en UTF-8)")
            << sRetype;
        QTest::newRow("a mark of another program")
            << QByteArray("\xEF\xBB\xBF") + Padded("chat", "-").c_str()
            << Typeset("1 la liste commence par un caractère invisible, qu'un autre logiciel a mis"
                       " là : ouvrez-la dans Listes Plurinoms, qui l'enlève (marque d'ordre des"
                       " octets, ou BOM, que l'exercice lirait comme une lettre de la première"
                       " ligne)")
            << Typeset("1 la liste commence par un caractère invisible, qu'un autre logiciel a mis"
                       " là : rouvrez-la et acceptez d'enlever la marque (marque d'ordre des"
                       " octets, ou BOM, que l'exercice lirait comme une lettre de la première"
                       " ligne)");
        // The tables read backwards know the plurals they give.
        QTest::newRow("a table's plural, code I")
            << QByteArray(Padded("yeux", "I").c_str())
            << Typeset("2 « yeux » est un pluriel : écrivez « oeil », code I")
            << Typeset("2 « yeux » est un pluriel : écrivez « oeil », code I");
        QTest::newRow("a table's plural, code -")
            << QByteArray(Padded("bijoux", "-").c_str())
            << Typeset("2 « bijoux » est un pluriel : écrivez « bijou », code L")
            << Typeset("2 « bijoux » est un pluriel : écrivez « bijou », code L");
        QTest::newRow("a table's plural without a code")
            << QByteArray("travaux\n")
            << Typeset("2 « travaux » est un pluriel : écrivez « travail », code L")
            << Typeset("2 « travaux » est un pluriel : écrivez « travail », code L");
        // maximums is current French beside maxima: the code that takes both.
        const QString sMaximum =
            Typeset("2 le programme range « maximum » dans sa table des pluriels irréguliers : le"
                    " code - ne donnerait que maximums ; code i (maxima ou maximums)");
        QTest::newRow("maximum with -")
            << QByteArray(Padded("maximum", "-").c_str()) << sMaximum << sMaximum;
        const QString sOeil =
            Typeset("2 le programme range « oeil » dans sa table des pluriels irréguliers : le"
                    " code - ferait oeils ; code I (yeux)");
        QTest::newRow("oeil with -") << QByteArray(Padded("oeil", "-").c_str()) << sOeil << sOeil;
    }
    void lineMessages() {
        QFETCH(QByteArray, line);
        QFETCH(QString, checker);
        QFETCH(QString, editor);
        QCOMPARE(Problems(line.toStdString(), TFindingsReader::Checker).join(u'\n'), checker);
        QCOMPARE(Problems(line.toStdString(), TFindingsReader::Editor).join(u'\n'), editor);
    }

    // The dictionary recognises the plurals that no table gives: chevaux,
    // coded or not.
    void typedPluralByDictionary_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("coded L") << QByteArray(Padded("chevaux", "L").c_str());
        QTest::newRow("without a code") << QByteArray("chevaux\n");
    }
    void typedPluralByDictionary() {
        QFETCH(QByteArray, line);
        const TAnalysingWords dictionary;
        const QString sTyped = Typeset("2 « chevaux » est un pluriel : écrivez « cheval », code L");
        for (const TFindingsReader reader : {TFindingsReader::Checker, TFindingsReader::Editor})
            QCOMPARE(Problems(line.toStdString(), reader, &dictionary), QStringList{sTyped});
        // Without the dictionary, what the line lacks.
        QVERIFY(!Problems(line.toStdString(), TFindingsReader::Checker)
                     .join(u'\n')
                     .contains(Q("est un pluriel")));
    }

    // A file that cannot be read: what it is, then what to do; without the
    // right to read it, the command that has the right, where one is given.
    void readError_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("withRights");
        QTest::addColumn<QString>("french");
        QTest::newRow("missing") << "File not found" << QString()
                                 << Typeset(
                                        "fichier introuvable : vérifiez son nom et son dossier");
        QTest::newRow("a folder")
            << "Is a directory" << QString()
            << Typeset("c'est un dossier : donnez le fichier de la liste qu'il contient");
        QTest::newRow("no right")
            << "Access denied" << QString()
            << Typeset("accès refusé : vous n'avez pas le droit de lire ce fichier ; demandez à"
                       " l'administrateur de la machine");
        QTest::newRow("no right, the command that has it")
            << "Access denied (13)"
            << "sudo plurinoms-check '/etc/a b.txt'"
            << Typeset("accès refusé (13) : il faut les droits d'administrateur : ") +
                   "sudo plurinoms-check '/etc/a b.txt'";
        QTest::newRow("unknown") << "Something else" << QString() << "Something else";
    }
    void readError() {
        QFETCH(QString, message);
        QFETCH(QString, withRights);
        QFETCH(QString, french);
        QCOMPARE(Q(FrenchReadError(message.toStdString(), withRights.toStdString())), french);
    }

    // The list as a whole in UTF-16: the file to open in the editor.
    void utf16() {
        QByteArray utf16("\xFF\xFE", 2);
        for (char c : Padded("chat", "-")) {
            utf16 += c;
            utf16 += '\0';
        }
        const TListFindings findings = CheckListLines(utf16.toStdString());
        QCOMPARE(findings.Problems.size(), std::size_t(1));
        QCOMPARE(Q(findings.Problems[0].Text),
                 Typeset("ce fichier vient d'un autre logiciel, qui l'a enregistré dans un codage"
                         " que l'exercice ne lit pas : ouvrez-le dans Listes Plurinoms, qui le"
                         " convertit (UTF-16, ce que certains logiciels appellent « Unicode »)"));
    }
};

QTEST_APPLESS_MAIN(tst_checkwords)
#include "tst_checkwords.moc"
