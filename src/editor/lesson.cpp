/*
 * Turns a choice of nouns into a lesson folder. CandidateRows filters the document's rows,
 * LessonRows may draw some of them, and LessonListText puts a comment header above the chosen
 * lines. WriteLesson makes its refusals first, then creates the folder, writes the list and adds
 * the help texts, in that order. LessonTitle reads back the title that LessonListText wrote, so
 * the two must agree on the header's form.
 */
#include "lesson.h"

#include "controlchars.h"
#include "counted.h"
#include "filefailure.h"
#include "givenplurals.h"
#include "listfile.h"
#include "listlines.h"
#include "nounlist.h"
#include "plural.h"
#include "tryout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

// TitleOf looks for this same lead, with its no-break space, so a change here needs one there or
// LessonTitle finds no title.
const QString sTitleLead = QStringLiteral("# Leçon\u00A0: ");
// The longest name a folder can take on the file systems of a school's
// machines, in bytes.
constexpr int iMostNameBytes = 255;

// sText on one line of a comment: its control characters (line ends among
// them) as spaces.
std::string OneLine(const QString& sText) {
    // A line end left in a title would put the rest of it on a line without "#", where it would no
    // longer be a comment. "A" and "B" on two lines become "A B".
    QString sLine = sText;
    for (QChar& c : sLine)
        if (IsControlCharacter(c))
            c = u' ';
    return sLine.toStdString();
}

bool Chosen(const TNoun& noun, int iRow, const TLessonChoice& choice) {
    switch (choice.Source) {
    case TLessonSource::All:
        return true;
    case TLessonSource::Kind:
        return noun.Kind == choice.Kind;
    case TLessonSource::Group:
        return InNounGroup(noun, choice.Group);
    case TLessonSource::Rows:
        // The binary search needs the rows in ascending order; CandidateRows sorts a copy of the
        // choice before it calls this.
        return std::binary_search(choice.Rows.begin(), choice.Rows.end(), iRow);
    }
    return false;
}

// Copies the help texts that sFolder lacks from sFrom, or from those shipped
// where sFrom lacks them too.
bool CopyLessonHelp(const QString& sFolder, const QString& sFrom, QString& sError) {
    QStringList aShipped;
    for (const QString& sName : aHelpFileNames) {
        const QString sTarget = QDir(sFolder).filePath(sName);
        const QString sSource = sFrom.isEmpty() ? QString() : QDir(sFrom).filePath(sName);
        // Tested before the source, so a help text already in the lesson is neither replaced nor
        // looked for elsewhere.
        if (QFileInfo::exists(sTarget))
            continue;
        // With an empty sFrom, as for a list never saved, each missing text goes to the shipped
        // ones.
        if (sSource.isEmpty() || !QFileInfo(sSource).isFile()) {
            aShipped << sName;
            continue;
        }
        QFile source(sSource);
        // The first failed copy ends the work; texts copied before it stay in the folder.
        if (!source.copy(sTarget)) {
            sError = QStringLiteral("impossible de copier %1 dans la leçon\u00A0: %2")
                         .arg(sName, WriteFailure(sTarget, source.error(), source.errorString()));
            return false;
        }
    }
    return CopyHelpTexts(sFolder, aShipped, sError);
}

QString GroupDescription(TNounGroup group) {
    switch (group) {
    case TNounGroup::Proper:
        return QStringLiteral("les noms propres");
    case TNounGroup::Irregular:
        return QStringLiteral("les noms irréguliers");
    default:
        break;
    }
    return QStringLiteral("les noms en ") + QString::fromStdString(NounGroupName(group));
}

} // namespace

std::vector<int> CandidateRows(const TListDocument& doc, const TLessonChoice& choice) {
    // The caller's rows may come in any order. Duplicates do no harm, since the loop below visits
    // each row of the document once.
    TLessonChoice sorted = choice;
    std::sort(sorted.Rows.begin(), sorted.Rows.end());
    std::vector<int> aRows;
    for (int iRow = 0; iRow < doc.LineCount(); ++iRow) {
        TNoun noun;
        TGivenPlural given;
        // The order matters: the noun and its given plural can be tested only after ParseNounLine
        // has read them from the line.
        if (doc.Kind(iRow) == TLineKind::Noun && ParseNounLine(doc.Text(iRow), noun, given) &&
            NounHasPlural(noun, &given) && Chosen(noun, iRow, sorted))
            aRows.push_back(iRow);
    }
    return aRows;
}

