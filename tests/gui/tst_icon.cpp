// The program's icon: the application takes it in every embedded size, and
// both windows show it. The application is set up as the program sets it up.
#include "fixtures.h"

#include "guard.h"
#include "toolkit.h"

#include <QIcon>
#include <QImage>

class tst_icon : public TWindowTest {
    Q_OBJECT

private slots:
    void init() {
        begin();
        pCwd->write("plurinoms.txt", NounFile(MixedNouns()));
        windows.create();
    }
    void cleanup() { end(); }

    void sizes_data() {
        QTest::addColumn<int>("iSize");
        for (const int iSize : aIconSizes)
            QTest::newRow(qPrintable(QString::number(iSize))) << iSize;
    }
    // Each size is drawn for itself, not scaled from another, and shows the
    // white mark on its coloured cards.
    void sizes() {
        QFETCH(int, iSize);
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(iSize, iSize)));
        const QImage image(QStringLiteral(":/icons/plurinoms-%1.png").arg(iSize));
        QCOMPARE(image.size(), QSize(iSize, iSize));
        int iWhite = 0;
        int iColoured = 0;
        for (int y = 0; y < iSize; ++y)
            for (int x = 0; x < iSize; ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() < 255)
                    continue;
                iWhite += colour.lightness() > 240;
                iColoured += colour.saturation() > 200;
            }
        QVERIFY2(iWhite > iSize * iSize / 20, qPrintable(QString::number(iWhite)));
        QVERIFY2(iColoured > iSize * iSize / 4, qPrintable(QString::number(iColoured)));
    }

    void shownBy_data() {
        QTest::addColumn<QString>("sWindow");
        QTest::newRow("main window") << "main";
        QTest::newRow("help window") << "help";
    }
    void shownBy() {
        QFETCH(QString, sWindow);
        QWidget* pWindow = h();
        if (sWindow == "main")
            pWindow = w();
        QCOMPARE(pWindow->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(pWindow->windowIcon().availableSizes().size(), int(std::size(aIconSizes)));
    }
};

int main(int argc, char** argv) {
    PrepareToolkit();
    TPlurinomsApplication app(argc, argv);
    SetUpToolkit();
    tst_icon test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_icon.moc"
