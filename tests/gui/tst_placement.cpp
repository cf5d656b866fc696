// Where the windows open, on two monitors side by side (screens-side-by-side.json:
// 1024 x 768 on the left, 800 x 600 on its right): moved into the screen they
// open on where their laid-out place reaches past it, never across both, and
// the scale at which a window too large for its screen fits.
#include "fixtures.h"

#include "placement.h"

#include <QScreen>

namespace {
QScreen* Screen(const char* sName) {
    for (QScreen* pScreen : QGuiApplication::screens())
        if (pScreen->name() == QLatin1String(sName))
            return pScreen;
    return nullptr;
}
} // namespace

class tst_placement : public TWindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(Screen("left") && Screen("right"), "the two screens are not configured");
        QCOMPARE(Screen("right")->availableGeometry(), QRect(1024, 0, 800, 600));
    }
    void init() { begin(); }
    void cleanup() { end(); }

    void fitInto_data() {
        QTest::addColumn<QRect>("rAvailable");
        QTest::addColumn<QPoint>("ptWanted");
        QTest::addColumn<QSize>("szFrame");
        QTest::addColumn<QPoint>("ptPlaced");
        const QRect rScreen(0, 0, 1280, 1024);
        const QSize szMain(815, 328);
        QTest::newRow("fits") << rScreen << QPoint(301, 77) << szMain << QPoint(301, 77);
        QTest::newRow("fits exactly")
            << QRect(0, 0, 1116, 405) << QPoint(301, 77) << szMain << QPoint(301, 77);
        QTest::newRow("past the right edge")
            << QRect(0, 0, 1024, 768) << QPoint(301, 77) << szMain << QPoint(209, 77);
        QTest::newRow("past the bottom edge")
            << QRect(0, 0, 1024, 600) << QPoint(303, 143) << QSize(963, 510) << QPoint(61, 90);
        QTest::newRow("below a panel")
            << QRect(0, 32, 1280, 992) << QPoint(301, 10) << szMain << QPoint(301, 32);
        QTest::newRow("on the second screen")
            << QRect(1024, 0, 1024, 768) << QPoint(1325, 77) << szMain << QPoint(1233, 77);
        QTest::newRow("left of the second screen")
            << QRect(1024, 0, 1024, 768) << QPoint(301, 77) << szMain << QPoint(1024, 77);
        QTest::newRow("wider than the screen")
            << QRect(0, 0, 800, 600) << QPoint(301, 77) << szMain << QPoint(0, 77);
        QTest::newRow("larger every way")
            << QRect(10, 20, 400, 200) << QPoint(301, 77) << szMain << QPoint(10, 20);
    }
    void fitInto() {
        QFETCH(QRect, rAvailable);
        QFETCH(QPoint, ptWanted);
        QFETCH(QSize, szFrame);
        QFETCH(QPoint, ptPlaced);
        QCOMPARE(FitInto(rAvailable, ptWanted, szFrame), ptPlaced);
    }

    void screenFor() {
        QCOMPARE(ScreenFor(QPoint(301, 77)), Screen("left"));
        QCOMPARE(ScreenFor(QPoint(1100, 500)), Screen("right"));
        // Below the smaller screen there is none: the primary one serves.
        QCOMPARE(ScreenFor(QPoint(1100, 700)), QGuiApplication::primaryScreen());
    }

    // Both windows open on the left screen, moved left until their frames
    // end at its right edge, each whole on it.
    void windowsOnTheirScreen() {
        pCwd->write("help1.txt", "Grammaire");
        start(NounFile(MixedNouns()));
        w()->mHelpGrammar->trigger();
        QVERIFY(h()->isVisible());
        for (QWidget* pWindow : {static_cast<QWidget*>(w()), static_cast<QWidget*>(h())}) {
            const QRect rFrame = pWindow->frameGeometry();
            QVERIFY2(Screen("left")->availableGeometry().contains(rFrame),
                     qPrintable(pWindow->objectName()));
            QCOMPARE(rFrame.right(), 1023);
        }
        QCOMPARE(w()->frameGeometry().top(), 77);
        QCOMPARE(h()->frameGeometry().top(), 143);
        // The layout inside is as drawn.
        QCOMPARE(w()->size(), QSize(815, 328));
        QCOMPARE(h()->size(), QSize(963, 510));
        // Moved by the user, a window stays where it is put when shown again.
        h()->close();
        h()->move(500, 300);
        w()->mHelpGrammar->trigger();
        QCOMPARE(h()->pos(), QPoint(500, 300));
    }

    void placeWindow() {
        QWidget window;
        window.resize(815, 328);
        PlaceWindow(&window, QPoint(1100, 100));
        QCOMPARE(window.pos(), QPoint(1024, 100)); // wider than the right screen
        window.resize(300, 200);
        PlaceWindow(&window, QPoint(1700, 500));
        QCOMPARE(window.pos(), QPoint(1524, 400));
    }

    void fittingScale_data() {
        QTest::addColumn<QRect>("rMain");
        QTest::addColumn<QRect>("rHelp");
        QTest::addColumn<QSize>("szFrame");
        QTest::addColumn<double>("dScale");
        const QSize szNone(0, 0);
        QTest::newRow("both fit") << QRect(301, 77, 815, 328) << QRect(303, 143, 963, 510) << szNone
                                  << 1.0;
        QTest::newRow("too wide for the right screen")
            << QRect(1325, 77, 815, 328) << QRect(303, 143, 963, 510) << szNone << 800.0 / 815.0;
        QTest::newRow("the wider window decides")
            << QRect(1325, 77, 815, 328) << QRect(1327, 143, 963, 510) << szNone << 800.0 / 963.0;
        QTest::newRow("too high") << QRect(0, 0, 600, 900) << QRect(303, 143, 963, 510) << szNone
                                  << 768.0 / 900.0;
        // The frame's borders and title bar must fit beside the window too.
        QTest::newRow("with its frame") << QRect(1325, 77, 815, 328) << QRect(1327, 143, 963, 510)
                                        << QSize(8, 32) << 792.0 / 963.0;
        QTest::newRow("fits, but not with its frame")
            << QRect(301, 77, 815, 328) << QRect(1024, 0, 800, 600) << QSize(8, 32)
            << 568.0 / 600.0;
    }
    void fittingScale() {
        QFETCH(QRect, rMain);
        QFETCH(QRect, rHelp);
        QFETCH(QSize, szFrame);
        QFETCH(double, dScale);
        QCOMPARE(FittingScale({rMain, rHelp}, szFrame), dScale);
    }
};

QTEST_MAIN(tst_placement)
#include "tst_placement.moc"
