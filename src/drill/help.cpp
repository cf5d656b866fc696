#include "help.h"

#include "guard.h"
#include "layoutscale.h"
#include "nounlist.h"
#include "placement.h"
#include "toolkit.h"
#include "windowlayouts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringDecoder>

#include <stdexcept>
#include <string>

TfHelp* fHelp = nullptr;

namespace {
// "Consolas" where it is installed, otherwise the system's fixed-pitch font.
QFont HelpTextFont() {
    QFont font = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                     ? QFont(QStringLiteral("Consolas"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(iProgramFontPixels);
    return font;
}
} // namespace

TfHelp::TfHelp(QWidget* pParent) : QWidget(pParent) {
    fHelp = this;
    setupUi(this);
    // System menu and close box only; the border stays sizeable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing it only hides it, and it never keeps the program alive.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The program's face set on the window itself, not only on the application:
    // a platform theme that sets the desktop's font later (qt6ct does, once the
    // event loop runs) then leaves the fixed layout alone.
    QFont fontWindow = ProgramFont();
    fontWindow.setPixelSize(iProgramFontPixels);
    setFont(fontWindow);
    edHelp->setFont(HelpTextFont());
    // Read-only, but with a caret that the keyboard moves, so that a screen
    // reader can read the text line by line; setReadOnly() gave it the
    // flags of a text read with the mouse only.
    edHelp->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // On a screen too small for the layout, all of it smaller at once.
    ScaleLayout(this, LayoutScale());
    PlaceWindow(this, rHelpWindowLayout.topLeft());
    connect(btClose, &QPushButton::clicked, this, Guard([this] { btCloseClick(btClose); }));
}

TfHelp::~TfHelp() {
    if (fHelp == this)
        fHelp = nullptr;
}

void TfHelp::btCloseClick(QObject* /*Sender*/) {
    close();
}

void TfHelp::ShowHelpFile(const QString& sFileName) {
    edHelp->clear();
    edHelp->setPlainText(ReadHelpText(sFileName));
    show();
    raise();
    activateWindow();
    // Each text is read from its beginning, with the focus in it.
    edHelp->moveCursor(QTextCursor::Start);
    edHelp->setFocus(Qt::OtherFocusReason);
}

QString ReadHelpText(const QString& sFileName) {
    // The library's reader opens regular files only (a pipe or a device could
    // block forever) and reads no more than the limit and a byte.
    std::string sBytes;
    try {
        ReadFileBytes(QFile::encodeName(sFileName).toStdString(), sBytes, iMaxHelpBytes);
    } catch (const ENounsError& e) {
        const std::string_view sError = e.what();
        if (sError == "File too large")
            throw std::runtime_error("File \"" + sFileName.toStdString() + "\" is too large");
        // A file that opens may still fail to read (a link to /proc/self/mem):
        // that is an error, not an empty help text.
        if (sError.starts_with("Disk read error"))
            throw std::runtime_error(std::string(sError));
        throw std::runtime_error("Unable to open file \"" + sFileName.toStdString() + "\"");
    }
    // Byte for byte: a byte-order mark at the start stays in the text, as
    // any other character does (QString::fromUtf8 would drop it). Stateless,
    // so that a sequence cut off at the end still gives its replacement.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QString sText = decoder(QByteArrayView(sBytes.data(), qsizetype(sBytes.size())));
    sText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sText.replace(u'\r', u'\n');
    return sText;
}
