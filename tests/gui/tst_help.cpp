// The help window, the three help-menu commands and the information box.
#include "fixtures.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <cerrno>
#include <stdexcept>

// Checks the help window from the main window's menu items down to the file reading. Before each
// test and each data row a fresh directory gets a noun list and two help files, and the real
// windows are created there; a test then changes the files, triggers a menu item and looks at what
// the help window holds. ReadHelpText is also called directly where the widget could mask a
// result. Boxes open while a trigger runs, so a test registers the box it expects first and checks
// bSeen afterwards.
class tst_help : public TWindowTest {
    Q_OBJECT

    // Expects the unhandled-error dialog for a help file that does not open.
    void expectMissing(QAction* pItem, const QString& sFile) {
        // A failed check in this helper returns from the helper alone: the calling test is marked
        // as failed but still runs its next lines.
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        pItem->trigger();
        QVERIFY(pBox->bSeen);
        QCOMPARE(pBox->icon, QMessageBox::Critical);
        QCOMPARE(pBox->sText, "Unable to open file \"" + sFile + "\"." + sDialogTail);
    }

private slots:
    void init() {
        begin();
        // The files must be there before windows.create(), because creating the main window reads
        // the noun list. The two help files use different line ends on purpose, CR LF and LF, so
        // tests that compare either text with plain LF also cover the conversion.
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        pCwd->write("help1.txt", "Grammaire\r\nligne deux\r\n");
        pCwd->write("help2.txt", "Programme\nligne deux\n");
        windows.create();
        QVERIFY(windows.show());
    }
    void cleanup() { end(); }

