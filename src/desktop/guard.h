// The unhandled-error dialog and the wrapper through which every handler runs.
// Qt cannot carry an exception through its own frames, so each handler catches
// at its edge (RunGuarded) and reports there; the application's notify() is
// only the last net for anything that slips past.
#pragma once

#include <QApplication>
#include <QString>

// The dialog's text for an error message: the message with a full stop (unless
// it is empty or ends with one already), an empty line and the two lines about
// OK and Abort.
QString UnhandledErrorText(const QString& sMessage);

// Shows the unhandled-error dialog (caption: the application's name, error
// icon, OK as default and Abort). OK, or closing the box, returns; Abort ends
// the program at once with exit status 1.
void ShowUnhandledError(const QString& sMessage);

// Reports the exception being handled in the unhandled-error dialog; called
// only from inside a catch block.
void ShowCurrentException() noexcept;

// Runs fnHandler; an exception that escapes it goes to the unhandled-error
// dialog, and what the handler changed before stays changed. A template, so
// that the application's notify() wraps every event without allocating.
template <class F> void RunGuarded(F&& fnHandler) noexcept {
    try {
        fnHandler();
    } catch (...) {
        ShowCurrentException();
    }
}

// A slot for connect() that runs fnHandler through RunGuarded.
template <class F> auto Guard(F fnHandler) {
    return [fnHandler]() { RunGuarded(fnHandler); };
}

// Ends the process at once, from inside whatever handler is running.
[[noreturn]] void TerminateProgram(int iExitCode);

// The application object: its notify() reports what no handler caught.
class TPlurinomsApplication : public QApplication {
public:
    TPlurinomsApplication(int& argc, char** argv);
    bool notify(QObject* pReceiver, QEvent* pEvent) override;
};
