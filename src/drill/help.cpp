#include "help.h"

#include "guard.h"
#include "toolkit.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringDecoder>

#include <cerrno>
#include <stdexcept>
#include <string>

TfHelp* fHelp = nullptr;

namespace {
// The form gives the window its size; its top-left corner is placed here.
constexpr int iWindowLeft = 303;
constexpr int iWindowTop = 143;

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
    QFont fontWindow = font();
    fontWindow.setPixelSize(iProgramFontPixels);
    setFont(fontWindow);
    edHelp->setFont(HelpTextFont());
    move(iWindowLeft, iWindowTop);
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
}

QString ReadHelpText(const QString& sFileName) {
    QFile file(sFileName);
    // Only a regular file: opening a pipe or a device could block forever.
    if (!QFileInfo(sFileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Unable to open file \"" + sFileName.toStdString() + "\"");
    // Read one byte past the limit, so that an endless device cannot hang us.
    errno = 0;
    const QByteArray aBytes = file.read(qint64(iMaxHelpBytes) + 1);
    const int iErrno = errno;
    // A file that opens may still fail to read (a link to /proc/self/mem):
    // that is an error, not an empty help text.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(iErrno != 0 ? "Disk read error (" + std::to_string(iErrno) + ")"
                                             : std::string("Disk read error"));
    if (qsizetype(aBytes.size()) > qsizetype(iMaxHelpBytes))
        throw std::runtime_error("File \"" + sFileName.toStdString() + "\" is too large");
    // Byte for byte: a byte-order mark at the start stays in the text, as
    // any other character does (QString::fromUtf8 would drop it). Stateless,
    // so that a sequence cut off at the end still gives its replacement.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QString sText = decoder(aBytes);
    sText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sText.replace(u'\r', u'\n');
    return sText;
}
