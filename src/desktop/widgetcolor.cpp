#include "widgetcolor.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// One sRGB channel, from 0 to 1, made linear.
double Linear(double dChannel) {
    return dChannel <= 0.04045 ? dChannel / 12.92 : std::pow((dChannel + 0.055) / 1.055, 2.4);
}
} // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& color1, const QColor& color2) {
    const double d1 = RelativeLuminance(color1);
    const double d2 = RelativeLuminance(color2);
    return (std::max(d1, d2) + 0.05) / (std::min(d1, d2) + 0.05);
}

QColor ReadableTextOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

void PaintBackground(QWidget* pField, const QPalette& palNormal, TColor Color) {
    QPalette pal = palNormal;
    if (Color != clDefault) {
        const QColor background = ToQColor(Color);
        // Every colour group: a read-only field in an inactive window still
        // draws with the same two colours.
        pal.setColor(QPalette::Base, background);
        pal.setColor(QPalette::Text, ReadableTextOn(background));
    }
    pField->setPalette(pal);
}
