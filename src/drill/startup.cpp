/*
 * Runs the drill from its two windows, held as locals that outlive the event loop.
 */
#include "startup.h"

#include "help.h"
#include "plurinoms.h"

#include <QApplication>

#include <memory>

int RunPlurinoms() {
    const auto pMain = std::make_unique<TfPlurinoms>();
    const auto pHelp = std::make_unique<TfHelp>();
    pMain->show();
    return QApplication::exec();
}
