// The program's icon as the drill's start-up sets it: not before a window
// has been drawn, so that decoding it does not hold the first frame back,
// and then for every window of the application, shown or not.
#include "fixtures.h"

#include "guard.h"
#include "toolkit.h"

#include <QIcon>

class tst_icontime : public QObject {
    Q_OBJECT

private slots:
    void afterTheFirstFrame() {
        QWidget shown;
        QWidget hidden;
        QVERIFY(QApplication::windowIcon().availableSizes().isEmpty());
        QCoreApplication::processEvents(); // nothing drawn yet: no icon either
        QVERIFY(QApplication::windowIcon().availableSizes().isEmpty());
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QTRY_COMPARE(QApplication::windowIcon().availableSizes().size(),
                     int(std::size(aIconSizes)));
        QCOMPARE(shown.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(hidden.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // Once only: a second window shown changes nothing.
        const qint64 iKey = QApplication::windowIcon().cacheKey();
        QWidget later;
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::windowIcon().cacheKey(), iKey);
    }
};

int main(int argc, char** argv) {
    PrepareToolkit();
    TPlurinomsApplication app(argc, argv);
    SetUpToolkit(TIconTime::AfterFirstFrame);
    tst_icontime test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_icontime.moc"
