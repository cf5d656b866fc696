// The help window: a modeless window that shows one of the help text files,
// read-only but with a keyboard caret, and focused when the window opens.
#pragma once

#include "ui_help.h"

#include <QString>
#include <QWidget>

#include <cstddef>

class TfHelp : public QWidget, public Ui::TfHelp {
    Q_OBJECT

public:
    explicit TfHelp(QWidget* pParent = nullptr);
    ~TfHelp() override;

    void btCloseClick(QObject* Sender);

    // The help command: empties the text box, loads the file into it and shows
    // the window in front, the caret at the start of the text and the focus
    // in it. A file that does not open raises an error after the box was
    // emptied and before the window is shown.
    void ShowHelpFile(const QString& sFileName);
};

// The help window, created hidden at start-up.
extern TfHelp* fHelp;

// Help files larger than this are refused rather than read into memory.
inline constexpr std::size_t iMaxHelpBytes = std::size_t{16} << 20;

// The text of a help file, UTF-8 taken byte for byte (a byte-order mark
// included), with CR LF, LF and CR all as line breaks. Raises
// std::runtime_error "Unable to open file \"name\"" when it does not open, and
// "Disk read error (errno)" when it opens but cannot be read.
QString ReadHelpText(const QString& sFileName);
