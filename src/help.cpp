#include "help.h"

#include "guard.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include <stdexcept>

TfHelp* fHelp = nullptr;

namespace {
constexpr int iFontPixels = 17;
constexpr int iWindowWidth = 963;
constexpr int iWindowHeight = 510;
constexpr int iWindowLeft = 303;
constexpr int iWindowTop = 143;

// "Consolas" where it is installed, otherwise the system's fixed-pitch font.
QFont HelpTextFont() {
    QFont font = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                     ? QFont(QStringLiteral("Consolas"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(iFontPixels);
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
    fontWindow.setPixelSize(iFontPixels);
    setFont(fontWindow);
    edHelp->setFont(HelpTextFont());
    resize(iWindowWidth, iWindowHeight);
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
    const QByteArray aBytes = file.read(qint64(iMaxHelpBytes) + 1);
    if (qsizetype(aBytes.size()) > qsizetype(iMaxHelpBytes))
        throw std::runtime_error("File \"" + sFileName.toStdString() + "\" is too large");
    QString sText = QString::fromUtf8(aBytes);
    sText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sText.replace(u'\r', u'\n');
    return sText;
}
