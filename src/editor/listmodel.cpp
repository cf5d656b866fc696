/*
 * Serves the lines of the list document to Qt's views as a table, one row per line, and turns
 * edits in its cells into undo steps. Reading goes through Info(), which works out a row once and
 * keeps it in a cache keyed by row number; data() then picks from that entry by role and column.
 * Writing goes the other way: setData() sorts the value by column and kind of line, and the edits
 * written here end in SetLine(), which pushes a command on the undo stack. The document's signals
 * then empty the cache and tell the views.
 */
#include "listmodel.h"

#include "checkplurals.h"
#include "givenplurals.h"
#include "listcommands.h"
#include "listlines.h"
#include "nounkinds.h"
#include "plural.h"
#include "utf8.h"

#include <QFont>

namespace {

// The rows shown at once several times over: scrolling back finds them ready.
constexpr int iCachedRows = 4096;

// The length is passed along because a string_view need not end in a zero byte: it is often a
// slice of a longer line.
QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string ToUtf8(const QString& s) {
    return s.toStdString();
}

// "pluriel accepté chevaux", "pluriels acceptés étaux ou étals".
QString AcceptedText(const QString& sPlurals) {
    return sPlurals.contains(QStringLiteral(" ou "))
               ? QStringLiteral("pluriels acceptés ") + sPlurals
               : QStringLiteral("pluriel accepté ") + sPlurals;
}

// Blank lines and comments return at once; the two kinds of noun line leave the switch with their
// opening words and share the plurals, problems and remarks added below.
QString Reading(const TListModel::TRowInfo& info) {
    QString s;
    switch (info.Kind) {
    case TLineKind::Blank:
        return QStringLiteral("ligne vide");
    case TLineKind::Comment:
        // Noun holds the whole comment line here, so its first character is dropped: "# Les
        // animaux" is read as "commentaire : Les animaux".
        return QStringLiteral("commentaire\u00A0: ") + info.Noun.mid(1).trimmed();
    case TLineKind::Noun:
        s = info.Noun + QStringLiteral(", code ") + info.Code;
        break;
    case TLineKind::Short:
        s = info.Noun + QStringLiteral(", sans code, code suggéré ") +
            QString(QChar::fromLatin1(info.Suggested));
        break;
    }
    if (info.Kind == TLineKind::Short)
        s += info.Plurals.isEmpty() ? QStringLiteral(", qui ne donne aucun pluriel")
                                    : QStringLiteral(", qui donne ") + info.Plurals;
    else if (info.Plurals.isEmpty())
        s += QStringLiteral(", aucun pluriel");
    else
        s += QStringLiteral(", ") + AcceptedText(info.Plurals);
    for (const QString& sProblem : info.Problems)
        s += QStringLiteral(", problème\u00A0: ") + sProblem;
    for (const QString& sRemark : info.Remarks)
        s += QStringLiteral(", remarque\u00A0: ") + sRemark;
    return s;
}

} // namespace

// Problems come first, as they are, then the remarks, each with its prefix to tell it from a
// problem. The caller picks the separator: a semicolon in the cell, a line break in the tooltip.
// Without findings the text is empty.
QString FindingsText(const TListModel::TRowInfo& info, const QString& sBetween) {
    QStringList aFindings = info.Problems;
    for (const QString& sRemark : info.Remarks)
        aFindings << QStringLiteral("remarque\u00A0: ") + sRemark;
    return aFindings.join(sBetween);
}

// Two equal plurals stand for one and are written once; "étaux" and "étals" give "étaux / étals",
// the form in which the plural column is edited.
QString GivenText(const std::string& sPlural, const std::string& sPlural2) {
    if (sPlural2 == sPlural)
        return FromUtf8(sPlural);
    return FromUtf8(sPlural) + QStringLiteral(" / ") + FromUtf8(sPlural2);
}

