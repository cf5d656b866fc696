// What assistive technology sees of the main window: the accessible name of
// every control that a learner uses, the labels as buddies of their fields,
// and nothing visible added for it.
#include "fixtures.h"

#include <QAccessible>
#include <QShortcut>

namespace {

QString Name(QObject* pObject) {
    return QAccessible::queryAccessibleInterface(pObject)->text(QAccessible::Name);
}

} // namespace

class tst_accessible : public TWindowTest {
    Q_OBJECT

    void start(const std::string& sNounFile) {
        pCwd->write("plurinoms.txt", sNounFile);
        windows.create();
        QVERIFY(windows.show());
    }
    QWidget* control(const char* sName) {
        auto* pWidget = w()->findChild<QWidget*>(QString::fromLatin1(sName));
        if (!pWidget)
            qWarning("no control %s", sName);
        return pWidget;
    }
    // The learner's keyboard route: Space on the button, the answer typed,
    // Tab back to the button, Space.
    void putByKeyboard() { QTest::keyClick(w()->btQuestion, Qt::Key_Space); }
    void answerByKeyboard(const QString& sAnswer) {
        QTest::keyClicks(w()->edPl, sAnswer);
        QTest::keyClick(w()->edPl, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w()->btQuestion);
        QTest::keyClick(w()->btQuestion, Qt::Key_Space);
    }

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    void controlNames_data() {
        QTest::addColumn<QString>("sControl");
        QTest::addColumn<QString>("sName");
        QTest::addColumn<int>("iRole");
        const auto row = [](const char* sControl, const char* sName, QAccessible::Role role) {
            QTest::newRow(sControl)
                << QString::fromLatin1(sControl) << QString::fromUtf8(sName) << int(role);
        };
        row("edSg", "Nom à mettre au pluriel", QAccessible::EditableText);
        row("edPl", "Pluriel à taper", QAccessible::EditableText);
        row("edQuestions", "Questions", QAccessible::EditableText);
        row("edCorrect", "Correct", QAccessible::EditableText);
        row("edFalse", "Faux", QAccessible::EditableText);
        row("edSuccess", "Succès", QAccessible::EditableText);
        row("edEval", "Résultat de la réponse", QAccessible::EditableText);
        row("btQuestion", "Commencer", QAccessible::Button);
        row("btAcirc", "a accent circonflexe", QAccessible::Button);
        row("btEaigu", "e accent aigu", QAccessible::Button);
        row("btEgrave", "e accent grave", QAccessible::Button);
        row("btEcirc", "e accent circonflexe", QAccessible::Button);
        row("btEtrema", "e tréma", QAccessible::Button);
        row("btIcirc", "i accent circonflexe", QAccessible::Button);
        row("btItrema", "i tréma", QAccessible::Button);
        row("btUcirc", "u accent circonflexe", QAccessible::Button);
        row("btCcedil", "c cédille", QAccessible::Button);
    }
    void controlNames() {
        QFETCH(QString, sControl);
        QFETCH(QString, sName);
        QFETCH(int, iRole);
        start(NounFile(MixedNouns()));
        QWidget* pControl = control(qPrintable(sControl));
        QVERIFY(pControl);
        QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(pControl);
        QVERIFY(pIface);
        QCOMPARE(pIface->text(QAccessible::Name), sName);
        QCOMPARE(int(pIface->role()), iRole);
    }

    // The question button has no fixed name: a screen reader says its caption.
    void questionButtonNamedByCaption() {
        start(NounFile(MixedNouns()));
        putByKeyboard();
        QCOMPARE(Name(w()->btQuestion), QStringLiteral("Réponse"));
        answerByKeyboard(QStringLiteral("x"));
        QCOMPARE(Name(w()->btQuestion), QStringLiteral("Question"));
    }

    void labelsAreBuddies_data() {
        QTest::addColumn<QString>("sLabel");
        QTest::addColumn<QString>("sField");
        QTest::newRow("Singulier") << "Label1"
                                   << "edSg";
        QTest::newRow("Pluriel") << "Label2"
                                 << "edPl";
        QTest::newRow("Evaluation") << "Label5"
                                    << "edEval";
        QTest::newRow("Questions") << "Label6"
                                   << "edQuestions";
        QTest::newRow("Correct") << "Label7"
                                 << "edCorrect";
        QTest::newRow("Faux") << "Label8"
                              << "edFalse";
        QTest::newRow("Succès") << "Label9"
                                << "edSuccess";
    }
    void labelsAreBuddies() {
        QFETCH(QString, sLabel);
        QFETCH(QString, sField);
        start(NounFile(MixedNouns()));
        auto* pLabel = qobject_cast<QLabel*>(control(qPrintable(sLabel)));
        QWidget* pField = control(qPrintable(sField));
        QVERIFY(pLabel && pField);
        QCOMPARE(pLabel->buddy(), pField);
        // The field is labelled by the label for assistive technology.
        const auto aLabels =
            QAccessible::queryAccessibleInterface(pField)->relations(QAccessible::Label);
        QCOMPARE(aLabels.size(), 1);
        QCOMPARE(aLabels.first().first->object(), pLabel);
    }

    // Nothing that shows: no hint, no shortcut, no access key anywhere.
    void nothingVisibleAdded() {
        start(NounFile(MixedNouns()));
        for (QWidget* pWidget : w()->findChildren<QWidget*>()) {
            const QByteArray sWho = pWidget->objectName().toUtf8();
            QVERIFY2(pWidget->toolTip().isEmpty(), sWho);
            QVERIFY2(pWidget->statusTip().isEmpty(), sWho);
            QVERIFY2(pWidget->whatsThis().isEmpty(), sWho);
            if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
                QVERIFY2(!pLabel->text().contains(u'&'), sWho);
            if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
                QVERIFY2(pButton->shortcut().isEmpty(), sWho);
                QVERIFY2(!pButton->text().contains(u'&'), sWho);
            }
        }
        QVERIFY(w()->findChildren<QShortcut*>().isEmpty());
    }
};

QTEST_MAIN(tst_accessible)
#include "tst_accessible.moc"
