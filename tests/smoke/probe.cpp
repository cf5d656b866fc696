// An X client for the smoke tests: it looks at a window of another program as
// a reader sees it on the screen.
//
//   x11-probe contrast WINDOW X Y WIDTH HEIGHT
//       photographs the rectangle (in the window's own pixels) and prints
//       "background #rrggbb text #rrggbb contrast R luminance L": the colour
//       most of it has, the colour that stands out most from it (the ink of
//       the text), their contrast ratio and the background's luminance
//   x11-probe grab WINDOW FILE
//       saves a picture of the whole window (PNG)
//   x11-probe compare FILE1 FILE2
//       exits 0 when both pictures hold the same pixels; otherwise prints the
//       rectangle in which they differ and exits 1
//   x11-probe font
//       prints the family of the application font that an ordinary Qt
//       program gets on this desktop, once its platform theme has set it
//
// WINDOW is an X window id, in decimal or 0x hexadecimal. Exits 1, with a
// message, when the window cannot be photographed.
#include "widgetcolor.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

int Fail(const char* sMessage) {
    std::fprintf(stderr, "x11-probe: %s\n", sMessage);
    return 1;
}

int Contrast(const QImage& image) {
    QHash<QRgb, int> mapCounts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++mapCounts[image.pixel(x, y) | 0xFF000000u];
    QRgb background = 0;
    int iMost = -1;
    for (auto it = mapCounts.cbegin(); it != mapCounts.cend(); ++it)
        if (it.value() > iMost) {
            iMost = it.value();
            background = it.key();
        }
    QRgb text = background;
    double dBest = 1.0;
    for (auto it = mapCounts.cbegin(); it != mapCounts.cend(); ++it) {
        const double dRatio = ContrastRatio(QColor(background), QColor(it.key()));
        if (dRatio > dBest) {
            dBest = dRatio;
            text = it.key();
        }
    }
    std::printf("background %s text %s contrast %.2f luminance %.3f\n",
                qPrintable(QColor(background).name()), qPrintable(QColor(text).name()), dBest,
                RelativeLuminance(QColor(background)));
    return 0;
}

int Compare(const QString& sFile1, const QString& sFile2) {
    const QImage image1 = QImage(sFile1).convertToFormat(QImage::Format_RGB32);
    const QImage image2 = QImage(sFile2).convertToFormat(QImage::Format_RGB32);
    if (image1.isNull() || image2.isNull())
        return Fail("a picture could not be read");
    if (image1.size() != image2.size()) {
        std::printf("sizes differ: %dx%d and %dx%d\n", image1.width(), image1.height(),
                    image2.width(), image2.height());
        return 1;
    }
    QRect rDiffer;
    for (int y = 0; y < image1.height(); ++y)
        for (int x = 0; x < image1.width(); ++x)
            if (image1.pixel(x, y) != image2.pixel(x, y))
                rDiffer |= QRect(x, y, 1, 1);
    if (rDiffer.isEmpty())
        return 0;
    std::printf("pictures differ in %d,%d %dx%d\n", rDiffer.x(), rDiffer.y(), rDiffer.width(),
                rDiffer.height());
    return 1;
}

const char sUsage[] = "usage: x11-probe contrast WINDOW X Y WIDTH HEIGHT | grab WINDOW FILE | "
                      "compare FILE1 FILE2 | font";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList aArgs = QCoreApplication::arguments();
    if (aArgs.size() == 2 && aArgs[1] == QLatin1String("font")) {
        // A platform theme may set the font once the event loop runs.
        QTimer::singleShot(0, &app, [] {
            std::printf("%s\n", qPrintable(QGuiApplication::font().family()));
            QCoreApplication::quit();
        });
        return QCoreApplication::exec();
    }
    if (aArgs.size() == 4 && aArgs[1] == QLatin1String("compare"))
        return Compare(aArgs[2], aArgs[3]);
    if (aArgs.size() < 3)
        return Fail(sUsage);
    bool bOk = false;
    const WId window = aArgs[2].toULongLong(&bOk, 0);
    if (!bOk)
        return Fail("the window id is not a number");
    QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return Fail("no screen");
    if (aArgs[1] == QLatin1String("contrast") && aArgs.size() == 7) {
        int aRect[4];
        for (int i = 0; i < 4; ++i) {
            aRect[i] = aArgs[3 + i].toInt(&bOk);
            if (!bOk)
                return Fail("the rectangle is not four numbers");
        }
        const QImage image =
            pScreen->grabWindow(window, aRect[0], aRect[1], aRect[2], aRect[3]).toImage();
        if (image.isNull() || image.width() != aRect[2] || image.height() != aRect[3])
            return Fail("the rectangle could not be photographed");
        return Contrast(image);
    }
    if (aArgs[1] == QLatin1String("grab") && aArgs.size() == 4) {
        const QPixmap pixmap = pScreen->grabWindow(window);
        if (pixmap.isNull() || !pixmap.save(aArgs[3], "PNG"))
            return Fail("the window could not be photographed");
        return 0;
    }
    return Fail(sUsage);
}