std::vector<int> LessonRows(const TListDocument& doc, const TLessonChoice& choice,
                            QRandomGenerator& random) {
    std::vector<int> aCandidates = CandidateRows(doc, choice);
    // A draw of 0 or less, or of at least the number there is, takes them all: 47 out of 47 draws
    // nothing, 8 samples. The test for 0 comes first because a negative number cast to size_t
    // would become huge.
    if (choice.Draw <= 0 || std::size_t(choice.Draw) >= aCandidates.size())
        return aCandidates;
    // A sample of a sequence keeps the order of its elements.
    std::vector<int> aDrawn;
    std::sample(aCandidates.begin(), aCandidates.end(), std::back_inserter(aDrawn), choice.Draw,
                random);
    return aDrawn;
}

QString ChoiceDescription(const TLessonChoice& choice, int iCandidates, int iChosen) {
    QString sWhich;
    switch (choice.Source) {
    case TLessonSource::All:
        sWhich = QStringLiteral("tous les noms de la liste");
        break;
    case TLessonSource::Kind:
        sWhich = QStringLiteral("les noms du code %1 (%2)")
                     .arg(QChar::fromLatin1(choice.Kind),
                          QString::fromStdString(KindMeaning(choice.Kind)));
        break;
    case TLessonSource::Group:
        sWhich = GroupDescription(choice.Group);
        break;
    case TLessonSource::Rows:
        sWhich = QStringLiteral("les lignes choisies une à une");
        break;
    }
    // Equal counts mean that nothing was drawn, and only the number follows: 47 of 47 ends in
    // "(47)".
    if (iChosen < iCandidates)
        return QStringLiteral("%1, %2 au hasard parmi %3")
            .arg(sWhich, CountedText(iChosen, "tiré", "tirés"), NumberText(iCandidates));
    return QStringLiteral("%1 (%2)").arg(sWhich, NumberText(iChosen));
}

QString DefaultLessonsDir() {
    return QDir::home().filePath(QStringLiteral("Plurinoms"));
}

QString FolderNameError(const QString& sName) {
    if (sName.trimmed().isEmpty())
        return QStringLiteral("le nom du dossier est vide");
    if (sName == QLatin1String(".") || sName == QLatin1String(".."))
        return QStringLiteral(
                   "«\u00A0%1\u00A0» désigne un dossier qui existe toujours, pas un nouveau "
                   "dossier")
            .arg(sName);
    // The name must stand for one folder: with a slash it would be a path, and lead below or
    // outside the parent chosen for it.
    if (sName.contains(u'/'))
        return QStringLiteral("un nom de dossier ne peut pas contenir «\u00A0/\u00A0»");
    if (std::any_of(sName.cbegin(), sName.cend(), IsControlCharacter))
        return QStringLiteral("un nom de dossier ne peut pas contenir de caractère de contrôle "
                              "(retour à la ligne, tabulation…)");
    // The limit is on encoded bytes, not letters. In UTF-8 an "é" takes two, so 200 of them make
    // 400 bytes and are refused.
    if (const qsizetype iBytes = QFile::encodeName(sName).size(); iBytes > iMostNameBytes)
        return QStringLiteral("le nom du dossier est trop long\u00A0: %1 octets, %2 au plus")
            .arg(iBytes)
            .arg(iMostNameBytes);
    return QString();
}

QString SuggestedFolderName(const QString& sTitle) {
    QString sName;
    // A slash becomes a hyphen, so "al/ail" gives "al-ail"; control characters become spaces,
    // which simplified() then merges with their neighbours.
    for (const QChar c : sTitle)
        sName += c == u'/' ? QChar(u'-') : IsControlCharacter(c) ? QChar(u' ') : c;
    sName = sName.simplified();
    // Cuts from the end until the bytes fit: 200 "é" shrink to 127, which is 254 bytes. A
    // surrogate pair goes as a whole, since half of one is no character.
    while (QFile::encodeName(sName).size() > iMostNameBytes)
        sName.chop(sName.size() >= 2 && sName.at(sName.size() - 1).isLowSurrogate() ? 2 : 1);
    // The cut may have left a space at the end. A title such as ".." still makes no folder name,
    // and the result is then empty.
    sName = sName.trimmed();
    return FolderNameError(sName).isEmpty() ? sName : QString();
}

namespace {

// Whether sLine is a lesson's title line, "# Leçon : " and the title: the
// space before the colon a no-break one, or ordinary, as lessons were written
// before.
bool TitleOf(std::string_view sLine, std::string_view& sTitle) {
    constexpr std::string_view sWord = "# Leçon";
    if (!sLine.starts_with(sWord))
        return false;
    sLine.remove_prefix(sWord.size());
    // At most one space is taken off, and none is needed: "# Leçon: " passes as well. What follows
    // must be a colon and an ordinary space.
    for (const std::string_view sSpace : {"\u00A0", " "})
        if (sLine.starts_with(sSpace)) {
            sLine.remove_prefix(sSpace.size());
            break;
        }
    if (!sLine.starts_with(": "))
        return false;
    // A view into the caller's text, valid only as long as that text; LessonTitle copies it at
    // once.
    sTitle = sLine.substr(2);
    return true;
}

} // namespace

