// The French dictionary as the checks open it: where it is looked for, which
// file wins, and what it knows, on small dictionaries made here, so that the
// test does not depend on the machine's own.
#include "dictionary.h"
#include "tempdir.h"

#include <QDir>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// Writes the dictionary NAME.aff and NAME.dic into the folder sFolder.
void WriteDictionary(const QString& sFolder, const QString& sName, const QByteArray& encoding,
                     const QByteArrayList& words) {
    // QVERIFY returns from the function it stands in, so this helper has to return void. A failure
    // is still recorded against the running test.
    QVERIFY(QDir().mkpath(sFolder));
    QFile aff(sFolder + "/" + sName + ".aff");
    QVERIFY(aff.open(QIODevice::WriteOnly));
    // The encoding is only declared here; the words are written as the bytes given. There are no
    // affix rules, so no plural is derived from a listed word.
    aff.write("SET " + encoding + "\n");
    QFile dic(sFolder + "/" + sName + ".dic");
    QVERIFY(dic.open(QIODevice::WriteOnly));
    // A Hunspell word list opens with the number of words. Both files are closed when the function
    // returns, before a test opens the dictionary.
    dic.write(QByteArray::number(words.size()) + "\n" + words.join('\n') + "\n");
}

// Sets PLURINOMS_DICPATH for the lifetime of the object.
class TDictionaryPath {
public:
    explicit TDictionaryPath(const QByteArray& sPath) { qputenv(sDictionaryPathVariable, sPath); }
    // A copy would unset the variable when destroyed, while the first object still counted on it.
    TDictionaryPath(const TDictionaryPath&) = delete;
    TDictionaryPath& operator=(const TDictionaryPath&) = delete;
    // Removes the variable instead of bringing back an earlier value, so two of these objects must
    // not overlap.
    ~TDictionaryPath() { qunsetenv(sDictionaryPathVariable); }
};

} // namespace

class tst_dictionary : public QObject {
    Q_OBJECT

private slots:
    void folders_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("unset: the system's")
            << false << QByteArray() << QStringList{"/usr/share/hunspell"};
        QTest::newRow("one") << true << QByteArray("/a") << QStringList{"/a"};
        // Splitting at the colons gives five parts, three of them empty. The space in "/b c"
        // belongs to the name and stays.
        QTest::newRow("several, empty parts skipped")
            << true << QByteArray(":/a::/b c:") << QStringList{"/a", "/b c"};
        // Differs from the unset case: an empty value turns the search off and does not fall back
        // to the system's folder.
        QTest::newRow("set and empty: nowhere") << true << QByteArray() << QStringList{};
    }
    void folders() {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(QStringList, folders);
        // The variable is cleared explicitly for the unset row, in case the machine running the
        // test has it set.
        if (set)
            qputenv(sDictionaryPathVariable, value);
        else
            qunsetenv(sDictionaryPathVariable);
        QStringList aGot;
        for (const std::string& s : DictionaryFolders())
            aGot << QString::fromStdString(s);
        // Cleared before the comparison, because a failing QCOMPARE returns at once and would
        // leave the value to later tests.
        qunsetenv(sDictionaryPathVariable);
        QCOMPARE(aGot, folders);
    }

    void knows() {
        TTempCwd dir;
        WriteDictionary(dir.path(), "fr_FR", "UTF-8", {"chevaux", "bijoux", "œils"});
        // Has to be set before Open, which finds its folders through the variable.
        const TDictionaryPath path(dir.path().toUtf8());
        const std::unique_ptr<TFrenchDictionary> pDictionary = TFrenchDictionary::Open();
        QVERIFY(pDictionary);
        QVERIFY(pDictionary->Knows("chevaux"));
        QVERIFY(pDictionary->Knows("œils"));
        QVERIFY(!pDictionary->Knows("chevals"));
        QVERIFY(!pDictionary->Knows(""));
        // Bytes that are not UTF-8, like the empty word above and the overlong one below, must
        // give a plain no.
        QVERIFY(!pDictionary->Knows("\xE9l\xE8ves")); // Latin-1
        QVERIFY(!pDictionary->Knows(std::string(300, 'a')));
    }

    // fr_FR before fr, the first folder before the next; a folder without a
    // dictionary, or with one that is not UTF-8, is passed over.
    void whichDictionary_data() {
        QTest::addColumn<QStringList>("files"); // FOLDER/NAME/ENCODING/WORD
        QTest::addColumn<QString>("path");      // folders relative to the test's
        QTest::addColumn<QString>("known");     // the word of the one opened; empty: none
        QTest::newRow("fr_FR") << QStringList{"a/fr_FR/UTF-8/un"} << "a"
                               << "un";
        QTest::newRow("fr alone") << QStringList{"a/fr/UTF-8/un"} << "a"
                                  << "un";
        // fr is written first and fr_FR still wins, so the name decides and not the order of
        // creation.
        QTest::newRow("fr_FR before fr")
            << QStringList{"a/fr/UTF-8/un", "a/fr_FR/UTF-8/deux"} << "a"
            << "deux";
        // The folder outranks the name: fr in the first folder beats fr_FR in the second.
        QTest::newRow("first folder first")
            << QStringList{"a/fr/UTF-8/un", "b/fr_FR/UTF-8/deux"} << "a:b"
            << "un";
        QTest::newRow("empty folder passed over") << QStringList{"b/fr/UTF-8/deux"} << "a:b"
                                                  << "deux";
        QTest::newRow("not UTF-8 passed over")
            << QStringList{"a/fr_FR/ISO8859-1/un", "b/fr/UTF-8/deux"} << "a:b"
            << "deux";
        // With no usable dictionary left, Open gives a null pointer, which the empty word stands
        // for.
        QTest::newRow("not UTF-8 alone") << QStringList{"a/fr_FR/ISO8859-1/un"} << "a"
                                         << "";
        QTest::newRow("nothing") << QStringList{} << "a"
                                 << "";
        QTest::newRow("another language") << QStringList{"a/de_DE/UTF-8/un"} << "a"
                                          << "";
    }
    void whichDictionary() {
        QFETCH(QStringList, files);
        QFETCH(QString, path);
        QFETCH(QString, known);
        TTempCwd dir;
        // Folder a exists in every row, even with nothing in it, so "a:b" with files in b alone
        // tests an empty folder and not an absent one.
        QVERIFY(QDir(dir.path()).mkpath("a"));
        for (const QString& sFile : files) {
            // The four parts are folder, name, encoding and word, so none of them may contain a
            // slash.
            const QStringList a = sFile.split('/');
            WriteDictionary(dir.filePath(a[0]), a[1], a[2].toUtf8(), {a[3].toUtf8()});
        }
        QStringList aFolders;
        for (const QString& sFolder : path.split(':'))
            aFolders << dir.filePath(sFolder);
        const TDictionaryPath dictionaryPath(aFolders.join(':').toUtf8());
        const std::unique_ptr<TFrenchDictionary> pDictionary = TFrenchDictionary::Open();
        // The pointer must be null exactly when the row expects no dictionary.
        QCOMPARE(bool(pDictionary), !known.isEmpty());
        if (pDictionary) {
            QVERIFY(pDictionary->Knows(known.toStdString()));
            // Each dictionary holds a single word, so not knowing the other one shows which file
            // was opened and that two were not merged.
            for (const char* sOther : {"un", "deux"})
                if (known != sOther)
                    QVERIFY(!pDictionary->Knows(sOther));
        }
    }
};

QTEST_GUILESS_MAIN(tst_dictionary)
#include "tst_dictionary.moc"