TListModel::TListModel(TListDocument& docIn, QUndoStack& stackIn, const TWordLookup* pDictionaryIn,
                       QObject* pParent)
    : QAbstractTableModel(pParent), doc(docIn), stack(stackIn), pDictionary(pDictionaryIn),
      cache(iCachedRows), checker(docIn, pDictionaryIn) {
    // A reset is announced in two halves around the document's own change, as Qt requires: views
    // must drop what they hold before the lines go, and read again only after.
    connect(&doc, &TListDocument::aboutToReset, this, [this] { beginResetModel(); });
    connect(&doc, &TListDocument::wasReset, this, [this] {
        Forget();
        endResetModel();
    });
    connect(&doc, &TListDocument::linesChanged, this, [this](int iRow, int iCount) {
        // The cache is emptied before any signal goes out, since a view may call data() from
        // within the signal and would get the old row. All of it goes, not just the changed rows,
        // because an edit of one noun can alter the findings of another.
        Forget();
        // Both ends are included: three lines changed from row 4 are rows 4 to 6.
        emit dataChanged(index(iRow, 0), index(iRow + iCount - 1, iColumns - 1));
        ProblemsChanged();
    });
    connect(&doc, &TListDocument::aboutToInsertLines, this, [this](int iRow, int iCount) {
        beginInsertRows(QModelIndex(), iRow, iRow + iCount - 1);
    });
    connect(&doc, &TListDocument::linesInserted, this, [this] {
        // Entries are keyed by row number, so after an insertion those below would describe the
        // wrong lines. The findings are announced only after endInsertRows(), when the row count
        // and the indexes agree again with the document.
        Forget();
        endInsertRows();
        ProblemsChanged();
    });
    connect(&doc, &TListDocument::aboutToRemoveLines, this, [this](int iRow, int iCount) {
        beginRemoveRows(QModelIndex(), iRow, iRow + iCount - 1);
    });
    connect(&doc, &TListDocument::linesRemoved, this, [this] {
        Forget();
        endRemoveRows();
        ProblemsChanged();
    });
}

// A row not in the cache is only checked, not built and stored: the filter may ask this of every
// row in a long list, which would push out the rows on screen.
bool TListModel::HasProblem(int iRow) const {
    if (const TRowInfo* pCached = cache.object(iRow))
        return !pCached->Problems.isEmpty();
    return !checker.Check(iRow).Problems.empty();
}

void TListModel::Forget() {
    cache.clear();
}

void TListModel::ProblemsChanged() {
    // A change of one noun can make another one repeated, or no longer.
    if (rowCount() > 0)
        emit dataChanged(index(0, colProblem), index(rowCount() - 1, colProblem));
}

// Only the invisible root has rows. A valid parent is a cell, and answering 0 for it keeps the
// table from looking like a tree.
int TListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : doc.LineCount();
}

int TListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : iColumns;
}

// The reference points into the cache, which owns the entry: it holds until the entry is evicted
// or Forget() runs, so it must not be kept across an edit.
const TListModel::TRowInfo& TListModel::Info(int iRow) const {
    if (const TRowInfo* pCached = cache.object(iRow))
        return *pCached;
    auto* pInfo = new TRowInfo;
    const std::string_view sText = doc.Text(iRow);
    pInfo->Kind = LineKindOf(sText);
    TNoun noun;
    TGivenPlural given;
    switch (pInfo->Kind) {
    case TLineKind::Blank:
        break;
    case TLineKind::Comment:
        pInfo->Noun = FromUtf8(sText);
        break;
    case TLineKind::Noun:
        ParseNounLine(sText, noun, given);
        // The code is kept as written, even when it names no rule or is longer than one character;
        // data() and the checks deal with that.
        pInfo->Code = FromUtf8(NounLineCode(sText));
        break;
    case TLineKind::Short: {
        // The row shows the noun as typed, and what its suggested line gives.
        const TSuggestion suggestion = Suggestion(NounLineNoun(sText));
        pInfo->Noun = FromUtf8(NounLineNoun(sText));
        // The plurals are worked out from the suggestion's singular, which can differ from the
        // noun typed; Change holds the text on that difference and joins the problems below.
        noun = TNoun{suggestion.Singular, suggestion.Kind};
        pInfo->Suggested = suggestion.Kind;
        pInfo->Change = ChangeText(suggestion);
        given = TGivenPlural{suggestion.Plural, suggestion.Plural2, TGivenRefusal::None};
        break;
    }
    }
    if (pInfo->Kind == TLineKind::Noun || pInfo->Kind == TLineKind::Short) {
        if (pInfo->Kind == TLineKind::Noun)
            pInfo->Noun = FromUtf8(noun.Singular);
        // What the rules know of the noun, once for the plurals shown.
        const TNounAnalysis analysis(noun, &given);
        std::string sPlural, sPlural2;
        analysis.Plurals(noun.Kind, sPlural, sPlural2);
        pInfo->Plurals = FromUtf8(PluralsText(sPlural, sPlural2));
        // A refused "=" line is edited from what it holds, to be mended.
        pInfo->Given = noun.Kind == cGivenKind && !given.Taken()
                           ? FromUtf8(UTF8Trim(SplitFreePart(NounLineFree(sText)).Text))
                           : GivenText(sPlural, sPlural2);
        const TLineFindings findings = checker.Check(iRow);
        for (const std::string& sProblem : findings.Problems)
            pInfo->Problems << FromUtf8(sProblem);
        if (!pInfo->Change.isEmpty())
            pInfo->Problems << pInfo->Change;
        for (const TRemark& remark : findings.Remarks)
            pInfo->Remarks << FromUtf8(remark.Text);
    }
    // Built last, since it reads the fields filled above.
    pInfo->Reading = Reading(*pInfo);
    // The cache takes ownership of the entry. One entry is far below its capacity, so the
    // insertion keeps it and the lookup that follows finds it.
    cache.insert(iRow, pInfo);
    return *cache.object(iRow);
}

