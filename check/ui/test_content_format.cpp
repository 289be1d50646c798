// The content record format: texts come back exactly; damage is reported, never crashes.

#include "support/harness.h"

#include "content/store/records.h"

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

    void missingFileIsAnError() {
        qputenv("NCRE2C_CONTENT_DIR", "/nonexistent");
        QVERIFY(!content::loadRecords(QStringLiteral("choice/form6.txt")).ok());
    }
};

NCRE_TEST_MAIN(ContentFormatTest)
#include "test_content_format.moc"
