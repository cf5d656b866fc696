// The question draw: every drawable noun exactly once per exercise, never a
// regular one when they are left out, and each order of the nouns as likely
// as any other (a chi-square test over many exercises with a fixed seed, so
// its result is the same at every run).
#include "fixtures.h"

#include "draw.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// Nouns whose kinds follow sKinds, one noun a character.
TNouns NounsOfKinds(const std::string& sKinds) {
    TNouns aNouns;
    for (std::size_t i = 0; i < sKinds.size(); ++i)
        aNouns.push_back(TNoun{"n" + std::to_string(i), sKinds[i]});
    return aNouns;
}

std::set<std::int32_t> Drawable(const TNouns& aNouns, bool bExcludeReg) {
    std::set<std::int32_t> a;
    for (std::size_t i = 0; i < aNouns.size(); ++i)
        if (!bExcludeReg || aNouns[i].Kind != '-')
            a.insert(std::int32_t(i));
    return a;
}

} // namespace

class tst_draw : public QObject {
    Q_OBJECT

private slots:
    void everyNounOnce_data();
    void everyNounOnce();
    void newExerciseDrawsAllAgain();
    void emptyPool();
    void ordersAreUniform_data();
    void ordersAreUniform();
};

void tst_draw::everyNounOnce_data() {
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("excludeReg");
    const QString sMixed = QString("-L-R--iN-l").repeated(100);
    QTest::newRow("all nouns") << sMixed << false;
    QTest::newRow("regular nouns left out") << sMixed << true;
    QTest::newRow("only regular nouns, left out") << QString("---") << true;
    QTest::newRow("one noun") << QString("L") << false;
}

// A whole exercise gives each drawable noun once, and no other.
void tst_draw::everyNounOnce() {
    QFETCH(QString, kinds);
    QFETCH(bool, excludeReg);
    const TNouns aNouns = NounsOfKinds(kinds.toStdString());
    const std::set<std::int32_t> aExpected = Drawable(aNouns, excludeReg);
    TNounDraw draw;
    std::mt19937 rnd(7);
    draw.Start(aNouns, excludeReg);
    QCOMPARE(draw.Remaining(), std::int32_t(aExpected.size()));
    std::set<std::int32_t> aDrawn;
    while (draw.Remaining() > 0) {
        const std::int32_t iBefore = draw.Remaining();
        const std::int32_t i = draw.Draw(rnd);
        QVERIFY2(aExpected.count(i) == 1, "a noun that the exercise may not draw");
        QVERIFY2(aDrawn.insert(i).second, "a noun drawn twice");
        QCOMPARE(draw.Remaining(), iBefore - 1);
    }
    QCOMPARE(aDrawn, aExpected);
}

void tst_draw::newExerciseDrawsAllAgain() {
    const TNouns aNouns = NounsOfKinds("-LRi");
    TNounDraw draw;
    std::mt19937 rnd(11);
    draw.Start(aNouns, false);
    draw.Draw(rnd);
    draw.Draw(rnd);
    draw.Start(aNouns, true);
    std::set<std::int32_t> aDrawn;
    while (draw.Remaining() > 0)
        aDrawn.insert(draw.Draw(rnd));
    QCOMPARE(aDrawn, (std::set<std::int32_t>{1, 2, 3}));
    draw.Start(aNouns, false);
    QCOMPARE(draw.Remaining(), 4);
}

// Nothing to draw: the pool says so, and a draw is refused rather than made up.
void tst_draw::emptyPool() {
    TNounDraw draw;
    std::mt19937 rnd(3);
    QCOMPARE(draw.Remaining(), 0);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, draw.Draw(rnd));
    draw.Start(TNouns{}, false);
    QCOMPARE(draw.Remaining(), 0);
    draw.Start(NounsOfKinds("--"), true);
    QCOMPARE(draw.Remaining(), 0);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, draw.Draw(rnd));
}

void tst_draw::ordersAreUniform_data() {
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("excludeReg");
    QTest::addColumn<int>("questions");
    QTest::addColumn<double>("critical"); // chi-square at p = 0.001
    // 4 nouns in 24 orders: 23 degrees of freedom.
    QTest::newRow("whole exercise, 4 nouns") << QString("-LR-") << false << 4 << 49.73;
    // The 3 non-regular of 6 nouns, in 6 orders: 5 degrees of freedom.
    QTest::newRow("regular nouns left out") << QString("L-R-i-") << true << 3 << 20.52;
    // The first 2 questions of 5 nouns, 20 ordered pairs: 19 degrees of freedom.
    QTest::newRow("two questions of 5 nouns") << QString("-LRiN") << false << 2 << 43.82;
}

// If every question is uniform over the nouns not yet asked, every sequence of
// questions is equally likely: the counts of the sequences over many seeded
// exercises must pass a chi-square test of uniformity.
void tst_draw::ordersAreUniform() {
    QFETCH(QString, kinds);
    QFETCH(bool, excludeReg);
    QFETCH(int, questions);
    QFETCH(double, critical);
    const TNouns aNouns = NounsOfKinds(kinds.toStdString());
    const std::int32_t iDrawable = std::int32_t(Drawable(aNouns, excludeReg).size());
    std::int32_t iSequences = 1;
    for (std::int32_t k = 0; k < questions; ++k)
        iSequences *= iDrawable - k;
    constexpr std::int32_t iPerSequence = 1000;
    const std::int32_t iExercises = iSequences * iPerSequence;
    std::map<std::vector<std::int32_t>, std::int32_t> aCounts;
    TNounDraw draw;
    std::mt19937 rnd(20261222);
    for (std::int32_t e = 0; e < iExercises; ++e) {
        draw.Start(aNouns, excludeReg);
        std::vector<std::int32_t> aSequence;
        for (std::int32_t k = 0; k < questions; ++k)
            aSequence.push_back(draw.Draw(rnd));
        ++aCounts[aSequence];
    }
    QCOMPARE(std::int32_t(aCounts.size()), iSequences); // every sequence came up
    double dChiSquare = 0;
    for (const auto& [aSequence, iCount] : aCounts) {
        const double dDiff = double(iCount) - iPerSequence;
        dChiSquare += dDiff * dDiff / iPerSequence;
    }
    qInfo("chi-square %.2f over %d sequences (critical %.2f)", dChiSquare, int(iSequences),
          critical);
    QVERIFY2(dChiSquare < critical, qPrintable(QString("chi-square %1").arg(dChiSquare)));
}

QTEST_GUILESS_MAIN(tst_draw)
#include "tst_draw.moc"
