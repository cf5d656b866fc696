// The typeface: every label, button and menu title shows its whole text, in
// the font it is drawn in, inside its own box and clear of every other
// control; the menus, the message boxes and the question-count dialog use the
// windows' face. The application is set up as the program sets it up.
#include "fixtures.h"

#include "guard.h"
#include "toolkit.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// How far the ink of text reaches right of where it starts, in pixels, drawn
// in font: the glyphs themselves, which may pass their advance.
int InkRight(const QFont& font, const QString& sText) {
    const QFontMetrics metrics(font);
    const int iMargin = metrics.height();
    QImage image(metrics.horizontalAdvance(sText) + 2 * iMargin, 3 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(iMargin, metrics.height() + metrics.ascent(), sText);
    painter.end();
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                return x + 1 - iMargin;
    return 0;
}

// The rectangle that text takes when drawn in font, aligned in rBox: its
// advance, or its ink where a glyph reaches further.
QRect TextRect(const QFont& font, const QString& sText, Qt::Alignment align, const QRect& rBox) {
    const QFontMetrics metrics(font);
    const int iWidth = std::max(metrics.horizontalAdvance(sText), InkRight(font, sText));
    return QStyle::alignedRect(Qt::LeftToRight, align, QSize(iWidth, metrics.height()), rBox);
}

QString Describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_typeface : public TWindowTest {
    Q_OBJECT

    // Fails when rText (in the central widget's coordinates) leaves rBox or
    // meets the box of another control than pControl.
    void expectClear(QWidget* pControl, const QRect& rText, const QRect& rBox) {
        QVERIFY2(rBox.contains(rText),
                 qPrintable(pControl->objectName() + ": text " + Describe(rText) +
                            " clipped by its box " + Describe(rBox)));
        for (QWidget* pOther :
             w()->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (pOther == pControl)
                continue;
            QVERIFY2(!rText.intersects(pOther->geometry()),
                     qPrintable(pControl->objectName() + ": text " + Describe(rText) +
                                " reaches into " + pOther->objectName() + " " +
                                Describe(pOther->geometry())));
        }
    }

private slots:
    void init() {
        begin();
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        windows.create();
        QVERIFY(windows.show());
    }
    void cleanup() {
        end();
        QApplication::setFont(ProgramFont());
    }

    void face() {
        QVERIFY2(QFontDatabase::hasFamily(sProgramFace),
                 "the program's face is not installed (see scripts/setup.sh)");
        QCOMPARE(QFontInfo(QApplication::font()).family(), sProgramFace);
        QCOMPARE(QApplication::font().pixelSize(), 17);
        for (QWidget* pControl : w()->findChildren<QWidget*>())
            QVERIFY2(QFontInfo(pControl->font()).family() == sProgramFace,
                     qPrintable(pControl->objectName()));
        QCOMPARE(QFontInfo(h()->btClose->font()).family(), sProgramFace);
    }

    // A platform theme that sets the desktop's font once the windows exist
    // (qt6ct does) changes the application's font, not the fixed layout.
    void desktopFontChange() {
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
        // Once the event loop runs, Qt tells every widget of the change;
        // Qt Test runs none, so the test tells them.
        QEvent change(QEvent::ApplicationFontChange);
        for (QWidget* pWidget : QApplication::allWidgets())
            QCoreApplication::sendEvent(pWidget, &change);
        for (QWidget* pWindow : {static_cast<QWidget*>(w()), static_cast<QWidget*>(h())})
            for (QWidget* pControl : pWindow->findChildren<QWidget*>()) {
                if (pControl->isWindow() || pControl == h()->edHelp ||
                    h()->edHelp->isAncestorOf(pControl))
                    continue; // the help text has its fixed-pitch face
                QVERIFY2(QFontInfo(pControl->font()).family() == sProgramFace,
                         qPrintable(pControl->objectName()));
                QCOMPARE(pControl->font().pixelSize(), pControl == w()->StaticText1 ? 22 : 17);
            }
    }

    // A face that is not installed gives the system's sans-serif face.
    void fallback() {
        const QFont font = ProgramFont(QStringLiteral("No Such Face Anywhere"));
        QCOMPARE(font.pixelSize(), 17);
        QVERIFY(QFontInfo(font).family() != QStringLiteral("No Such Face Anywhere"));
        QVERIFY(QFontDatabase::hasFamily(QFontInfo(font).family()));
    }

    // Every text a label shows in the program, the longest caption of
    // laQuestion in a twenty-question exercise among them.
    void labels_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QString>("sText");
        const auto row = [](const char* sName, const char* sText) {
            QTest::newRow(qPrintable(QString("%1 %2").arg(sName, QString::fromUtf8(sText))))
                << QString(sName) << QString::fromUtf8(sText);
        };
        row("StaticText1", "Le pluriel des plurinoms.");
        row("laQuestion", "Question:");
        row("laQuestion", "Question 20 / 20");
        row("Label5", "Evaluation:");
        row("Label1", "Singulier");
        row("Label2", "Pluriel");
        row("Label6", "Questions");
        row("Label7", "Correct");
        row("Label8", "Faux");
        row("Label9", "Succès");
    }
    void labels() {
        QFETCH(QString, sName);
        QFETCH(QString, sText);
        auto* pLabel = w()->findChild<QLabel*>(sName);
        QVERIFY(pLabel);
        if (pLabel == w()->laQuestion && sText != pLabel->text()) {
            QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
            w()->iQuestion = 19; // the next caption is that of the last of 20
            w()->iQuestions = 20;
            QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
            w()->btQuestion->setText("Question");
            QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
        }
        QCOMPARE(pLabel->text(), sText);
        const QRect rBox = pLabel->contentsRect().translated(pLabel->pos());
        expectClear(pLabel, TextRect(pLabel->font(), sText, pLabel->alignment(), rBox), rBox);
    }

    // Every caption a button takes.
    void buttons_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QString>("sText");
        const auto row = [](const char* sName, const char* sText) {
            QTest::newRow(qPrintable(QString("%1 %2").arg(sName, QString::fromUtf8(sText))))
                << QString(sName) << QString::fromUtf8(sText);
        };
        row("btQuestion", "Commencer");
        row("btQuestion", "Réponse");
        row("btQuestion", "Question");
        for (const char* sName : {"btAcirc", "btEaigu", "btEgrave", "btEcirc", "btEtrema",
                                  "btIcirc", "btItrema", "btUcirc", "btCcedil"})
            row(sName, "");
    }
    void buttons() {
        QFETCH(QString, sName);
        QFETCH(QString, sText);
        auto* pButton = w()->findChild<QPushButton*>(sName);
        QVERIFY(pButton);
        if (!sText.isEmpty())
            pButton->setText(sText);
        QStyleOptionButton option;
        option.initFrom(pButton);
        option.text = pButton->text();
        const QRect rContents =
            pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pButton);
        const QRect rBox = rContents.translated(pButton->pos());
        expectClear(pButton, TextRect(pButton->font(), pButton->text(), Qt::AlignCenter, rBox),
                    rBox);
    }

    // The menu titles side by side in the menu bar, and the items of each menu.
    void menus() {
        const QFont fontBar = w()->mMenu->font();
        QCOMPARE(QFontInfo(fontBar).family(), sProgramFace);
        QCOMPARE(fontBar.pixelSize(), 17);
        QRect rPrevious;
        for (QMenu* pMenu : {w()->mExercise, w()->mOptions, w()->mHelp}) {
            const QRect rTitle = w()->mMenu->actionGeometry(pMenu->menuAction());
            const QRect rText = TextRect(fontBar, pMenu->title(), Qt::AlignCenter, rTitle);
            QVERIFY2(rTitle.contains(rText), qPrintable(pMenu->title()));
            QVERIFY2(w()->mMenu->rect().contains(rTitle), qPrintable(pMenu->title()));
            QVERIFY2(!rTitle.intersects(rPrevious), qPrintable(pMenu->title()));
            rPrevious = rTitle;
            QCOMPARE(QFontInfo(pMenu->font()).family(), sProgramFace);
            for (QAction* pItem : pMenu->actions()) {
                const QRect rItem = pMenu->actionGeometry(pItem);
                QVERIFY2(QFontMetrics(pMenu->font()).horizontalAdvance(pItem->text()) <
                             rItem.width(),
                         qPrintable(pItem->text()));
                QVERIFY2(QFontMetrics(pMenu->font()).height() <= rItem.height(),
                         qPrintable(pItem->text()));
            }
        }
        // The bar holds its text without being taller than the layout allows.
        QVERIFY(QFontMetrics(fontBar).height() <= w()->mMenu->height());
    }

    // The edit fields hold a line of their text at their height of 31.
    void edits() {
        for (QLineEdit* pEdit : w()->centralWidget()->findChildren<QLineEdit*>())
            QVERIFY2(pEdit->sizeHint().height() <= pEdit->height(),
                     qPrintable(pEdit->objectName()));
    }

    // The boxes and the dialog are windows of their own: they take the face
    // from the application.
    void dialogs() {
        QString sBoxFace;
        pAnswerer->expect([&](QWidget* pModal) {
            if (auto* pText = pModal->findChild<QLabel*>("qt_msgbox_label"))
                sBoxFace = QFontInfo(pText->font()).family();
            pModal->close();
        });
        w()->mHelpAbout->trigger();
        QCOMPARE(sBoxFace, sProgramFace);
        QString sDialogFace;
        pAnswerer->expect([&](QWidget* pModal) {
            if (auto* pField = pModal->findChild<QLineEdit*>())
                sDialogFace = QFontInfo(pField->font()).family();
            qobject_cast<QDialog*>(pModal)->reject();
        });
        w()->mOptionsQuestions->trigger();
        QCOMPARE(sDialogFace, sProgramFace);
        QString sErrorFace;
        pAnswerer->expect([&](QWidget* pModal) {
            if (auto* pText = pModal->findChild<QLabel*>("qt_msgbox_label"))
                sErrorFace = QFontInfo(pText->font()).family();
            pModal->close();
        });
        RunGuarded([] { throw std::runtime_error("x"); });
        QCOMPARE(sErrorFace, sProgramFace);
    }
};

int main(int argc, char** argv) {
    PrepareToolkit();
    TPlurinomsApplication app(argc, argv);
    SetUpToolkit();
    tst_typeface test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_typeface.moc"