QVariant TListModel::data(const QModelIndex& index, int iRole) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const TRowInfo& info = Info(index.row());
    const bool bSuggested = info.Kind == TLineKind::Short;
    const QString sSuggested = QString(QChar::fromLatin1(info.Suggested));
    switch (iRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case colNoun:
            return info.Noun;
        case colCode:
            if (bSuggested)
                return iRole == Qt::EditRole ? sSuggested : sSuggested + QStringLiteral("\u00A0?");
            // A code that names no rule is not offered: the chooser starts
            // on the one to suggest.
            if (iRole == Qt::EditRole &&
                (info.Code.size() != 1 || !KindHasRule(info.Code.toLatin1()[0])))
                return QString(QChar::fromLatin1(Suggestion(info.Noun.toStdString()).Kind));
            return info.Code;
        case colPlural:
            // Shown and edited texts differ: the cell shows "étaux ou étals", while the editor
            // opens on "étaux / étals", the form the "=" line holds.
            return iRole == Qt::EditRole ? info.Given : info.Plurals;
        case colProblem:
            return FindingsText(info, QStringLiteral("\u00A0; "));
        }
        break;
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case colNoun:
            // The noun's cell speaks for the whole row, findings included; the other cells speak
            // only for themselves.
            return info.Reading;
        case colCode:
            if (bSuggested)
                return QStringLiteral("code suggéré ") + sSuggested +
                       QStringLiteral(", à confirmer");
            return info.Code.isEmpty() ? QString() : QStringLiteral("code ") + info.Code;
        case colPlural:
            return info.Plurals.isEmpty() ? QString() : AcceptedText(info.Plurals);
        case colProblem:
            return FindingsText(info, QStringLiteral("\u00A0; "));
        }
        break;
    case Qt::ToolTipRole:
        if (index.column() == colCode && bSuggested)
            return QStringLiteral("Code suggéré\u00A0: ") + sSuggested + QStringLiteral(" (") +
                   FromUtf8(KindMeaning(info.Suggested)) +
                   QStringLiteral("). Choisissez un code pour le confirmer.");
        if (index.column() == colCode && !info.Code.isEmpty())
            return FromUtf8(KindMeaning(info.Code.toLatin1().at(0)));
        if (index.column() == colProblem)
            return FindingsText(info, QStringLiteral("\n"));
        break;
    case Qt::FontRole:
        // Suggestions and remarks are a second opinion: italic, as comments are.
        if (info.Kind == TLineKind::Comment ||
            (bSuggested && (index.column() == colCode || index.column() == colPlural)) ||
            (index.column() == colProblem && info.Problems.isEmpty() && !info.Remarks.isEmpty())) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        break;
    case SuggestedKindRole:
        return bSuggested ? sSuggested : QString();
    case ChooserLinesRole:
        return index.column() == colCode ? ChooserLines(index.row()) : QStringList();
    case SuggestedLineRole:
        return bSuggested && index.column() == colCode
                   ? FromUtf8(SuggestedLine(Suggestion(NounLineNoun(doc.Text(index.row())))))
                   : QString();
    case LineKindRole:
        return int(info.Kind);
    default:
        break;
    }
    return QVariant();
}

