// The editor's main window: the table of the list, its filters and find
// field, the menus, and the list itself with its undo stack. The handlers
// are spread over filemenu.cpp (open, save, import), trylist.cpp ("Essayer
// la liste"), editmenu.cpp (the edits and the find), lessonmenu.cpp
// (lessons, their menu entries, and the list on paper) and listfindings.cpp
// (the box that names the nouns with findings before any of these);
// listvoice.cpp says aloud what a screen reader would not.
#pragma once

#include "dictionary.h"
#include "filechooser.h"
#include "findingsbox.h"
#include "listdocument.h"
#include "listfile.h"
#include "listfilter.h"
#include "listmodel.h"
#include "papersettings.h"
#include "recentfiles.h"
#include "ui_listes.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <vector>

class QSettings;

class TfListes : public QMainWindow, public Ui::TfListes {
    Q_OBJECT

public:
    // pSettings, when given, holds the recent files instead of the editor's
    // own settings. The window starts on a new list.
    explicit TfListes(QWidget* pParent = nullptr, QSettings* pSettings = nullptr);
    ~TfListes() override;

    // Handlers; each ignores its sender.
    void mFileNewClick(QObject* Sender);
    void mFileOpenClick(QObject* Sender);
    void mFileImportClick(QObject* Sender);
    void mFileSaveClick(QObject* Sender);
    void mFileSaveAsClick(QObject* Sender);
    void mFileTryClick(QObject* Sender);
    void mFileQuitClick(QObject* Sender);
    void mEditUndoClick(QObject* Sender);
    void mEditRedoClick(QObject* Sender);
    void mEditCutClick(QObject* Sender);
    void mEditCopyClick(QObject* Sender);
    void mEditPasteClick(QObject* Sender);
    void mEditAddClick(QObject* Sender);
    void mEditDeleteClick(QObject* Sender);
    void mEditMoveUpClick(QObject* Sender);
    void mEditMoveDownClick(QObject* Sender);
    void mEditConfirmClick(QObject* Sender);
    void mEditLookalikesClick(QObject* Sender);
    void mEditFindClick(QObject* Sender);
    void mEditFindNextClick(QObject* Sender);
    void mHelpAboutClick(QObject* Sender);
    // Lessons and paper, in lessonmenu.cpp.
    void mFilePrintClick(QObject* Sender);
    void mFileExportPdfClick(QObject* Sender);
    void mLessonNewClick(QObject* Sender);
    void mLessonMenuClick(QObject* Sender);
    void mLessonEntriesClick(QObject* Sender);

    // Opens the list sPath, after the question about its encoding where it
    // is not UTF-8; false, with the list shown before unchanged, when it
    // cannot or the teacher declines. Unsaved changes are asked about first.
    bool OpenFile(const QString& sPath);
    // The command line's file: opened when it exists, else a new list to be
    // saved under that name.
    void OpenOrCreate(const QString& sPath);
    // A new list, its header telling how a list is written, to be saved as
    // sPath (asked for at the first save when empty).
    void NewList(const QString& sPath = QString());
    // Saves the list as sPath; false when it was not saved.
    bool SaveFile(const QString& sPath);
    // Where there are unsaved changes, asks whether to save them: false when
    // the teacher cancels or the save fails.
    bool MaybeSave();

    // Before an action hands on the nouns at aRows of list (the open one, or
    // a lesson's read from its folder): the box that names those with
    // problems or remarks, when there are any. "Corriger" selects the first
    // of them in the open list, which is that list opened first when it is
    // another file, sListPath.
    TFindingsAnswer AskAboutRows(const TListDocument& list, const std::vector<int>& aRows,
                                 const QString& sWhose, const QString& sListPath = QString());
    // The rows of list that hold a noun, with or without its code.
    static std::vector<int> NounRows(const TListDocument& list);

    const QString& FilePath() const { return sPath; }
    TListDocument& Document() { return doc; }
    TListModel& Model() { return model; }
    TListFilter& Filter() { return filter; }
    QUndoStack& Stack() { return stack; }

    // Every file and folder the window and its dialogs have chosen goes
    // through the chooser: the platform's file dialog unless another is set.
    void SetFileChooser(std::shared_ptr<TFileChooser> pChooserIn);
    TFileChooser& FileChooser() { return *pChooser; }

    // Where the drill is looked for first: the editor's own folder.
    QString sDrillDir;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void BuildLayout();
    void ConnectHandlers();
    void ConnectLessonHandlers();
    void UpdateTitle();
    void UpdateRecentMenu();
    void UpdateSpans();
    void ConnectVoice();
    // The message in the status bar, and spoken (listvoice.cpp).
    void ShowStatus(const QString& sText);
    // After an action on the list: the message, and the current row read
    // after it, as the screen reader speaks the row.
    void ShowChange(const QString& sText);
    QString CurrentReading() const;
    QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const QString& sText,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton);
    void Tell(QMessageBox::Icon icon, const QString& sText);
    bool AskToConvert(const QString& sPath, int iEncoding, bool& bConvert);
    void OfferLookalikes();
    void LoadBytes(std::string sText, const QString& sPathIn, const TDiskStamp& stampIn);
    QString ListName() const;
    // Where choosing a file starts: the list's folder, or home for a new list.
    QString ListFolder() const;
    // Where the list's PDF is offered: the list's folder, or the lessons'
    // folder for a new list.
    QString PaperFolder() const;

    // Rows of the list (the model's, not the filter's).
    std::vector<int> SelectedRows() const;
    int CurrentRow() const;
    int InsertionRow() const; // below the current row, or at the end
    // Where nouns go: below the current row, or at the end when there is
    // none or it is in the header at the top.
    int NounInsertionRow() const;
    void SelectRows(int iFirst, int iCount);
    // The row selected and the keyboard in the table, the filters cleared
    // when they hide it.
    void GoToRow(int iRow);
    bool FindFrom(int iViewRow, bool bWrap);
    void InsertText(const QString& sText, const QString& sAction);
    void ShowAllRows();
    void MoveSelection(int iBy);

    // The French dictionary, when it is installed: its remarks and the codes it
    // suggests. Before the model, which reads it.
    std::unique_ptr<TFrenchDictionary> pDictionary;
    TListDocument doc;
    QUndoStack stack;
    TListModel model;
    TListFilter filter;
    TRecentFiles recent;
    TPaperSettings paperSettings;
    // The title last typed for the list's worksheet, offered again until
    // another list is opened.
    std::optional<QString> paperTitle;
    QString sPath;
    TDiskStamp stamp;
    std::shared_ptr<TFileChooser> pChooser;
};

// The main window, reachable from the moment its construction begins.
extern TfListes* fListes;