std::string LessonListText(const TListDocument& doc, const std::vector<int>& aRows,
                           const TLessonPlan& plan) {
    // The header uses the line end that the document gives new lines, so that it matches the list
    // it heads.
    const std::string sEnd(LineEndBytes(doc.NewLineEnd()));
    const QString sFrom =
        plan.SourceList.isEmpty()
            ? QStringLiteral("d'une liste qui n'a pas été enregistrée")
            : QStringLiteral("de la liste ") + QDir::toNativeSeparators(plan.SourceList);
    // "1er mars", as French writes the first day of a month, "2 mars" after.
    const QString sDay =
        plan.Made.date().day() == 1 ? QStringLiteral("'1er'") : QStringLiteral("d");
    // The French locale is named outright, so that the month is in French whatever the machine's
    // language.
    const QString sWhen = QLocale(QLocale::French, QLocale::France)
                              .toString(plan.Made, sDay + QStringLiteral(" MMMM yyyy 'à' HH:mm"));
    std::string sText = OneLine(sTitleLead + plan.Title) + sEnd;
    // A path may hold control characters too, hence OneLine here as for the title.
    sText += OneLine(QStringLiteral("# Faite le %1 à partir %2\u00A0:").arg(sWhen, sFrom)) + sEnd;
    sText += OneLine(QStringLiteral("# %1.").arg(plan.Choice)) + sEnd;
    sText += sEnd;
    for (const int iRow : aRows) {
        sText += doc.Text(iRow);
        sText += doc.End(iRow) == TLineEnd::None ? sEnd : std::string(LineEndBytes(doc.End(iRow)));
    }
    return sText;
}

QString LessonTitle(std::string_view sList) {
    std::vector<TListLine> aLines;
    std::string_view sTail;
    SplitListLines(sList, aLines, sTail);
    for (const TListLine& line : aLines) {
        // Only the comments at the top are searched: a title line further down, after a noun, does
        // not make the list a lesson.
        if (LineKindOf(line.Text) != TLineKind::Comment)
            break;
        if (std::string_view sTitle; TitleOf(line.Text, sTitle))
            return QString::fromUtf8(sTitle).trimmed();
    }
    return QString();
}

bool WriteLesson(const TLessonPlan& plan, std::string_view sList, bool bReplace, QString& sError) {
    // The three refusals below come before anything is written, so they leave the disk as it was.
    const QFileInfo folder(plan.Folder);
    const QString sListPath = QDir(plan.Folder).filePath(QString::fromLatin1(sNounsFileName));
    if (folder.exists() && !folder.isDir()) {
        sError =
            QStringLiteral("«\u00A0%1\u00A0» existe déjà et n'est pas un dossier").arg(plan.Folder);
        return false;
    }
    if (folder.exists() && !bReplace) {
        sError = QStringLiteral("le dossier «\u00A0%1\u00A0» existe déjà").arg(plan.Folder);
        return false;
    }
    // A lesson made in the folder of its own list would put part of the
    // list in the place of the whole.
    if (!plan.SourceList.isEmpty() &&
        QFileInfo(sListPath).canonicalFilePath() ==
            QFileInfo(plan.SourceList).canonicalFilePath() &&
        QFileInfo::exists(sListPath)) {
        // Canonical paths see through links and different spellings of one file. They are empty
        // for a missing file, which is why the lesson's list must also exist: two missing files
        // would otherwise compare equal.
        sError =
            QStringLiteral("la leçon remplacerait la liste dont elle est tirée, «\u00A0%1\u00A0»")
                .arg(plan.SourceList);
        return false;
    }
    // mkpath also succeeds when the folder is already there, as it is when a list is replaced.
    if (!QDir().mkpath(plan.Folder)) {
        sError =
            QStringLiteral("impossible de créer le dossier «\u00A0%1\u00A0»\u00A0: %2")
                .arg(plan.Folder, WriteFailure(plan.Folder, QFileDevice::UnspecifiedError, {}));
        return false;
    }
    if (!WriteListFile(sListPath, sList, sError)) {
        sError =
            QStringLiteral("impossible d'écrire «\u00A0%1\u00A0»\u00A0: %2").arg(sListPath, sError);
        return false;
    }
    // The help texts are looked for beside the source list; an unsaved list has no such folder.
    const QString sFrom =
        plan.SourceList.isEmpty() ? QString() : QFileInfo(plan.SourceList).absolutePath();
    // The list is already on disk by now, so a false from here means that only the help texts are
    // incomplete.
    return CopyLessonHelp(plan.Folder, sFrom, sError);
}
