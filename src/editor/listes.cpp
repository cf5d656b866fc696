// The main window's construction, the parts of its layout that the form file
// cannot express, the routing of its commands, its title and its events.
#include "listes.h"

#include "dialogfilechooser.h"
#include "flowlayout.h"
#include "guard.h"
#include "keeponscreen.h"
#include "listdelegate.h"
#include "nounlist.h"
#include "readerkeys.h"
#include "waitcursor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QUrl>

TfListes* fListes = nullptr;

// The resources of a static library are registered by hand, outside any namespace.
static void LoadEditorResources() {
    Q_INIT_RESOURCE(editor);
}

namespace {

const QString sProgramTitle = QStringLiteral("Listes Plurinoms");

// The first local file that a drop brings.
QString DroppedFile(const QMimeData* pData) {
    if (!pData || !pData->hasUrls())
        return QString();
    for (const QUrl& url : pData->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}

// The width of the noun column that shows any noun whole: as many of the
// widest letters a noun is written with as the noun field holds, in a cell
// of the table's style, beside the grid.
int NounColumnWidth(const QTableView& view) {
    const QFontMetrics metrics(view.font());
    QChar widest = u'W';
    for (const QChar c : QStringLiteral("WMmwŒœÆæ"))
        if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest))
            widest = c;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = metrics;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QString(iNounFieldChars, widest);
    const QSize cell =
        view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view);
    return cell.width() + (view.showGrid() ? 1 : 0);
}

} // namespace

TfListes::TfListes(QWidget* pParent, QSettings* pSettings)
    : QMainWindow(pParent), pDictionary(TFrenchDictionary::Open()),
      model(doc, stack, pDictionary.get()), filter(model), recent(pSettings),
      paperSettings(pSettings), pChooser(std::make_shared<TDialogFileChooser>()) {
    fListes = this;
    LoadEditorResources();
    setupUi(this);
    sDrillDir = QCoreApplication::applicationDirPath();
    BuildLayout();
    ConnectHandlers();
    ConnectLessonHandlers();
    ConnectVoice();
    NewList();
    // The keyboard starts in the list, not in the filters above it.
    tvNouns->setFocus(Qt::OtherFocusReason);
}

TfListes::~TfListes() {
    // The view lets go of the model before the model goes.
    tvNouns->setModel(nullptr);
    if (fListes == this)
        fListes = nullptr;
}

void TfListes::SetFileChooser(std::shared_ptr<TFileChooser> pChooserIn) {
    if (pChooserIn)
        pChooser = std::move(pChooserIn);
}

