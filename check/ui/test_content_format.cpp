// The content record format: texts come back exactly; damage is reported, never crashes.

#include "support/harness.h"

#include "content/store/records.h"

#include <QTemporaryDir>

using content::parseRecords;

class ContentFormatTest : public QObject {
    Q_OBJECT

private slots:
    void textsComeBackExactly() {
        const QByteArray file = "# comment\n"
                                "@section \"程序设计基本概念\" \"算法 \"\n"
                                "@q 12\n"
                                "@stem\n"
                                "|  1.第一行  \n"
                                "|\n"
                                "|　printf(“%d\\n”,a);\n"
                                "@key B\n"
                                "@analysis\n"
                                "|\n"
                                "\n"
                                "@empty\n";
        const auto r = parseRecords(file);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.records.size(), size_t(6));
        QCOMPARE(r.records[0].args, (QStringList{QStringLiteral("程序设计基本概念"), QStringLiteral("算法 ")}));
        QCOMPARE(r.records[1].args, QStringList{"12"});
        QCOMPARE(*r.records[2].text, QStringLiteral("  1.第一行  \r\n\r\n　printf(“%d\\n”,a);"));
        QVERIFY(!r.records[3].text.has_value()); // no text line: absent
        QCOMPARE(*r.records[4].text, QString()); // one empty text line: ""
        QVERIFY(!r.records[5].text.has_value());
        QCOMPARE(r.records[4].line, 9);
    }

    void crLfFilesReadTheSame() {
        const auto a = parseRecords("@t\n|x \n|y\n");
        const auto b = parseRecords("@t\r\n|x \r\n|y\r\n");
        QCOMPARE(*a.records[0].text, *b.records[0].text);
    }

    void quotedArguments() {
        const auto r = parseRecords("@a \"x \\\"y\\\" \\\\z\" 3 B\n");
        QVERIFY(r.ok());
        QCOMPARE(r.records[0].args, (QStringList{QStringLiteral("x \"y\" \\z"), "3", "B"}));
    }

    void damageIsReported_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("text before any directive") << QByteArray("|x\n");
        QTest::newRow("text after a comment") << QByteArray("@t\n#c\n|x\n");
        QTest::newRow("stray line") << QByteArray("@t\nhello\n");
        QTest::newRow("unterminated quote") << QByteArray("@t \"abc\n");
        QTest::newRow("bad utf-8") << QByteArray("@t\n|\xff\xfe\n");
        QTest::newRow("empty tag") << QByteArray("@ x\n");
    }
    void damageIsReported() {
        QFETCH(QByteArray, file);
        QVERIFY(!parseRecords(file).ok());
    }

    // Control characters in a line are damage, reported with the line they stand on.
    void controlCharactersAreDamageOnTheirLine_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::newRow("NUL in a text") << QByteArray("@t\n|ab\0cd\n", 11) << 2;
        QTest::newRow("escape sequence") << QByteArray("@t\n|x\n|\x1b[2J\n") << 3;
        QTest::newRow("tab") << QByteArray("@t\n|\tx\n") << 2;
        QTest::newRow("CR inside a line") << QByteArray("@t\n|a\rb\n") << 2;
        QTest::newRow("DEL in a directive") << QByteArray("# c\n@t \"a\x7f\"\n") << 2;
        QTest::newRow("C1 control") << QByteArray("@t\n|a\xc2\x85" "b\n") << 2;
    }
    void controlCharactersAreDamageOnTheirLine() {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        const auto r = parseRecords(file);
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(QStringLiteral("第 %1 行").arg(line)), qPrintable(r.error));
        // The format's own line ends are no control characters.
        QVERIFY(parseRecords("@t\r\n|a\r\n|b\n").ok());
    }

    // Only regular files are read, and only up to the size limit.
    void onlyRegularFilesOfBoundedSizeAreRead() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("NCRE2C_CONTENT_DIR", QFile::encodeName(dir.path()));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.txt"))));
        QFile big(dir.filePath(QStringLiteral("big.txt")));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(content::MaxContentFileSize + 1));
        big.close();
        QFile fine(dir.filePath(QStringLiteral("fine.txt")));
        QVERIFY(fine.open(QIODevice::WriteOnly) && fine.write("@t\n|x\n") > 0);
        fine.close();
        for (const char* name : {"folder.txt", "zero.txt", "big.txt", "missing.txt"})
            QVERIFY2(!content::loadRecords(QString::fromLatin1(name)).ok(), name);
        QVERIFY(content::loadRecords(QStringLiteral("fine.txt")).ok());
    }

    void missingFileIsAnError() {
        qputenv("NCRE2C_CONTENT_DIR", "/nonexistent");
        QVERIFY(!content::loadRecords(QStringLiteral("choice/form6.txt")).ok());
    }
};

NCRE_TEST_MAIN(ContentFormatTest)
#include "test_content_format.moc"
