#include "guard.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <exception>

QString UnhandledErrorText(const QString& sMessage) {
    QString sText = sMessage;
    if (!sText.isEmpty() && !sText.endsWith(u'.'))
        sText += u'.';
    return sText + QStringLiteral("\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                                  "Press Abort to kill the program.");
}

void ShowUnhandledError(const QString& sMessage) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    UnhandledErrorText(sMessage), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // A message may quote what the user typed: it is shown as it is, never as
    // markup, and its line breaks stay.
    box.setTextFormat(Qt::PlainText);
    QPushButton* pOk = box.addButton(QMessageBox::Ok);
    QPushButton* pAbort = box.addButton(QMessageBox::Abort);
    // The text says "Press OK" and "Press Abort": the captions stay English
    // whatever translation of Qt is loaded.
    pOk->setText(QStringLiteral("OK"));
    pAbort->setText(QStringLiteral("Abort"));
    box.setDefaultButton(pOk);
    // Escape and the close box mean "go on", as OK does.
    box.setEscapeButton(pOk);
    box.exec();
    if (box.clickedButton() == pAbort)
        TerminateProgram(1);
}

void ShowCurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        ShowUnhandledError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowUnhandledError(QStringLiteral("Unknown error"));
    }
}

void TerminateProgram(int iExitCode) {
    // Nothing is ever written to a file, so there is nothing to save; skipping
    // the destructors avoids tearing Qt down from inside one of its handlers.
    std::fflush(nullptr);
    std::_Exit(iExitCode);
}

TPlurinomsApplication::TPlurinomsApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TPlurinomsApplication::notify(QObject* pReceiver, QEvent* pEvent) {
    bool bResult = false;
    RunGuarded([&] { bResult = QApplication::notify(pReceiver, pEvent); });
    return bResult;
}
