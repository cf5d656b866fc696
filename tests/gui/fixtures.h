// Helpers shared by the window tests: a temporary working directory with the
// files a test needs, the windows built in it, and an answerer for modal boxes.
#pragma once

#include "help.h"
#include "nouns.h"
#include "plurinoms.h"

#include "bound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One noun of a fixture list with the plurals the rules give it.
struct TFixtureNoun {
    std::string sSingular;
    char cKind;
    std::string sPlural;
    std::string sPlural2;
};

// Twelve nouns, three of them regular, three with a second plural.
inline const std::vector<TFixtureNoun>& MixedNouns() {
    static const std::vector<TFixtureNoun> aList = {
        {"chat", '-', "chats", "chats"},
        {"table", '-', "tables", "tables"},
        {"maison", '-', "maisons", "maisons"},
        {"cheval", 'L', "chevaux", "chevaux"},
        {"ail", 'i', "aulx", "ails"},
        {"vantail", 'l', "vantaux", "vantails"},
        {"nez", 'R', "nez", "nez"},
        {"bateau", 'R', "bateaux", "bateaux"},
        {"genou", 'L', "genoux", "genoux"},
        {"oeil", 'I', "yeux", "yeux"},
        {"ciel (paradis)", 'i', "cieux", "ciels"},
        {"Paris", 'N', "Paris", "Paris"},
    };
    return aList;
}

inline const TFixtureNoun* FindFixtureNoun(const std::vector<TFixtureNoun>& aList,
                                           const std::string& sSingular) {
    for (const TFixtureNoun& noun : aList)
        if (noun.sSingular == sSingular)
            return &noun;
    return nullptr;
}

// A noun line: the noun padded to 30 characters, then the kind code.
inline std::string NounLine(const std::string& sNoun, char cKind) {
    std::string s = sNoun;
    for (std::int32_t i = UTF8Length(sNoun); i < iNounFieldChars; ++i)
        s += ' ';
    return s + cKind + "\n";
}

inline std::string NounFile(const std::vector<TFixtureNoun>& aList) {
    std::string s = "# fixture\n";
    for (const TFixtureNoun& noun : aList)
        s += NounLine(noun.sSingular, noun.cKind);
    return s;
}

// iCount regular nouns "mot1", "mot2", ...
inline std::string RegularNounFile(int iCount) {
    std::string s;
    for (int i = 1; i <= iCount; ++i)
        s += NounLine("mot" + std::to_string(i), '-');
    return s;
}

// Makes a temporary directory the current one for the lifetime of the object.
class TTempCwd {
public:
    TTempCwd() : sOld(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~TTempCwd() { QDir::setCurrent(sOld); }
    TTempCwd(const TTempCwd&) = delete;
    TTempCwd& operator=(const TTempCwd&) = delete;

    bool isValid() const { return dir.isValid(); }
    QString path() const { return dir.path(); }
    QString filePath(const QString& sName) const { return dir.filePath(sName); }
    void write(const QString& sName, const std::string& sData) const {
        QFile f(dir.filePath(sName));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(sData.data(), qint64(sData.size())), qint64(sData.size()));
    }
    void remove(const QString& sName) const { QFile::remove(dir.filePath(sName)); }

private:
    QTemporaryDir dir;
    QString sOld;
};

// What the unhandled-error dialog shows after the message and its full stop.
inline const QString sDialogTail = QStringLiteral(
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.");

// What a modal message box showed when it was answered.
struct TSeenBox {
    bool bSeen = false;
    QString sCaption;
    QString sText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool bWindowsHidden = false; // no other top-level window was visible
};

// Answers modal widgets from a timer, one queued answer per widget, so that
// a test never blocks in a box. A modal widget without a queued answer is
// recorded as unexpected and dismissed (Escape, which means OK for our boxes).
class TModalAnswerer : public QObject {
public:
    using TAnswer = std::function<void(QWidget* pModal)>;

    TModalAnswerer() {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }

    void expect(TAnswer fnAnswer) { aAnswers.push_back(std::move(fnAnswer)); }

    // Queues an answer for a message box: records it, runs fnWhileShown (to
    // look at the windows while the box is open), and presses button.
    std::shared_ptr<TSeenBox> expectBox(QMessageBox::StandardButton button,
                                        std::function<void()> fnWhileShown = {}) {
        auto pSeen = std::make_shared<TSeenBox>();
        expect([pSeen, button, fnWhileShown = std::move(fnWhileShown)](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            if (!pBox) {
                pModal->close();
                return;
            }
            pSeen->bSeen = true;
            pSeen->sCaption = pBox->windowTitle();
            pSeen->sText = pBox->text();
            pSeen->icon = pBox->icon();
            pSeen->buttons = pBox->standardButtons();
            pSeen->defaultButton = pBox->defaultButton()
                                       ? pBox->standardButton(pBox->defaultButton())
                                       : QMessageBox::NoButton;
            pSeen->bWindowsHidden = true;
            for (QWidget* pTop : QApplication::topLevelWidgets())
                if (pTop != pBox && pTop->isVisible() && pTop->isWindow() &&
                    !qobject_cast<QMenu*>(pTop))
                    pSeen->bWindowsHidden = false;
            if (fnWhileShown)
                fnWhileShown();
            if (QAbstractButton* pButton = pBox->button(button))
                pButton->click();
            else
                pBox->close();
        });
        return pSeen;
    }

    int pending() const { return int(aAnswers.size()); }
    const QStringList& unexpected() const { return aUnexpected; }

private:
    void poll() {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal || !pModal->isVisible())
            return;
        if (aAnswers.empty()) {
            aUnexpected << pModal->windowTitle();
            QTest::keyClick(pModal, Qt::Key_Escape);
            if (pModal->isVisible())
                pModal->close();
            return;
        }
        TAnswer fnAnswer = std::move(aAnswers.front());
        aAnswers.pop_front();
        fnAnswer(pModal);
    }

    QTimer timer;
    std::deque<TAnswer> aAnswers;
    QStringList aUnexpected;
};

// The two windows as the program creates them, in the current directory.
struct TWindows {
    std::unique_ptr<TfPlurinoms> pMain;
    std::unique_ptr<TfHelp> pHelp;

    void create() {
        pMain = std::make_unique<TfPlurinoms>();
        pHelp = std::make_unique<TfHelp>();
    }
    // Shows the main window as the event loop does at start and waits until
    // it is active, so that focus can be observed.
    bool show() {
        pMain->show();
        return QTest::qWaitForWindowActive(pMain.get());
    }
};

// The base of the window tests: each test function gets a fresh working
// directory and answerer from begin() (in init()), and end() (in cleanup())
// checks that every queued answer was used and no box came unexpected.
class TWindowTest : public QObject {
protected:
    std::unique_ptr<TTempCwd> pCwd;
    std::unique_ptr<TModalAnswerer> pAnswerer;
    TWindows windows;
    TfPlurinoms* w() { return windows.pMain.get(); }
    TfHelp* h() { return windows.pHelp.get(); }

    void begin() {
        pCwd = std::make_unique<TTempCwd>();
        QVERIFY(pCwd->isValid());
        pAnswerer = std::make_unique<TModalAnswerer>();
    }
    void end() {
        QVERIFY2(pAnswerer->unexpected().isEmpty(), qPrintable(pAnswerer->unexpected().join(", ")));
        QCOMPARE(pAnswerer->pending(), 0);
        windows = TWindows();
        pAnswerer.reset();
        pCwd.reset();
    }
};
