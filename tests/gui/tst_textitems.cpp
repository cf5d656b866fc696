// What assistive technology reads of a line edit, piece by piece: characters,
// words, sentences and lines at every offset, each answered within a bound
// (Qt's own interface loops forever on the word at the end of the text),
// through the interface that the program's line edits carry; and a spin box's
// text, read through the same.
#include "fixtures.h"

#include "accessible.h"
#include "accessiblelineedit.h"
#include "accessiblespinbox.h"
#include "textitems.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <chrono>

namespace {

const QAccessible::TextBoundaryType aBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

const char* BoundaryName(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    default:
        return "no boundary";
    }
}

// Runs one query under a bound of its own, named by what it asks.
template <class F>
TTextItem Ask(const char* sFunction, QAccessible::TextBoundaryType boundary, int iOffset, F&& fn) {
    return Bounded(std::string(sFunction) + " of the " + BoundaryName(boundary) + " at " +
                       std::to_string(iOffset),
                   std::forward<F>(fn));
}

QString Describe(TTextItem item) {
    return QStringLiteral("[%1, %2)").arg(item.iStart).arg(item.iEnd);
}

// The texts a field of the program may hold, with what makes each hard.
void AddTexts() {
    QTest::addColumn<QString>("sText");
    QTest::newRow("empty") << "";
    QTest::newRow("one letter") << "x";
    QTest::newRow("a typed answer") << "genous";
    QTest::newRow("a trailing blank") << "bals ";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("accents") << "châteaux";
    QTest::newRow("ligature") << "œils";
    QTest::newRow("combining accents") << QString::fromUtf8("e\xCC\x81te\xCC\x81s");
    QTest::newRow("hyphen, apostrophe") << "chefs-d'oeuvre";
    QTest::newRow("two plurals") << "Faux! Réponse correcte: aulx / ails";
    QTest::newRow("two sentences") << "Question 3 sur 20. Mettre au pluriel : cheval";
    QTest::newRow("note in parentheses") << "lieu (poisson)";
    QTest::newRow("long") << QString(200, u'a') + QStringLiteral(" ") + QString(100, u'b');
}

// What is wrong with the attribute runs of pText, which holds iLength
// characters, as a screen reader reads them; nothing when they are sound.
QString AttributeRunsFault(QAccessibleTextInterface& text, int iLength) {
    for (int iOffset = 0; iOffset <= iLength; ++iOffset) {
        int iStart = -5;
        int iEnd = -5;
        const QString sAttributes = text.attributes(iOffset, &iStart, &iEnd);
        if (!sAttributes.isEmpty() || iStart < 0 || iStart > iOffset || iEnd != iLength ||
            (iOffset >= iEnd && iOffset != iLength))
            return QStringLiteral("run at %1: [%2, %3) '%4'")
                .arg(iOffset)
                .arg(iStart)
                .arg(iEnd)
                .arg(sAttributes);
    }
    // The runs joined as a screen reader joins them: the whole text.
    int iJoined = 0;
    for (int iOffset = 0; iOffset < iLength;) {
        int iStart = 0;
        int iEnd = 0;
        text.attributes(iOffset, &iStart, &iEnd);
        iJoined = iEnd;
        iOffset = std::max(iEnd, iOffset + 1);
    }
    if (iJoined != iLength)
        return QStringLiteral("the runs joined end at %1 of %2").arg(iJoined).arg(iLength);
    return QString();
}

} // namespace

