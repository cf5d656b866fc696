// The colours the program paints: the contrast formula, the text colour that
// goes with each background, and the exercise's fields on a dark theme, where
// the theme's white text would vanish into lime and yellow.
#include "fixtures.h"

#include "widgetcolor.h"

namespace {

// A dark theme's colours as a platform theme hands them to the application.
QPalette DarkPalette() {
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    pal.setColor(QPalette::ButtonText, Qt::white);
    return pal;
}

// Fails unless the field's text reads on its background in every colour group.
void ExpectReadable(const QLineEdit* pField) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor background = pField->palette().color(group, QPalette::Base);
        const QColor text = pField->palette().color(group, QPalette::Text);
        QVERIFY2(ContrastRatio(background, text) >= dMinimumTextContrast,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4 to 1")
                                .arg(pField->objectName(), text.name(), background.name())
                                .arg(ContrastRatio(background, text), 0, 'f', 2)));
    }
}

} // namespace

class tst_colors : public TWindowTest {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() {
        end();
        QApplication::setPalette(QPalette());
    }

    // The published figures of the formula, both ways round.
    void contrastRatio_data() {
        QTest::addColumn<QColor>("color1");
        QTest::addColumn<QColor>("color2");
        QTest::addColumn<double>("dRatio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0, 255, 0) << QColor(0, 255, 0) << 1.0;
        QTest::newRow("black on lime") << QColor(Qt::black) << QColor(0, 255, 0) << 15.30;
        QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(255, 255, 0) << 19.56;
        QTest::newRow("black on red") << QColor(Qt::black) << QColor(255, 0, 0) << 5.25;
        QTest::newRow("white on lime") << QColor(Qt::white) << QColor(0, 255, 0) << 1.37;
        QTest::newRow("white on yellow") << QColor(Qt::white) << QColor(255, 255, 0) << 1.07;
        QTest::newRow("white on red") << QColor(Qt::white) << QColor(255, 0, 0) << 4.00;
        // A channel this dark is linear below the curve's knee.
        QTest::newRow("near black on black") << QColor(10, 10, 10) << QColor(Qt::black) << 1.06;
        QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }
    void contrastRatio() {
        QFETCH(QColor, color1);
        QFETCH(QColor, color2);
        QFETCH(double, dRatio);
        QVERIFY2(qAbs(ContrastRatio(color1, color2) - dRatio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(color1, color2))));
        QVERIFY(qAbs(ContrastRatio(color2, color1) - dRatio) < 0.01);
    }

    void readableText_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("lime") << ToQColor(clLime) << QColor(Qt::black);
        QTest::newRow("yellow") << ToQColor(clYellow) << QColor(Qt::black);
        QTest::newRow("red") << ToQColor(clRed) << QColor(Qt::black);
        QTest::newRow("dark blue") << QColor(0x20, 0x20, 0x60) << QColor(Qt::white);
        QTest::newRow("dark grey") << QColor(0x40, 0x40, 0x40) << QColor(Qt::white);
    }
    void readableText() {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(ReadableTextOn(background), text);
    }

    // A painted background brings its text colour; the default gives the
    // theme's own colours back, the text colour included.
    void paintBackground() {
        QLineEdit field;
        field.setPalette(DarkPalette());
        const QPalette palNormal = field.palette();
        for (const TColor Color : {clLime, clYellow, clRed}) {
            PaintBackground(&field, palNormal, Color);
            QCOMPARE(field.palette().color(QPalette::Inactive, QPalette::Base), ToQColor(Color));
            ExpectReadable(&field);
        }
        PaintBackground(&field, palNormal, clDefault);
        QCOMPARE(field.palette().color(QPalette::Base), palNormal.color(QPalette::Base));
        QCOMPARE(field.palette().color(QPalette::Text), QColor(Qt::white));
    }

    // The whole window on a dark theme: every field the exercise colours
    // stays readable after right and wrong answers, through yellow.
    void darkTheme() {
        QApplication::setPalette(DarkPalette());
        start(NounLine("Dupont", 'N') + NounLine("Durand", 'N'));
        QCOMPARE(w()->edEval->palette().color(QPalette::Text), QColor(Qt::white));
        QSet<QRgb> setSeen;
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
            w()->edPl->setText(QStringLiteral("Dupont")); // right once, wrong once
            std::shared_ptr<TSeenBox> pEnd;
            if (i == 1)
                pEnd = pAnswerer->expectBox(QMessageBox::Ok);
            QTest::mouseClick(w()->btQuestion, Qt::LeftButton);
            for (const QLineEdit* pField : {w()->edEval, w()->edSuccess}) {
                ExpectReadable(pField);
                setSeen.insert(pField->palette().color(QPalette::Base).rgb());
            }
        }
        // Lime and red in the verdict, yellow for 50 %.
        QCOMPARE(setSeen, (QSet<QRgb>{ToQColor(clLime).rgb(), ToQColor(clRed).rgb(),
                                      ToQColor(clYellow).rgb()}));
        w()->mExerciseNew->trigger();
        QCOMPARE(w()->edEval->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(w()->edSuccess->palette().color(QPalette::Base), QColor(0x20, 0x20, 0x20));
    }
};

QTEST_MAIN(tst_colors)
#include "tst_colors.moc"