void TfListes::BuildLayout() {
    tvNouns->setModel(&filter);
    tvNouns->setItemDelegate(new TListDelegate(tvNouns));
    tvNouns->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // One fixed height for every row: a list of 100 000 nouns is laid out
    // without measuring any of them.
    QHeaderView* pRows = tvNouns->verticalHeader();
    pRows->setSectionResizeMode(QHeaderView::Fixed);
    pRows->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView* pColumns = tvNouns->horizontalHeader();
    pColumns->setStretchLastSection(true);
    const int iChar = fontMetrics().averageCharWidth();
    pColumns->resizeSection(TListModel::colNoun, NounColumnWidth(*tvNouns));
    pColumns->resizeSection(TListModel::colCode,
                            fontMetrics().horizontalAdvance(QStringLiteral("Code")) + iChar * 4);
    pColumns->resizeSection(TListModel::colPlural, iChar * (iNounFieldChars + 4));

    // The filters' items say what a code means; the boxes stay narrow and
    // their lists show the whole.
    for (QComboBox* pFilter : {cbCode, cbGroup}) {
        pFilter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        pFilter->setMinimumContentsLength(12);
    }
    edFind->setMinimumWidth(iChar * 24);
    // The filters wrap onto a second line where the window is too narrow
    // for them, so that it fits a small screen or a large font.
    auto* pFilters = new TFlowLayout(wFilters);
    pFilters->setContentsMargins(0, 0, 0, 0);
    for (QWidget* pGroup : {wCode, wGroup, static_cast<QWidget*>(ckProblems), wFind})
        pFilters->addWidget(pGroup);
    FitToScreen(this);
    cbCode->addItem(QStringLiteral("tous"), QString());
    for (const char cKind : aRuleKinds)
        cbCode->addItem(QChar::fromLatin1(cKind) + QStringLiteral(" — ") +
                            QString::fromStdString(KindMeaning(cKind)),
                        QString(QChar::fromLatin1(cKind)));
    cbGroup->addItem(QStringLiteral("toutes"), -1);
    for (const TNounGroup group : aNounGroups)
        cbGroup->addItem(QString::fromStdString(NounGroupName(group)), int(group));

    mFileNew->setShortcut(QKeySequence::New);
    mFileOpen->setShortcut(QKeySequence::Open);
    mFileSave->setShortcut(QKeySequence::Save);
    // The desktop's own key for Save As; a desktop that names none (a plain
    // window manager) gets the usual Ctrl+Shift+S.
    mFileSaveAs->setShortcuts(QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
                                  ? QList<QKeySequence>{Qt::CTRL | Qt::SHIFT | Qt::Key_S}
                                  : QKeySequence::keyBindings(QKeySequence::SaveAs));
    mFileTry->setShortcut(Qt::Key_F5);
    mFileQuit->setShortcut(QKeySequence::Quit);
    mEditUndo->setShortcut(QKeySequence::Undo);
    mEditRedo->setShortcuts(QKeySequence::Redo);
    mEditCut->setShortcut(QKeySequence::Cut);
    mEditCopy->setShortcut(QKeySequence::Copy);
    mEditPaste->setShortcut(QKeySequence::Paste);
    // Ctrl++, as a spreadsheet adds cells: never Insert, the screen readers'
    // command key (readerkeys.h).
    mEditAdd->setShortcut(Qt::CTRL | Qt::Key_Plus);
    mEditDelete->setShortcut(QKeySequence::Delete);
    mEditMoveUp->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Up);
    mEditMoveDown->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Down);
    mEditConfirm->setShortcut(Qt::CTRL | Qt::Key_Return);
    mEditFind->setShortcut(QKeySequence::Find);
    mEditFindNext->setShortcut(QKeySequence::FindNext);
    // The edits of rows act on the table; the fields keep their own Ctrl+C,
    // Ctrl+V and Delete.
    for (QAction* pAction : {mEditCut, mEditCopy, mEditPaste, mEditDelete, mEditAdd}) {
        pAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tvNouns->addAction(pAction);
    }
    KeepKeypadFromCommands(tvNouns);

    setAcceptDrops(true);
    setWindowIcon(QIcon(QStringLiteral(":/icons/plurinoms-listes-256.png")));
}

void TfListes::ConnectHandlers() {
    const auto route = [this](QAction* pItem, void (TfListes::*pHandler)(QObject*)) {
        connect(pItem, &QAction::triggered, this,
                Guard([this, pHandler] { (this->*pHandler)(this); }));
    };
    route(mFileNew, &TfListes::mFileNewClick);
    route(mFileOpen, &TfListes::mFileOpenClick);
    route(mFileImport, &TfListes::mFileImportClick);
    route(mFileSave, &TfListes::mFileSaveClick);
    route(mFileSaveAs, &TfListes::mFileSaveAsClick);
    route(mFileTry, &TfListes::mFileTryClick);
    route(mFileQuit, &TfListes::mFileQuitClick);
    route(mEditUndo, &TfListes::mEditUndoClick);
    route(mEditRedo, &TfListes::mEditRedoClick);
    route(mEditCut, &TfListes::mEditCutClick);
    route(mEditCopy, &TfListes::mEditCopyClick);
    route(mEditPaste, &TfListes::mEditPasteClick);
    route(mEditAdd, &TfListes::mEditAddClick);
    route(mEditDelete, &TfListes::mEditDeleteClick);
    route(mEditMoveUp, &TfListes::mEditMoveUpClick);
    route(mEditMoveDown, &TfListes::mEditMoveDownClick);
    route(mEditConfirm, &TfListes::mEditConfirmClick);
    route(mEditLookalikes, &TfListes::mEditLookalikesClick);
    route(mEditFind, &TfListes::mEditFindClick);
    route(mEditFindNext, &TfListes::mEditFindNextClick);
    route(mHelpAbout, &TfListes::mHelpAboutClick);

    connect(&stack, &QUndoStack::cleanChanged, this, [this] { UpdateTitle(); });
    connect(&stack, &QUndoStack::canUndoChanged, mEditUndo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, mEditRedo, &QAction::setEnabled);
    // The menu names the step: "Annuler : Code de « cheval »" (a noun's "&"
    // is no shortcut).
    const auto named = [](const QString& sAction, QString sStep) {
        return sStep.isEmpty() ? sAction
                               : sAction + QStringLiteral("\u00A0: ") + sStep.replace(u'&', "&&");
    };
    connect(&stack, &QUndoStack::undoTextChanged, this, [this, named](const QString& sText) {
        mEditUndo->setText(named(QStringLiteral("&Annuler"), sText));
    });
    connect(&stack, &QUndoStack::redoTextChanged, this, [this, named](const QString& sText) {
        mEditRedo->setText(named(QStringLiteral("&Refaire"), sText));
    });
    mEditUndo->setEnabled(stack.canUndo());
    mEditRedo->setEnabled(stack.canRedo());
    connect(&model, &TListModel::editRefused, this, [this](const QString& sReason) {
        ShowStatus(QStringLiteral("Refusé\u00A0: ") + sReason);
    });

    connect(cbCode, &QComboBox::currentIndexChanged, this, Guard([this] {
                const QString sKind = cbCode->currentData().toString();
                filter.SetKind(sKind.isEmpty() ? 0 : sKind.at(0).toLatin1());
                UpdateSpans();
            }));
    connect(cbGroup, &QComboBox::currentIndexChanged, this, Guard([this] {
                const int iGroup = cbGroup->currentData().toInt();
                filter.SetGroup(iGroup < 0 ? std::nullopt
                                           : std::optional<TNounGroup>(TNounGroup(iGroup)));
                UpdateSpans();
            }));
    connect(ckProblems, &QCheckBox::toggled, this, Guard([this] {
                const TWaitCursor wait;
                filter.SetProblemsOnly(ckProblems->isChecked());
                UpdateSpans();
            }));
    // The find follows the typing, from the current row on; Enter goes on.
    connect(edFind, &QLineEdit::textEdited, this,
            Guard([this] { FindFrom(std::max(tvNouns->currentIndex().row(), 0), true); }));
    connect(edFind, &QLineEdit::returnPressed, this, Guard([this] { mEditFindNextClick(this); }));
    connect(mFileRecent, &QMenu::aboutToShow, this, Guard([this] { UpdateRecentMenu(); }));
    // After the model and the filter, which are connected first.
    for (auto pSignal : {&TListDocument::linesChanged, &TListDocument::linesInserted,
                         &TListDocument::linesRemoved})
        connect(&doc, pSignal, this, [this] { UpdateSpans(); });
    connect(&doc, &TListDocument::wasReset, this, [this] { UpdateSpans(); });
}

