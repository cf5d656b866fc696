// The base of the editor's window tests: a fresh window in a temporary
// folder for each test function, its recent files in settings of its own,
// the answerer of its boxes and the chooser that answers its file choices.
#pragma once

#include "listes.h"
#include "modal.h"
#include "scriptedfilechooser.h"
#include "tempdir.h"

#include <QSettings>
#include <QtTest>

#include <memory>
#include <string>

class TEditorTest : public QObject {
protected:
    std::unique_ptr<TTempCwd> pCwd;
    std::unique_ptr<TModalAnswerer> pAnswerer;
    std::shared_ptr<TScriptedFileChooser> pChooser;
    std::unique_ptr<QSettings> pSettings;
    std::unique_ptr<TfListes> pWindow;
    TfListes* w() { return pWindow.get(); }

    // The window opens the French dictionary of the system when bDictionary,
    // and none otherwise: the findings of a row are then the same everywhere.
    void begin(bool bDictionary = false) {
        pCwd = std::make_unique<TTempCwd>();
        QVERIFY(pCwd->isValid());
        if (bDictionary)
            qunsetenv(sDictionaryPathVariable);
        else
            qputenv(sDictionaryPathVariable, QFile::encodeName(pCwd->path()));
        pAnswerer = std::make_unique<TModalAnswerer>();
        pSettings =
            std::make_unique<QSettings>(pCwd->filePath("settings.ini"), QSettings::IniFormat);
        pWindow = std::make_unique<TfListes>(nullptr, pSettings.get());
        pChooser = std::make_shared<TScriptedFileChooser>();
        pWindow->SetFileChooser(pChooser);
        pWindow->show();
        pWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pWindow.get()));
    }
    void end() {
        QVERIFY2(pAnswerer->unexpected().isEmpty(), qPrintable(pAnswerer->unexpected().join(", ")));
        QCOMPARE(pAnswerer->pending(), 0);
        QVERIFY2(pChooser->unexpected().isEmpty(), qPrintable(pChooser->unexpected().join(", ")));
        QCOMPARE(pChooser->pending(), 0);
        pWindow.reset();
        pChooser.reset();
        pSettings.reset();
        pAnswerer.reset();
        pCwd.reset();
    }

    // Writes sBytes as sName in the test's folder and returns its path.
    QString file(const QString& sName, const std::string& sBytes) {
        pCwd->write(sName, sBytes);
        return pCwd->filePath(sName);
    }
    QByteArray bytesOf(const QString& sPath) const {
        QFile f(sPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QByteArray documentBytes() { return QByteArray::fromStdString(w()->Document().Bytes()); }

    // The next file or folder choice chooses sPath (or is cancelled, for an
    // empty one); what it asked is pChooser->last().
    void expectFileChoice(const QString& sPath) { pChooser->answer(sPath); }
    // The row of the list that holds sNoun, or -1.
    int rowOf(const QString& sNoun) {
        TListModel& model = w()->Model();
        for (int iRow = 0; iRow < model.rowCount(); ++iRow)
            if (model.Info(iRow).Noun == sNoun)
                return iRow;
        return -1;
    }
};
