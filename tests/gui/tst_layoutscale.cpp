// The windows laid out below their size: every place, size and font of the
// layout scaled together, the controls that meet still meeting, and both
// windows built at the scale the start-up sets.
#include "fixtures.h"

#include "layoutscale.h"

#include <QLabel>
#include <QMenuBar>

class tst_layoutscale : public TWindowTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() {
        SetLayoutScale(1.0);
        end();
    }

    void scaledRect_data() {
        QTest::addColumn<QRect>("rLayout");
        QTest::addColumn<double>("dScale");
        QTest::addColumn<QRect>("rScaled");
        QTest::newRow("as laid out") << QRect(83, 104, 243, 31) << 1.0 << QRect(83, 104, 243, 31);
        QTest::newRow("half") << QRect(83, 104, 243, 31) << 0.5 << QRect(42, 52, 121, 16);
        // The edges are scaled, not the sizes: 10 + 40 meets 50 at any scale.
        QTest::newRow("edges") << QRect(10, 152, 40, 31) << 0.83 << QRect(8, 126, 34, 26);
        QTest::newRow("next one") << QRect(50, 152, 40, 31) << 0.83 << QRect(42, 126, 33, 26);
        QTest::newRow("never empty") << QRect(0, 0, 1, 1) << 0.1 << QRect(0, 0, 1, 1);
    }
    void scaledRect() {
        QFETCH(QRect, rLayout);
        QFETCH(double, dScale);
        QFETCH(QRect, rScaled);
        QCOMPARE(ScaledRect(rLayout, dScale), rScaled);
    }

    void scaledPixels_data() {
        QTest::addColumn<int>("iPixels");
        QTest::addColumn<double>("dScale");
        QTest::addColumn<int>("iScaled");
        QTest::newRow("half") << 25 << 0.5 << 13;
        QTest::newRow("a length never vanishes") << 1 << 0.1 << 1;
        QTest::newRow("none stays none") << 0 << 0.5 << 0;
    }
    void scaledPixels() {
        QFETCH(int, iPixels);
        QFETCH(double, dScale);
        QFETCH(int, iScaled);
        QCOMPARE(ScaledPixels(iPixels, dScale), iScaled);
    }

    void layoutScaleBounds() {
        SetLayoutScale(0.7);
        QCOMPARE(LayoutScale(), 0.7);
        SetLayoutScale(1.5); // the windows are never laid out larger
        QCOMPARE(LayoutScale(), 1.0);
        SetLayoutScale(0.0);
        QCOMPARE(LayoutScale(), 1.0);
    }

    // Both windows at the scale set before they are built: the place and
    // size of each control, every font and the menu bar.
    void windowsAtTheScale() {
        const double dScale = 0.5;
        SetLayoutScale(dScale);
        start(NounFile(MixedNouns()));
        QCOMPARE(w()->size(), QSize(408, 164));
        QCOMPARE(w()->edSg->geometry(), ScaledRect(QRect(83, 104, 243, 31), dScale));
        QCOMPARE(w()->btQuestion->geometry(), ScaledRect(QRect(688, 264, 120, 31), dScale));
        QCOMPARE(w()->btCcedil->geometry().top(), ScaledPixels(152, dScale));
        QCOMPARE(w()->font().pixelSize(), 9);
        QCOMPARE(w()->edPl->font().pixelSize(), 9);
        QCOMPARE(w()->StaticText1->font().pixelSize(), 11);
        QVERIFY(w()->StaticText1->font().bold());
        QCOMPARE(w()->laQuestion->font().pixelSize(), 9);
        QVERIFY(w()->laQuestion->font().underline());
        QCOMPARE(w()->mMenu->height(), 13);
        // A label still fits its text.
        QCOMPARE(w()->Label6->width(), w()->Label6->sizeHint().width());
        QCOMPARE(h()->size(), QSize(482, 255));
        QCOMPARE(h()->btClose->geometry(), ScaledRect(QRect(858, 472, 94, 31), dScale));
        QCOMPARE(h()->edHelp->geometry(), ScaledRect(QRect(10, 10, 942, 454), dScale));
        QCOMPARE(h()->edHelp->font().pixelSize(), 9);
        QVERIFY(h()->edHelp->font().fixedPitch());
    }

    // At 1 nothing moves: the layout as drawn.
    void windowsAsLaidOut() {
        start(NounFile(MixedNouns()));
        QCOMPARE(w()->size(), QSize(815, 328));
        QCOMPARE(w()->edSg->geometry(), QRect(83, 104, 243, 31));
        QCOMPARE(w()->font().pixelSize(), 17);
        QCOMPARE(w()->StaticText1->font().pixelSize(), 22);
        QCOMPARE(w()->mMenu->height(), 25);
        QCOMPARE(h()->size(), QSize(963, 510));
        QCOMPARE(h()->btClose->geometry(), QRect(858, 472, 94, 31));
    }
};

QTEST_MAIN(tst_layoutscale)
#include "tst_layoutscale.moc"
