// The checker's usage as the noun library fills it in: the codes at their
// mark, and the rules that --plurals names as one sentence wrapped at 80
// columns under the indent of its mark's line, each line as full as the next
// name lets it, and never broken inside a name.
#include "checkplurals.h"
#include "french.h"
#include "kindcodes.h"
#include "usage.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

constexpr qsizetype iColumns = 80;

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The sentence of the rules in the pieces between which alone a line may
// break: "Les", "règles :", each rule's name in quotes (a table's other endings
// apart), and the codes that accept the noun + s too.
QStringList RulePieces() {
    QStringList aPieces = {QStringLiteral("Les"), QStringLiteral("règles\u00A0:")};
    const std::vector<TRuleName> aNames = PluralRuleNames();
    for (std::size_t i = 0; i < aNames.size(); ++i) {
        aPieces << Q(Quoted(aNames[i].Text));
        if (!aNames[i].After.empty())
            aPieces << Q(aNames[i].After);
        aPieces.back() += i + 1 == aNames.size() ? QStringLiteral("\u00A0;") : QStringLiteral(",");
    }
    QStringList aLike;
    for (const TKindCode& code : aKindCodes)
        if (code.Like)
            aLike << QString(QChar::fromLatin1(code.Code));
    aPieces << QStringLiteral("les") << QStringLiteral("codes")
            << aLike.join(QStringLiteral(" et ")).split(u' ') << QStringLiteral("y")
            << QStringLiteral("ajoutent") << Q(Quoted(AlsoWithSName())) + u'.';
    return aPieces;
}

} // namespace

class tst_usage : public QObject {
    Q_OBJECT

private slots:
    void codesMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("codes") << "(les codes sont {codes}) ;\n"
                               << "(les codes sont - N I i R L l =) ;\n";
        QTest::newRow("no mark") << "Sans FICHIER, lit plurinoms.txt.\n"
                                 << "Sans FICHIER, lit plurinoms.txt.\n";
    }
    void codesMark() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Q(WithLibraryNames(text.toStdString())), expected);
    }

    // The lines around the mark are kept; the sentence fills its lines.
    void rulesMark_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("indent");
        QTest::addColumn<QString>("after");
        QTest::newRow("first line") << ""
                                    << ""
                                    << "";
        QTest::newRow("indented") << "Avant\n"
                                  << "  "
                                  << "Après\n";
        QTest::newRow("under an option") << "Options :\n  --plurals   affiche\n"
                                         << QString(14, u' ') << "  -h, --help\n";
    }
    void rulesMark() {
        QFETCH(QString, before);
        QFETCH(QString, indent);
        QFETCH(QString, after);
        const QString sOut = Q(WithLibraryNames(
            (before + indent + QStringLiteral("{rules}\n") + after).toStdString()));
        QVERIFY2(sOut.startsWith(before) && sOut.endsWith(after), qPrintable(sOut));
        const QString sParagraph =
            sOut.mid(before.size(), sOut.size() - before.size() - after.size());
        QVERIFY(sParagraph.endsWith(u'\n'));
        const QStringList aLines = sParagraph.chopped(1).split(u'\n');
        const QStringList aPieces = RulePieces();
        qsizetype iPiece = 0;
        for (qsizetype iLine = 0; iLine < aLines.size(); ++iLine) {
            const QString& sLine = aLines[iLine];
            QVERIFY2(sLine.size() <= iColumns, qPrintable(sLine));
            QVERIFY2(sLine.startsWith(indent), qPrintable(sLine));
            // The line is whole pieces, one space apart.
            QString sRest = sLine.mid(indent.size());
            QVERIFY2(iPiece < aPieces.size() && sRest.startsWith(aPieces[iPiece]),
                     qPrintable(sLine));
            sRest.remove(0, aPieces[iPiece++].size());
            while (!sRest.isEmpty()) {
                QVERIFY2(iPiece < aPieces.size() && sRest.startsWith(u' ' + aPieces[iPiece]),
                         qPrintable(sLine));
                sRest.remove(0, aPieces[iPiece++].size() + 1);
            }
            // The next piece would not have fitted.
            if (iLine + 1 < aLines.size())
                QVERIFY2(sLine.size() + 1 + aPieces[iPiece].size() > iColumns, qPrintable(sLine));
        }
        QCOMPARE(iPiece, aPieces.size());
    }
};

QTEST_APPLESS_MAIN(tst_usage)
#include "tst_usage.moc"