void TfListes::UpdateSpans() {
    // A comment reads across the row. The filters show no comment.
    tvNouns->clearSpans();
    if (filter.Filtering())
        return;
    for (int iRow = 0; iRow < doc.LineCount(); ++iRow) {
        const std::string_view sText = doc.Text(iRow);
        if (!sText.empty() && sText[0] == '#')
            tvNouns->setSpan(iRow, TListModel::colNoun, 1, TListModel::iColumns);
    }
}

QString TfListes::ListName() const {
    return sPath.isEmpty() ? QStringLiteral("Sans titre") : QFileInfo(sPath).fileName();
}

void TfListes::UpdateTitle() {
    setWindowTitle(ListName() + QStringLiteral("[*] — ") + sProgramTitle);
    setWindowModified(!stack.isClean());
}

QMessageBox::StandardButton TfListes::Ask(QMessageBox::Icon icon, const QString& sText,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, sProgramTitle, sText, buttons, this);
    // A text may quote a file's name or a noun: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void TfListes::Tell(QMessageBox::Icon icon, const QString& sText) {
    Ask(icon, sText, QMessageBox::Ok, QMessageBox::Ok);
}

void TfListes::closeEvent(QCloseEvent* pEvent) {
    bool bLeave = false;
    RunGuarded([&] { bLeave = MaybeSave(); });
    if (bLeave)
        pEvent->accept();
    else
        pEvent->ignore();
}

void TfListes::dragEnterEvent(QDragEnterEvent* pEvent) {
    if (!DroppedFile(pEvent->mimeData()).isEmpty())
        pEvent->acceptProposedAction();
}

void TfListes::dropEvent(QDropEvent* pEvent) {
    const QString sFile = DroppedFile(pEvent->mimeData());
    if (sFile.isEmpty())
        return;
    pEvent->acceptProposedAction();
    RunGuarded([&] { OpenFile(sFile); });
}

void TfListes::mHelpAboutClick(QObject* /*Sender*/) {
    Tell(QMessageBox::Information,
         QStringLiteral(
             "%1 %2\n\nL'éditeur des listes de noms de Plurinoms\u00A0: le code de chaque "
             "nom, le pluriel que l'exercice acceptera et les problèmes que le "
             "vérificateur y trouve, avant que la classe ne les rencontre.")
             .arg(sProgramTitle, QCoreApplication::applicationVersion()));
}