class tst_textitems : public TWindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { InstallAccessibleInterfaces(); }
    void init() { begin(); }
    void cleanup() { end(); }

    // The pieces that a screen reader asks for most: the word just typed,
    // with the caret after it.
    void items_data() {
        QTest::addColumn<QString>("sText");
        QTest::addColumn<int>("iOffset");
        QTest::addColumn<int>("iBoundary");
        QTest::addColumn<QString>("sAt");
        QTest::addColumn<QString>("sBefore");
        QTest::addColumn<QString>("sAfter");
        const auto row = [](const char* sTag, const char* sText, int iOffset,
                            QAccessible::TextBoundaryType boundary, const char* sAt,
                            const char* sBefore, const char* sAfter) {
            QTest::newRow(sTag) << QString::fromUtf8(sText) << iOffset << int(boundary)
                                << QString::fromUtf8(sAt) << QString::fromUtf8(sBefore)
                                << QString::fromUtf8(sAfter);
        };
        row("word at the end", "genous", 6, QAccessible::WordBoundary, "genous", "", "");
        row("word before the end", "genous", 5, QAccessible::WordBoundary, "genous", "", "");
        row("character at the end", "genous", 6, QAccessible::CharBoundary, "", "s", "");
        row("character inside", "genous", 2, QAccessible::CharBoundary, "n", "e", "o");
        row("sentence at the end", "genous", 6, QAccessible::SentenceBoundary, "genous", "", "");
        row("line at the end", "genous", 6, QAccessible::LineBoundary, "genous", "", "");
        row("blank after a word", "bals ", 5, QAccessible::WordBoundary, " ", "bals", "");
        row("second word", "un deux", 4, QAccessible::WordBoundary, "deux", " ", "");
        row("punctuation between words", "Faux! Réponse", 5, QAccessible::WordBoundary, "! ",
            "Faux", "Réponse");
        row("accent", "château", 2, QAccessible::CharBoundary, "â", "h", "t");
        row("combining accent", "e\xCC\x81t", 0, QAccessible::CharBoundary, "e\xCC\x81", "", "t");
        row("second sentence", "Question 3 sur 20. Mettre au pluriel : cheval", 30,
            QAccessible::SentenceBoundary, "Mettre au pluriel : cheval", "Question 3 sur 20. ", "");
        row("empty text", "", 0, QAccessible::WordBoundary, "", "", "");
    }
    void items() {
        QFETCH(QString, sText);
        QFETCH(int, iOffset);
        QFETCH(int, iBoundary);
        QFETCH(QString, sAt);
        QFETCH(QString, sBefore);
        QFETCH(QString, sAfter);
        const auto boundary = QAccessible::TextBoundaryType(iBoundary);
        const auto piece = [&sText](TTextItem item) {
            return sText.mid(item.iStart, item.iEnd - item.iStart);
        };
        QCOMPARE(piece(TextItemAt(sText, iOffset, boundary)), sAt);
        QCOMPARE(piece(TextItemBefore(sText, iOffset, boundary)), sBefore);
        QCOMPARE(piece(TextItemAfter(sText, iOffset, boundary)), sAfter);
    }

    // An offset outside the text is an error, not a piece of it.
    void outside() {
        for (const QAccessible::TextBoundaryType boundary : aBoundaries)
            for (const int iOffset : {-1, 7, 1000}) {
                QCOMPARE(TextItemAt("genous", iOffset, boundary), TTextItem{});
                QCOMPARE(TextItemBefore("genous", iOffset, boundary), TTextItem{});
                QCOMPARE(TextItemAfter("genous", iOffset, boundary), TTextItem{});
            }
    }

    // Every offset and every boundary answers, within a bound for each call,
    // with pieces that lie in the text, hold the offset, and follow one
    // another from the start to the end.
    void everyOffset_data() { AddTexts(); }
    void everyOffset() {
        QFETCH(QString, sText);
        const int iLength = int(sText.size());
        for (const QAccessible::TextBoundaryType boundary : aBoundaries) {
            for (int iOffset = 0; iOffset <= iLength; ++iOffset) {
                const TTextItem at = Ask("TextItemAt", boundary, iOffset,
                                         [&] { return TextItemAt(sText, iOffset, boundary); });
                const TTextItem before = Ask("TextItemBefore", boundary, iOffset, [&] {
                    return TextItemBefore(sText, iOffset, boundary);
                });
                const TTextItem after = Ask("TextItemAfter", boundary, iOffset, [&] {
                    return TextItemAfter(sText, iOffset, boundary);
                });
                const QByteArray sWhere =
                    QByteArray(BoundaryName(boundary)) + " at " + QByteArray::number(iOffset) +
                    ": " + Describe(before).toLatin1() + " " + Describe(at).toLatin1() + " " +
                    Describe(after).toLatin1();
                for (const TTextItem item : {at, before, after})
                    QVERIFY2(0 <= item.iStart && item.iStart <= item.iEnd && item.iEnd <= iLength,
                             sWhere);
                if (iOffset < iLength)
                    QVERIFY2(at.iStart <= iOffset && iOffset < at.iEnd, sWhere);
                else if (boundary == QAccessible::CharBoundary || iLength == 0)
                    QVERIFY2(at == (TTextItem{iLength, iLength}), sWhere);
                else
                    QVERIFY2(at.iEnd == iLength && at.iStart < iLength, sWhere);
                // The neighbours touch the piece, where there are any.
                QVERIFY2(before.iStart == before.iEnd || before.iEnd == at.iStart, sWhere);
                QVERIFY2(after.iStart == after.iEnd || after.iStart == at.iEnd, sWhere);
            }
            // Walking from piece to piece crosses the whole text.
            int iAt = 0;
            int iSteps = 0;
            while (iAt < iLength && iSteps <= iLength) {
                iAt = TextItemAt(sText, iAt, boundary).iEnd;
                ++iSteps;
            }
            QVERIFY2(iAt == iLength, BoundaryName(boundary));
        }
    }

    // A screen reader reads a field's text run by run of its attributes,
    // from the start: every offset lies in a run, and the runs reach the end
    // of the text, the caret's place after the last character included.
    void attributeRuns_data() { AddTexts(); }
    void attributeRuns() {
        QFETCH(QString, sText);
        QLineEdit edit(sText);
        QAccessibleTextInterface* pText =
            QAccessible::queryAccessibleInterface(&edit)->textInterface();
        QVERIFY(pText);
        const QString sFault = AttributeRunsFault(*pText, int(sText.size()));
        QVERIFY2(sFault.isEmpty(), qPrintable(sFault));
    }

    // A spin box reads as its inner line edit, the suffix and the last digit
    // included: Qt's own interface reads "2" of "20" again when the focus
    // comes back to the box.
    void spinBoxText_data() {
        QTest::addColumn<int>("iValue");
        QTest::addColumn<QString>("sSuffix");
        QTest::addColumn<QString>("sText");
        QTest::newRow("a count with its word") << 20 << " noms"
                                               << "20 noms";
        QTest::newRow("one") << 1 << " nom"
                             << "1 nom";
        QTest::newRow("a bare number") << 791 << ""
                                       << "791";
    }
    void spinBoxText() {
        QFETCH(int, iValue);
        QFETCH(QString, sSuffix);
        QFETCH(QString, sText);
        QSpinBox box;
        box.setRange(1, 1000);
        box.setSuffix(sSuffix);
        box.setValue(iValue);
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(dynamic_cast<TAccessibleSpinBox*>(pIface));
        QCOMPARE(pIface->role(), QAccessible::SpinBox);
        QCOMPARE(pIface->text(QAccessible::Value), sText);
        QAccessibleTextInterface* pText = pIface->textInterface();
        QVERIFY(pText);
        QCOMPARE(pText->characterCount(), int(sText.size()));
        QCOMPARE(pText->text(0, -1), sText);
        const QString sFault = AttributeRunsFault(*pText, int(sText.size()));
        QVERIFY2(sFault.isEmpty(), qPrintable(sFault));
        QAccessibleValueInterface* pValue = pIface->valueInterface();
        QVERIFY(pValue);
        QCOMPARE(pValue->currentValue().toInt(), iValue);
        QCOMPARE(pValue->minimumValue().toInt(), 1);
        QCOMPARE(pValue->maximumValue().toInt(), 1000);
        QCOMPARE(pValue->minimumStepSize().toInt(), 1);
        // A value set as a screen reader sets it shows in the box.
        pValue->setCurrentValue(iValue + 1);
        QCOMPARE(box.value(), iValue + 1);
    }

    // The program's line edits carry the interface, and it answers through
    // the calls a screen reader makes, the caret (-2) and the end (-1)
    // included, on the answer as typed.
    void answerField() {
        start(NounFile(MixedNouns()));
        QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        QTest::keyClicks(w()->edPl, QStringLiteral("genous"));
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(w()->edPl);
        QVERIFY(dynamic_cast<TAccessibleLineEdit*>(pIface));
        QCOMPARE(pIface->role(), QAccessible::EditableText);
        QCOMPARE(pIface->text(QAccessible::Value), QStringLiteral("genous"));
        QVERIFY(pIface->state().editable);
        QAccessibleTextInterface* pText = pIface->textInterface();
        QVERIFY(pText);
        QCOMPARE(pText->cursorPosition(), 6);
        QCOMPARE(pText->characterCount(), 6);
        for (const QAccessible::TextBoundaryType boundary : aBoundaries)
            for (int iOffset = -2; iOffset <= 6; ++iOffset) {
                int iStart = 0;
                int iEnd = 0;
                Ask("textAtOffset", boundary, iOffset, [&] {
                    return pText->textAtOffset(iOffset, boundary, &iStart, &iEnd), TTextItem{};
                });
                Ask("textBeforeOffset", boundary, iOffset, [&] {
                    return pText->textBeforeOffset(iOffset, boundary, &iStart, &iEnd), TTextItem{};
                });
                Ask("textAfterOffset", boundary, iOffset, [&] {
                    return pText->textAfterOffset(iOffset, boundary, &iStart, &iEnd), TTextItem{};
                });
            }
        int iStart = 0;
        int iEnd = 0;
        QCOMPARE(pText->textAtOffset(-2, QAccessible::WordBoundary, &iStart, &iEnd),
                 QStringLiteral("genous"));
        QCOMPARE(pText->textAtOffset(-1, QAccessible::CharBoundary, &iStart, &iEnd), QString());
        QCOMPARE(iStart, 6);
        QCOMPARE(pText->text(0, 3), QStringLiteral("gen"));
        // Its characters lie in the field, one after another.
        const QRect rField(w()->edPl->mapToGlobal(QPoint(0, 0)), w()->edPl->size());
        QVERIFY(rField.contains(pText->characterRect(0)));
        QVERIFY(pText->characterRect(1).left() >= pText->characterRect(0).right());
        QCOMPARE(pText->offsetAtPoint(pText->characterRect(2).center()), 2);
        QVERIFY(pText->characterRect(6).isNull());
        // Editing through the interface edits the answer.
        pIface->editableTextInterface()->replaceText(4, 6, QStringLiteral("ux"));
        QCOMPARE(w()->edPl->text(), QStringLiteral("genoux"));
        // A read-only field says so and keeps its text.
        QAccessibleInterface* pNoun = QAccessible::queryAccessibleInterface(w()->edSg);
        QVERIFY(pNoun->state().readOnly && !pNoun->state().editable);
        const QString sNoun = w()->edSg->text();
        pNoun->editableTextInterface()->insertText(0, QStringLiteral("x"));
        QCOMPARE(w()->edSg->text(), sNoun);
        pNoun->setText(QAccessible::Value, QStringLiteral("x"));
        QCOMPARE(w()->edSg->text(), sNoun);
        // And the answer takes a value set whole.
        pIface->setText(QAccessible::Value, QStringLiteral("genou"));
        QCOMPARE(w()->edPl->text(), QStringLiteral("genou"));
    }
};

QTEST_MAIN(tst_textitems)
#include "tst_textitems.moc"
