// What the window tests use: the shared test support (temporary directory,
// fixture lists, modal-box answerer, the windows and the base of the window
// tests, bounded steps), and the noun line as these tests write it.
#pragma once

#include "bound.h"
#include "modal.h"
#include "nounlines.h"
#include "tempdir.h"
#include "windows.h"

#include "help.h"
#include "nouns.h"
#include "plurinoms.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <string>
#include <vector>

// A noun line ended by LF.
inline std::string NounLine(const std::string& sNoun, char cKind) {
    return NounFileLine(sNoun, cKind, "\n");
}
