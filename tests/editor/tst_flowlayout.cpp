// The row of filters that wraps: side by side where the width allows, each
// on a line of its own at the narrowest, never overlapping, never cut; and
// the editor's window, at its narrowest, with every filter whole in it.
#include "flowlayout.h"
#include "listes.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

class tst_flowlayout : public QObject {
    Q_OBJECT

    // Four buttons of 100 x 30 with gaps of 10, in a widget of its own.
    struct TRow {
        QWidget widget;
        TFlowLayout* pLayout = new TFlowLayout(&widget);
        std::vector<QPushButton*> aButtons;
        TRow() {
            pLayout->setContentsMargins(0, 0, 0, 0);
            pLayout->setSpacing(10);
            for (int i = 0; i < 4; ++i) {
                auto* pButton = new QPushButton(QString::number(i), &widget);
                pButton->setFixedSize(100, 30);
                pLayout->addWidget(pButton);
                aButtons.push_back(pButton);
            }
        }
        void place(int iWidth) { pLayout->setGeometry(QRect(0, 0, iWidth, 200)); }
    };

private slots:
    void wraps_data() {
        QTest::addColumn<int>("iWidth");
        QTest::addColumn<int>("iLines");
        QTest::newRow("one line") << 430 << 1;
        QTest::newRow("one short") << 429 << 2;
        QTest::newRow("two a line") << 210 << 2;
        QTest::newRow("one a line") << 209 << 4;
        QTest::newRow("narrowest") << 100 << 4;
    }
    void wraps() {
        QFETCH(int, iWidth);
        QFETCH(int, iLines);
        TRow row;
        row.place(iWidth);
        QCOMPARE(row.pLayout->heightForWidth(iWidth), iLines * 30 + (iLines - 1) * 10);
        for (std::size_t i = 0; i < row.aButtons.size(); ++i) {
            const QRect r = row.aButtons[i]->geometry();
            QCOMPARE(r.size(), QSize(100, 30));
            QVERIFY2(QRect(0, 0, iWidth, 200).contains(r), qPrintable(QString::number(i)));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!r.intersects(row.aButtons[j]->geometry()));
        }
    }
    void sizes() {
        TRow row;
        QCOMPARE(row.pLayout->minimumSize(), QSize(100, 30));
        QCOMPARE(row.pLayout->sizeHint(), QSize(430, 30));
    }

    // The window at its narrowest: the filters wrap and stay whole.
    void windowAtItsNarrowest() {
        TfListes window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(window.minimumSizeHint().width(), window.height());
        QTRY_VERIFY(window.width() <= window.minimumSizeHint().width());
        QVERIFY2(window.minimumSizeHint().width() < 400,
                 qPrintable(QString::number(window.minimumSizeHint().width())));
        const QRect rInside = window.centralWidget()->rect();
        for (QWidget* pControl :
             {static_cast<QWidget*>(window.cbCode), static_cast<QWidget*>(window.cbGroup),
              static_cast<QWidget*>(window.ckProblems), static_cast<QWidget*>(window.edFind)}) {
            const QRect r(pControl->mapTo(window.centralWidget(), QPoint(0, 0)), pControl->size());
            QVERIFY2(rInside.contains(r), qPrintable(pControl->objectName()));
            QVERIFY(!r.intersects(window.tvNouns->geometry()));
        }
    }
};

QTEST_MAIN(tst_flowlayout)
#include "tst_flowlayout.moc"