    void layout() {
        // No help command has run yet, so the window must exist hidden and with no text.
        QVERIFY(!h()->isVisible());
        QVERIFY(h()->edHelp->toPlainText().isEmpty());
        QCOMPARE(h()->windowTitle(), QString("Grammaire français.e"));
        QCOMPARE(h()->pos(), QPoint(303, 143));
        QCOMPARE(h()->size(), QSize(963, 510));
        const Qt::WindowFlags flags = h()->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(h()->font().pixelSize(), 17);
        // The text ends at x = 10 + 942 = 952, as the button does below with 858 + 94, and at y =
        // 10 + 454 = 464, which leaves 8 pixels above the button at 472. Changing one rectangle
        // means adapting the other.
        QCOMPARE(h()->edHelp->geometry(), QRect(10, 10, 942, 454));
        QVERIFY(h()->edHelp->isReadOnly());
        QCOMPARE(h()->edHelp->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(h()->edHelp->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(h()->edHelp->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(h()->edHelp->focusPolicy() & Qt::TabFocus);
        // A caret that the keyboard moves, in a text that it cannot change.
        QVERIFY(h()->edHelp->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(!(h()->edHelp->textInteractionFlags() & Qt::TextEditable));
        // Fixed pitch, by its metrics: fontconfig does not always flag it.
        const QFontMetrics metrics(h()->edHelp->font());
        // Equal widths for a narrow and a wide letter, and again for the full stop and m below,
        // would not occur in a proportional font.
        QCOMPARE(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
        QCOMPARE(metrics.horizontalAdvance('.'), metrics.horizontalAdvance('m'));
        QCOMPARE(h()->edHelp->font().pixelSize(), 17);
        QCOMPARE(h()->btClose->geometry(), QRect(858, 472, 94, 31));
        QCOMPARE(h()->btClose->text(), QString("Close"));
        QVERIFY(h()->btClose->focusPolicy() & Qt::TabFocus);
    }

    void bothFiles() {
        w()->mHelpGrammar->trigger();
        QVERIFY(h()->isVisible());
        QCOMPARE(h()->edHelp->toPlainText(), QString("Grammaire\nligne deux\n"));
        QVERIFY(QTest::qWaitForWindowActive(h()));
        w()->mHelpHelp->trigger();
        QCOMPARE(h()->edHelp->toPlainText(), QString("Programme\nligne deux\n"));
        QVERIFY(h()->isVisible());
        // Both commands must reuse one window. The cast gives null for other top-level widgets, so
        // each TfHelp adds 1 to the count.
        int iHelpWindows = 0;
        for (QWidget* pTop : QApplication::topLevelWidgets())
            iHelpWindows += qobject_cast<TfHelp*>(pTop) != nullptr;
        QCOMPARE(iHelpWindows, 1);
        // The main window goes on taking input beside it.
        QVERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        // The changed caption shows that the click reached the main window and started a question
        // while the help window was open.
        QCOMPARE(w()->btQuestion->text(), QString("Réponse"));
    }

    void lineEnds_data() {
        QTest::addColumn<QByteArray>("aFile");
        QTest::newRow("LF") << QByteArray("un\ndeux\n\ntrois");
        QTest::newRow("CR LF") << QByteArray("un\r\ndeux\r\n\r\ntrois");
        QTest::newRow("CR") << QByteArray("un\rdeux\r\rtrois");
    }
    void lineEnds() {
        QFETCH(QByteArray, aFile);
        pCwd->write("help1.txt", aFile.toStdString());
        w()->mHelpGrammar->trigger();
        QCOMPARE(h()->edHelp->toPlainText(), QString("un\ndeux\n\ntrois"));
        // Three line ends make four blocks, the third one empty. If CR LF counted as two ends,
        // that row would give seven.
        QCOMPARE(h()->edHelp->blockCount(), 4);
    }

    // The conversion itself, apart from the widget, which would hide a missing
    // one: every line end becomes one LF, and nothing else changes.
    void readHelpText_data() {
        QTest::addColumn<QByteArray>("aFile");
        QTest::addColumn<QString>("sText");
        QTest::newRow("LF") << QByteArray("un\ndeux\n\ntrois\n") << "un\ndeux\n\ntrois\n";
        QTest::newRow("CR LF") << QByteArray("un\r\ndeux\r\n\r\ntrois\r\n")
                               << "un\ndeux\n\ntrois\n";
        QTest::newRow("CR") << QByteArray("un\rdeux\r\rtrois\r") << "un\ndeux\n\ntrois\n";
        QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << "a\nb\nc\nd";
        // Only CR followed by LF forms a pair. In the opposite order each character ends a line by
        // itself, hence the empty line between a and b.
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << "a\n\nb";
        QTest::newRow("CR CR LF is two line ends") << QByteArray("a\r\r\nb") << "a\n\nb";
        // Reads as CR LF, then a lone CR, then CR LF: five bytes become three line ends.
        QTest::newRow("only line ends") << QByteArray("\r\n\r\r\n") << "\n\n\n";
        QTest::newRow("UTF-8") << QByteArray("ch\xC3\xA2teau\r\n\xC2\xAB -aux \xC2\xBB\r")
                               << "château\n« -aux »\n";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void readHelpText() {
        QFETCH(QByteArray, aFile);
        QFETCH(QString, sText);
        pCwd->write("text.txt", aFile.toStdString());
        const QString sRead = ReadHelpText("text.txt");
        QCOMPARE(sRead, sText);
        QVERIFY(!sRead.contains(u'\r'));
    }

    // A help file of exactly the limit is read whole; a byte more is refused.
    // The files are sparse: they take no room on the disk.
    void sizeLimit_data() {
        QTest::addColumn<qint64>("iBytes");
        QTest::addColumn<bool>("bRead");
        QTest::newRow("16 MiB") << qint64(iMaxHelpBytes) << true;
        // Built from the constant itself, so the pair of rows stays on both sides of the limit if
        // the constant changes; the row names would then need adapting.
        QTest::newRow("16 MiB and a byte") << qint64(iMaxHelpBytes) + 1 << false;
    }
    void sizeLimit() {
        QFETCH(qint64, iBytes);
        QFETCH(bool, bRead);
        pCwd->write("big.txt", "Aide\n");
        // Growing the file fills it with zero bytes after the five written ones. Each byte decodes
        // to one character and none is a CR, so the text read below must have as many characters
        // as the file has bytes.
        QVERIFY(QFile(pCwd->filePath("big.txt")).resize(iBytes));
        try {
            const QString sText = ReadHelpText("big.txt");
            // Reached only when nothing was thrown, so it fails the row that is over the limit.
            // The check in the handler covers the reverse, a file within the limit that is
            // refused.
            QVERIFY2(bRead, "a help file over the limit was read");
            QCOMPARE(sText.size(), qsizetype(iBytes));
            QVERIFY(sText.startsWith("Aide\n"));
        } catch (const std::runtime_error& e) {
            QVERIFY2(!bRead, e.what());
            QCOMPARE(QString::fromUtf8(e.what()), QString("File \"big.txt\" is too large"));
        }
    }

    void utf8AndWrap() {
        // A single word without spaces must still be broken: 400 letters would fit on one line of
        // the 942-pixel field only at under 2.4 pixels each.
        const std::string sLong(400, 'x');
        pCwd->write("help1.txt", "Pluriel en « -aux » : château\n" + sLong);
        w()->mHelpGrammar->trigger();
        QCOMPARE(h()->edHelp->document()->firstBlock().text(),
                 QString("Pluriel en « -aux » : château"));
        // Retries for a while, since the line count depends on the widget having laid out the
        // block.
        QTRY_VERIFY(h()->edHelp->document()->lastBlock().layout()->lineCount() > 1);
        QVERIFY(!h()->edHelp->horizontalScrollBar()->isVisible());
    }

    void emptyFile() {
        // An empty file is valid help: the window opens with no text and no box is expected,
        // unlike for a missing file.
        pCwd->write("help2.txt", "");
        w()->mHelpHelp->trigger();
        QVERIFY(h()->isVisible());
        QVERIFY(h()->edHelp->toPlainText().isEmpty());
    }

    void readAtEachCommand() {
        w()->mHelpGrammar->trigger();
        pCwd->write("help1.txt", "modifié");
        // The second trigger comes while the window is still open, so a text kept from the first
        // reading would show up here.
        w()->mHelpGrammar->trigger();
        QCOMPARE(h()->edHelp->toPlainText(), QString("modifié"));
    }

    void closeAndReopen() {
        w()->mHelpGrammar->trigger();
        QTest::mouseClick(h()->btClose, Qt::LeftButton);
        QVERIFY(!h()->isVisible());
        QVERIFY(w()->isVisible());
        // Closing only hides the window, and the text stays until the next command replaces it.
        QCOMPARE(h()->edHelp->toPlainText(), QString("Grammaire\nligne deux\n"));
        w()->mHelpHelp->trigger();
        QVERIFY(h()->isVisible());
        QCOMPARE(h()->edHelp->toPlainText(), QString("Programme\nligne deux\n"));
        // The close box hides it as well.
        h()->close();
        QVERIFY(!h()->isVisible());
        // The close box must not destroy the window either: the same object is shown again by the
        // next command.
        QCOMPARE(fHelp, h());
        w()->mHelpGrammar->trigger();
        QVERIFY(h()->isVisible());
    }

    void missingWhileHidden() {
        pCwd->remove("help1.txt");
        expectMissing(w()->mHelpGrammar, "help1.txt");
        QVERIFY(!h()->isVisible());
    }

    // A help file that is no regular file is refused rather than read.
    void notARegularFile() {
        pCwd->remove("help1.txt");
        // The device opens without trouble but its data never ends, so reading up to the end would
        // not return. The file from init() has to be removed first, as link() does not replace an
        // existing one.
        QVERIFY(QFile::link("/dev/zero", pCwd->path() + "/help1.txt"));
        expectMissing(w()->mHelpGrammar, "help1.txt");
        QVERIFY(!h()->isVisible());
    }

    // A file that opens but whose read fails is an error, in the
    // unhandled-error dialog, and not an empty help text.
    void unreadableFile_data() {
        QTest::addColumn<bool>("bShown");
        QTest::newRow("help window hidden") << false;
        QTest::newRow("help window shown") << true;
    }
    void unreadableFile() {
        QFETCH(bool, bShown);
        if (bShown)
            w()->mHelpHelp->trigger();
        pCwd->remove("help1.txt");
        // On Linux this opens like an ordinary file, but reading at offset 0 fails with EIO
        // because nothing is mapped at that address. That gets past the opening checks and reaches
        // the read error.
        QVERIFY(QFile::link("/proc/self/mem", pCwd->filePath("help1.txt")));
        const QString sError = QStringLiteral("Disk read error (%1)").arg(EIO);
        try {
            ReadHelpText("help1.txt");
            QFAIL("the read error was not raised");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), sError);
        }
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        w()->mHelpGrammar->trigger();
        QVERIFY(pBox->bSeen);
        QCOMPARE(pBox->icon, QMessageBox::Critical);
        QCOMPARE(pBox->sText, sError + "." + sDialogTail);
        // A failed read neither opens a hidden window nor closes a shown one. In the shown case
        // the text of help2.txt was there before, so the empty field proves that the old text is
        // dropped.
        QCOMPARE(h()->isVisible(), bShown);
        QVERIFY(h()->edHelp->toPlainText().isEmpty());
    }

    // The text is taken byte for byte: a byte-order mark stays a character
    // of the text, at the start as anywhere else.
    void byteOrderMark_data() {
        QTest::addColumn<QByteArray>("aFile");
        QTest::addColumn<QString>("sText");
        const QByteArray aBom("\xEF\xBB\xBF");
        const QString sBom(QChar(0xFEFF));
        QTest::newRow("at the start") << aBom + "Grammaire\n" << sBom + "Grammaire\n";
        QTest::newRow("alone") << aBom << sBom;
        QTest::newRow("twice") << aBom + aBom + "x" << sBom + sBom + "x";
        QTest::newRow("inside") << "a" + aBom + "b"
                                << "a" + sBom + "b";
        QTest::newRow("none") << QByteArray("abc") << QString("abc");
        // C3 announces a two-byte character whose second byte never comes; it must turn into one
        // replacement character and leave the mark before it alone.
        QTest::newRow("then a cut sequence") << aBom + "\xC3" << sBom + QChar(0xFFFD);
    }
    void byteOrderMark() {
        QFETCH(QByteArray, aFile);
        QFETCH(QString, sText);
        pCwd->write("help1.txt", aFile.toStdString());
        QCOMPARE(ReadHelpText("help1.txt"), sText);
        w()->mHelpGrammar->trigger();
        QCOMPARE(h()->edHelp->toPlainText(), sText);
    }

    void missingWhileShown() {
        // A question is opened first so that there is a noun and a button caption that the failing
        // help command could disturb.
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        const QString sNoun = w()->edSg->text();
        w()->mHelpGrammar->trigger();
        pCwd->remove("help2.txt");
        expectMissing(w()->mHelpHelp, "help2.txt");
        QVERIFY(h()->isVisible());
        QVERIFY(h()->edHelp->toPlainText().isEmpty());
        // The exercise is untouched.
        QCOMPARE(w()->edSg->text(), sNoun);
        QCOMPARE(w()->btQuestion->text(), QString("Réponse"));
    }

    // The text has the focus when the window opens, its caret at the start,
    // and comes first in the Tab order, before Close; again after a close,
    // and for the other text.
    void focusAndCaret() {
        // The long middle line wraps over several rows, while the first line is short, so one
        // press of Down from the start lands in block 1.
        pCwd->write("help1.txt", "Grammaire\n" + std::string(3000, 'x') + "\nfin\n");
        w()->mHelpGrammar->trigger();
        // focusWidget() reports the focus of the active window, so the test has to wait for
        // activation before it asks.
        QVERIFY(QTest::qWaitForWindowActive(h()));
        QCOMPARE(QApplication::focusWidget(), h()->edHelp);
        QCOMPARE(h()->edHelp->textCursor().position(), 0);
        QTest::keyClick(h()->edHelp, Qt::Key_Down);
        QCOMPARE(h()->edHelp->textCursor().blockNumber(), 1); // the caret moves by line
        QTest::keyClick(h()->edHelp, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h()->btClose);
        QTest::keyClick(h()->btClose, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h()->edHelp);
        QTest::keyClick(h()->edHelp, Qt::Key_Backtab);
        // The text and Close are the two stops of the Tab order, so going back from the first
        // wraps round to the last.
        QCOMPARE(QApplication::focusWidget(), h()->btClose);
        QTest::keyClick(h()->btClose, Qt::Key_Space);
        QVERIFY(!h()->isVisible());
        // When the window was hidden, Close had the focus and the caret had moved down a line;
        // both must be reset for the new text.
        w()->mHelpHelp->trigger();
        QVERIFY(QTest::qWaitForWindowActive(h()));
        QCOMPARE(QApplication::focusWidget(), h()->edHelp);
        QCOMPARE(h()->edHelp->textCursor().position(), 0);
    }

    void typingChangesNothing() {
        w()->mHelpGrammar->trigger();
        // The keys are sent straight to the field, so the test does not depend on which window is
        // active.
        QTest::keyClicks(h()->edHelp, "abc");
        QCOMPARE(h()->edHelp->toPlainText(), QString("Grammaire\nligne deux\n"));
    }

    void informationBox() {
        const auto pBox = pAnswerer->expectBox(QMessageBox::Ok);
        w()->mHelpAbout->trigger();
        QVERIFY(pBox->bSeen);
        QCOMPARE(pBox->sCaption, QString("Info \"Plurinoms\""));
        QCOMPARE(pBox->icon, QMessageBox::Information);
        QCOMPARE(pBox->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        const QStringList aLines = pBox->sText.split("\r\n");
        QCOMPARE(aLines.size(), 4);
        QCOMPARE(aLines[0], QString("Grammaire française."));
        QCOMPARE(aLines[1], QString("Le pluriel des plurinoms."));
        QCOMPARE(aLines[2], QString());
        QVERIFY(aLines[3].startsWith("Version 1.0, "));
        // The prefix checked above is 13 characters long, so something must follow the comma and
        // space; what it says is left open.
        QVERIFY(aLines[3].size() > 13);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include has to follow the
// class, since Q_OBJECT is used in a source file here.
QTEST_MAIN(tst_help)
#include "tst_help.moc"