QVariant TListModel::headerData(int iSection, Qt::Orientation orientation, int iRole) const {
    if (iRole != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return iSection + 1; // the line number, as the checker names it
    switch (iSection) {
    case colNoun:
        return QStringLiteral("Nom");
    case colCode:
        return QStringLiteral("Code");
    case colPlural:
        return QStringLiteral("Pluriel accepté");
    case colProblem:
        return QStringLiteral("Problème");
    }
    return QVariant();
}

// The noun column is editable on every line, blank ones and comments too, where it stands for the
// whole line. Plurals can be typed only on an "=" line, since those of the other codes follow from
// the rule. setData() relies on these flags to refuse the rest.
Qt::ItemFlags TListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    const TLineKind kind = doc.Kind(index.row());
    if (index.column() == colNoun ||
        (index.column() == colCode && (kind == TLineKind::Noun || kind == TLineKind::Short)) ||
        (index.column() == colPlural && kind == TLineKind::Noun &&
         NounLineCode(doc.Text(index.row())) == "="))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TListModel::setData(const QModelIndex& index, const QVariant& value, int iRole) {
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (iRole == NounLineRole && index.column() == colCode)
        return SetNounLine(index.row(), ToUtf8(value.toString()));
    if (iRole != Qt::EditRole)
        return false;
    const int iRow = index.row();
    const std::string_view sLine = doc.Text(iRow);
    const TLineKind kind = doc.Kind(iRow);
    const QString sValue = value.toString();
    if (index.column() == colCode) {
        const std::string sCode = ToUtf8(sValue.trimmed());
        // The size is counted in UTF-8 bytes, so an accented letter, which takes two, is refused
        // along with longer texts and the empty one.
        if (sCode.size() != 1 || !KindHasRule(sCode[0])) {
            QStringList aCodes;
            for (const char cKind : aRuleKinds)
                aCodes << QString(QChar::fromLatin1(cKind));
            emit editRefused(
                QStringLiteral("«\u00A0%1\u00A0» n'est pas un code de règle (codes\u00A0: %2)")
                    .arg(sValue, aCodes.join(u' ')));
            return false;
        }
        return SetCode(iRow, sCode[0]);
    }
    if (index.column() == colPlural)
        return SetGivenPlurals(iRow, sValue);
    // Only the noun column gets this far: the other editable columns have returned above.
    std::string sText = ToUtf8(sValue);
    // A blank line becomes a comment when the text typed starts with "#"; any other text on it is
    // taken as a noun.
    if (kind == TLineKind::Comment || (kind == TLineKind::Blank && sValue.startsWith(u'#'))) {
        if (sText.find_first_of(sLineEndingBytes) != std::string::npos) {
            emit editRefused(QStringLiteral("un commentaire tient sur une ligne"));
            return false;
        }
        // A comment whose "#" was deleted stays one: "Animaux" becomes "# Animaux". Emptied
        // altogether, it becomes a blank line.
        if (!sText.empty() && sText[0] != '#')
            sText = "# " + sText;
        return SetLine(iRow, sText, QStringLiteral("Commentaire"));
    }
    const std::string sNoun(UTF8Trim(sText));
    if (const std::string sError = NounFieldError(sNoun); !sError.empty()) {
        emit editRefused(FromUtf8(sError));
        return false;
    }
    const QString sAction = QStringLiteral("Nom «\u00A0%1\u00A0»").arg(FromUtf8(sNoun));
    // Only the noun changes: the line's code and whatever follows it are carried over.
    if (kind == TLineKind::Noun)
        return SetLine(iRow, FormatNounLine(sNoun, NounLineCode(sLine), NounLineFree(sLine)),
                       sAction);
    return SetLine(iRow, sNoun, sAction); // a noun without a code, until one is chosen
}

bool TListModel::SetCode(int iRow, char cKind) {
    // Choosing "=" is more than a change of letter: the line must then hold its plurals, so they
    // are written out from what the row gives now.
    if (cKind == cGivenKind)
        return GiveCurrentPlurals(iRow);
    const std::string_view sLine = doc.Text(iRow);
    // The plurals of an "=" line are its code's: another code takes them away.
    const std::string sFree = doc.Kind(iRow) == TLineKind::Noun
                                  ? RuleLineFree(NounLineFree(sLine), NounLineCode(sLine) == "=")
                                  : std::string();
    return SetLine(iRow, FormatNounLine(NounLineNoun(sLine), cKind, sFree),
                   QStringLiteral("Code de «\u00A0%1\u00A0»").arg(Info(iRow).Noun));
}

bool TListModel::SetLine(int iRow, std::string sText, const QString& sAction) {
    // An edit that changes nothing succeeds without leaving an empty step on the undo stack.
    if (sText == doc.Text(iRow))
        return true;
    // push() runs the command at once, so the document has changed and the cache is empty when it
    // returns; views of the old line taken by the callers must not be used after that. The line
    // keeps its own line ending.
    stack.push(new TReplaceLinesCommand(
        doc, doc.Plan(iRow, 1, {TDocLine{std::move(sText), doc.End(iRow)}}), sAction));
    return true;
}
