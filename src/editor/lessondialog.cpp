/*
 * Lets the teacher choose nouns, a title and a folder, then makes the lesson. Each change of
 * source, code, ending or draw runs UpdateCount, which rereads the widgets through Choice() and
 * shows how many nouns the lesson would take. accept() checks the fields, draws the rows once, has
 * them checked, asks before replacing a list and calls WriteLesson. The dialog closes as accepted
 * only after that succeeds, with plan and iMade filled in.
 */
#include "lessondialog.h"

#include "counted.h"
#include "guard.h"
#include "shownpath.h"
#include "spokenchoice.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString sCaption = QStringLiteral("Nouvelle leçon");

} // namespace

TfLesson::TfLesson(const TListDocument& docIn, const QString& sSourceListIn,
                   const TLessonChoice& initial, TFileChooser& chooserIn, QWidget* pParent)
    : QDialog(pParent), doc(docIn), sSourceList(sSourceListIn), chooser(chooserIn),
      aSelection(initial.Rows) {
    setupUi(this);
    bbButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Créer la leçon"));
    // Each entry carries its code as a one-character string: findData looks for it below, and
    // Choice() reads it back.
    for (const char cKind : aRuleKinds)
        cbKind->addItem(QChar::fromLatin1(cKind) + QStringLiteral(" — ") +
                            QString::fromStdString(KindMeaning(cKind)),
                        QString(QChar::fromLatin1(cKind)));
    for (const TNounGroup group : aNounGroups)
        cbGroup->addItem(QString::fromStdString(NounGroupName(group)), int(group));
    // A code that no entry has, such as the 0 of a default choice, gives -1, and the first entry
    // is taken instead.
    const int iKind = cbKind->findData(QString(QChar::fromLatin1(initial.Kind)));
    cbKind->setCurrentIndex(std::max(iKind, 0));
    cbGroup->setCurrentIndex(std::max(cbGroup->findData(int(initial.Group)), 0));
    // Without rows handed in there is nothing for this button to mean, so it cannot be picked.
    rbSelection->setEnabled(!aSelection.empty());
    switch (initial.Source) {
    case TLessonSource::All:
        rbAll->setChecked(true);
        break;
    case TLessonSource::Kind:
        rbKind->setChecked(true);
        break;
    case TLessonSource::Group:
        rbGroup->setChecked(true);
        break;
    case TLessonSource::Rows:
        rbSelection->setChecked(!aSelection.empty());
        break;
    }
    edParent->setText(Shown(DefaultLessonsDir()));

    // Connected after the first values are set, so that setting them does not count the nouns
    // again and again; the call at the end counts once.
    for (QRadioButton* pSource : {rbAll, rbKind, rbGroup, rbSelection})
        connect(pSource, &QRadioButton::toggled, this, Guard([this] { UpdateCount(); }));
    for (QComboBox* pBox : {cbKind, cbGroup})
        connect(pBox, &QComboBox::currentIndexChanged, this, Guard([this] { UpdateCount(); }));
    // Choosing a code or an ending means taking its nouns.
    connect(cbKind, &QComboBox::activated, rbKind, [this] { rbKind->setChecked(true); });
    // activated comes from the user's choice only, not from setCurrentIndex, so the first values
    // set above do not move the radio buttons.
    connect(cbGroup, &QComboBox::activated, rbGroup, [this] { rbGroup->setChecked(true); });
    // A code or an ending changed with the arrows is heard with its count.
    for (QComboBox* pBox : {cbKind, cbGroup})
        SpeakKeyedChoices(*pBox, [this] { return laCount->text(); });
    connect(ckDraw, &QCheckBox::toggled, this, Guard([this] { UpdateCount(); }));
    connect(sbDraw, &QSpinBox::valueChanged, this, Guard([this] { UpdateCount(); }));
    // The folder name follows the title until the teacher types a name; from then on the title
    // leaves it alone.
    connect(edTitle, &QLineEdit::textChanged, this, Guard([this] {
                if (!bNameEdited)
                    edName->setText(SuggestedFolderName(edTitle->text()));
            }));
    // textEdited is sent for typing but not for setText, so a name filled in from the title does
    // not count as the teacher's own.
    connect(edName, &QLineEdit::textEdited, this, [this] { bNameEdited = true; });
    connect(btBrowse, &QPushButton::clicked, this, Guard([this] { btBrowseClick(this); }));
    connect(bbButtons, &QDialogButtonBox::accepted, this, Guard([this] { accept(); }));
    connect(bbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateCount();
}

TLessonChoice TfLesson::Choice() const {
    // rbAll needs no branch: All is what a new choice starts with.
    TLessonChoice choice;
    if (rbKind->isChecked()) {
        choice.Source = TLessonSource::Kind;
        // at(0) needs a current entry; the constructor selects one.
        choice.Kind = cbKind->currentData().toString().at(0).toLatin1();
    } else if (rbGroup->isChecked()) {
        choice.Source = TLessonSource::Group;
        choice.Group = TNounGroup(cbGroup->currentData().toInt());
    } else if (rbSelection->isChecked()) {
        choice.Source = TLessonSource::Rows;
        choice.Rows = aSelection;
    }
    if (ckDraw->isChecked())
        choice.Draw = sbDraw->value();
    return choice;
}

void TfLesson::UpdateCount() {
    TLessonChoice choice = Choice();
    choice.Draw = 0;
    const int iCandidates = int(CandidateRows(doc, choice).size());
    // With one noun or none there is nothing to draw. The box may stay ticked while disabled, and
    // Choice() then still passes a number, but LessonRows ignores a draw that is not below the
    // number of candidates.
    ckDraw->setEnabled(iCandidates > 1);
    sbDraw->setEnabled(ckDraw->isEnabled() && ckDraw->isChecked());
    if (iCandidates > 1) {
        // Lowering the maximum can lower the value, 20 to 12 for instance, and the signal for that
        // would call UpdateCount from within itself.
        const QSignalBlocker quiet(sbDraw);
        sbDraw->setMaximum(iCandidates);
    }
    // Set after the maximum, so that singular or plural follows the value as it now stands.
    sbDraw->setSuffix(AgreedText(sbDraw->value(), " nom", " noms"));
    // The same rule as in LessonRows, so the count shown is the count taken: 8 asked of 47 gives
    // 8, and 50 asked of 47 would give 47.
    const int iChosen = ckDraw->isChecked() && iCandidates > 1
                            ? std::min(sbDraw->value(), iCandidates)
                            : iCandidates;
    if (iCandidates == 0)
        laCount->setText(QStringLiteral("Aucun nom de la liste ne répond à ce choix."));
    else if (iChosen < iCandidates)
        laCount->setText(CountedText(iChosen, "nom tiré", "noms tirés") +
                         QStringLiteral(" au hasard parmi %1.").arg(NumberText(iCandidates)));
    else
        laCount->setText(CountedText(iChosen, "nom", "noms") + QStringLiteral(" dans la leçon."));
    bbButtons->button(QDialogButtonBox::Ok)->setEnabled(iCandidates > 0);
}

// A folder in the home folder as the teacher knows it: "~/Plurinoms".
QString TfLesson::Shown(const QString& sFolder) {
    return HomeShown(sFolder);
}

QString TfLesson::ParentFolder() const {
    QString sParent = QDir::fromNativeSeparators(edParent->text().trimmed());
    // "~" alone becomes the home folder and "~/Cours" a folder in it. Another name that begins
    // with "~" is not expanded and counts as a plain name.
    if (sParent == QLatin1String("~") || sParent.startsWith(QLatin1String("~/")))
        sParent = QDir::homePath() + sParent.mid(1);
    // A folder named without its path is one of the home folder.
    return QDir::cleanPath(QDir::home().absoluteFilePath(sParent));
}

void TfLesson::Tell(const QString& sText) {
    QMessageBox box(QMessageBox::Warning, sCaption, sText, QMessageBox::Ok, this);
    // The text quotes names that the teacher typed; as rich text, a "<" in one could be taken for
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TfLesson::btBrowseClick(QObject* /*Sender*/) {
    TFileChoice choice;
    choice.Kind = TFileChoice::Folder;
    choice.Caption = QStringLiteral("Dossier où créer la leçon");
    choice.StartFolder = ParentFolder();
    const QString sFolder = chooser.Choose(this, choice);
    // An empty answer means that no folder was chosen, and the field keeps its text.
    if (!sFolder.isEmpty())
        edParent->setText(Shown(sFolder));
}

void TfLesson::accept() {
    const QString sTitle = edTitle->text().trimmed();
    // Each check that fails says why, moves the focus to its field and returns with the dialog
    // still open, so nothing typed is lost.
    if (sTitle.isEmpty()) {
        Tell(QStringLiteral(
            "Donnez un titre à la leçon\u00A0: il la nomme dans le menu et en tête de "
            "sa liste."));
        edTitle->setFocus();
        return;
    }
    const QString sName = edName->text().trimmed();
    if (const QString sError = FolderNameError(sName); !sError.isEmpty()) {
        Tell(QStringLiteral("«\u00A0%1\u00A0» ne peut pas être le nom d'un dossier\u00A0: %2.")
                 .arg(sName, sError));
        edName->setFocus();
        return;
    }
    // Tested here because ParentFolder() would turn an empty field into the home folder.
    if (edParent->text().trimmed().isEmpty()) {
        Tell(QStringLiteral("Choisissez le dossier où créer la leçon."));
        edParent->setFocus();
        return;
    }
    const QString sFolder = QDir(ParentFolder()).filePath(sName);
    // Drawn once and kept: the check, the list's text and the final count all use these rows. A
    // second call could draw other nouns than those that were checked.
    const std::vector<int> aRows = LessonRows(doc, Choice(), *QRandomGenerator::global());
    // Without a CheckRows the lesson goes ahead. Cancel comes back to the open dialog; Correct
    // closes it as rejected, with no lesson made.
    switch (CheckRows ? CheckRows(aRows) : TFindingsAnswer::GoOn) {
    case TFindingsAnswer::GoOn:
        break;
    case TFindingsAnswer::Cancel:
        return;
    case TFindingsAnswer::Correct:
        reject();
        return;
    }
    bool bReplace = false;
    // A plain file of that name is not asked about here; WriteLesson refuses it.
    if (QFileInfo(sFolder).isDir()) {
        QMessageBox box(
            QMessageBox::Question, sCaption,
            QStringLiteral("Le dossier «\u00A0%1\u00A0» existe déjà.\n\nRemplacer sa liste par "
                           "celle de la leçon\u00A0? Ses autres fichiers restent.")
                .arg(QDir::toNativeSeparators(sFolder)),
            QMessageBox::Yes | QMessageBox::No, this);
        box.setTextFormat(Qt::PlainText);
        // Enter keeps the existing list.
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
        bReplace = true;
    }
    TLessonPlan made;
    made.Title = sTitle;
    made.Folder = sFolder;
    made.SourceList = sSourceList;
    // The description needs the number before the draw as well: 8 drawn from 47 passes 47 and 8.
    TLessonChoice all = Choice();
    all.Draw = 0;
    made.Choice =
        ChoiceDescription(Choice(), int(CandidateRows(doc, all).size()), int(aRows.size()));
    made.Made = QDateTime::currentDateTime();
    QString sError;
    // After a failure the dialog stays open, with plan and iMade untouched, so the teacher can
    // change a field and try again.
    if (!WriteLesson(made, LessonListText(doc, aRows, made), bReplace, sError)) {
        Tell(QStringLiteral("La leçon n'a pas été créée\u00A0: %1.").arg(sError));
        return;
    }
    plan = made;
    iMade = int(aRows.size());
    // The base class's accept closes the dialog; without the qualifier, this method would call
    // itself.
    QDialog::accept();
}
