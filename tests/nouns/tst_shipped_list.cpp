// The noun list delivered with the program loads whole, and every noun in it
// has a plural, so that no exercise can stop on it.
#include "fixtures.h"
#include "pluraltables.h"

#include <algorithm>

class tst_shipped_list : public QObject {
    Q_OBJECT

private slots:
    void everyNounHasAPlural();
    void irregularCodesAsTheChecksAdvise();
};

void tst_shipped_list::everyNounHasAPlural() {
    const QString sOld = QDir::currentPath();
    QVERIFY(QDir::setCurrent(PLURINOMS_DATA_DIR));
    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    QString sError;
    try {
        ReadNouns(aNouns, iNouns, iNonRegular);
    } catch (const ENounsError& e) {
        sError = QString::fromUtf8(e.what());
    }
    QDir::setCurrent(sOld);
    QCOMPARE(sError, QString());
    QVERIFY(iNouns > 0);
    QCOMPARE(iNouns, std::int32_t(aNouns.size()));
    QVERIFY(iNonRegular > 0);
    for (const TNoun& noun : aNouns) {
        std::string sPlural, sPlural2;
        GetPlural(noun, sPlural, sPlural2);
        QVERIFY2(!noun.Singular.empty(), "empty noun in the list");
        QVERIFY2(!sPlural.empty(), ("no plural for " + noun.Singular).c_str());
        QVERIFY2(!sPlural2.empty(), ("no second plural for " + noun.Singular).c_str());
    }
}

// The checks advise i for the entries of the irregular table whose noun + s
// is current French too, and I for the others: the shipped list codes each
// entry that it holds as the checks would advise.
void tst_shipped_list::irregularCodesAsTheChecksAdvise() {
    const QString sOld = QDir::currentPath();
    QVERIFY(QDir::setCurrent(PLURINOMS_DATA_DIR));
    TNouns aNouns;
    std::int32_t iNouns = 0, iNonRegular = 0;
    ReadNouns(aNouns, iNouns, iNonRegular);
    QDir::setCurrent(sOld);
    int iEntries = 0;
    for (const TNoun& noun : aNouns) {
        if (noun.Kind != 'I' && noun.Kind != 'i')
            continue;
        ++iEntries;
        const bool bAlsoWithS = std::find(IrregularAlsoWithS.begin(), IrregularAlsoWithS.end(),
                                          noun.Singular) != IrregularAlsoWithS.end();
        QVERIFY2(noun.Kind == (bAlsoWithS ? 'i' : 'I'), noun.Singular.c_str());
    }
    QVERIFY(iEntries >= int(IrregularAlsoWithS.size()));
}

QTEST_GUILESS_MAIN(tst_shipped_list)
#include "tst_shipped_list.moc"
