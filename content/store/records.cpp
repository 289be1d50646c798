#include "records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace content {

namespace {

bool parseArgs(QStringView s, QStringList& out) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        if (s[i] == u' ') {
            ++i;
            continue;
        }
        if (s[i] == u'"') {
            ++i;
            QString buf;
            bool closed = false;
            while (i < n) {
                const QChar c = s[i];
                if (c == u'\\' && i + 1 < n && (s[i + 1] == u'"' || s[i + 1] == u'\\')) {
                    buf += s[i + 1];
                    i += 2;
                    continue;
                }
                ++i;
                if (c == u'"') {
                    closed = true;
                    break;
                }
                buf += c;
            }
            if (!closed) return false;
            out << buf;
        } else {
            qsizetype j = s.indexOf(u' ', i);
            if (j < 0) j = n;
            out << s.mid(i, j - i).toString();
            i = j;
        }
    }
    return true;
}

// A control character in a line: C0 controls (tab, NUL, a CR that ends no line ...), DEL and the
// C1 controls. Content texts never hold them; the line ends of the format are split off before.
bool hasControlCharacter(QStringView line) {
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return true;
    }
    return false;
}

} // namespace

ParseResult parseRecords(const QByteArray& utf8) {
    ParseResult r;
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString all = decode(utf8);
    if (decode.hasError()) {
        r.error = QStringLiteral("不是有效的 UTF-8 文本");
        return r;
    }
    Record* last = nullptr;
    bool attached = false; // the line above was the directive or one of its text lines
    qsizetype pos = 0;
    int lineNo = 0;
    const qsizetype n = all.size();
    while (pos <= n) {
        qsizetype end = all.indexOf(u'\n', pos);
        if (end < 0) end = n;
        ++lineNo;
        QStringView line = QStringView(all).mid(pos, end - pos);
        if (line.endsWith(u'\r')) line.chop(1);
        pos = end + 1;
        if (hasControlCharacter(line)) {
            r.error = QStringLiteral("第 %1 行：含有控制字符").arg(lineNo);
            return r;
        }
        if (line.startsWith(u'|')) {
            if (!last || !attached) {
                r.error = QStringLiteral("第 %1 行：文本行前没有指令").arg(lineNo);
                return r;
            }
            if (last->text) {
                last->text->append(QStringLiteral("\r\n"));
                last->text->append(line.mid(1));
            } else {
                last->text = line.mid(1).toString();
            }
            continue;
        }
        attached = false;
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'@')) {
            const qsizetype sp = line.indexOf(u' ');
            Record rec;
            rec.tag = (sp < 0 ? line.mid(1) : line.mid(1, sp - 1)).toString();
            rec.line = lineNo;
            if (rec.tag.isEmpty() || (sp >= 0 && !parseArgs(line.mid(sp + 1), rec.args))) {
                r.error = QStringLiteral("第 %1 行：指令格式错误").arg(lineNo);
                return r;
            }
            r.records.push_back(std::move(rec));
            last = &r.records.back();
            attached = true;
            continue;
        }
        r.error = QStringLiteral("第 %1 行：无法识别的行").arg(lineNo);
        return r;
    }
    return r;
}

QString contentDir() {
    const QByteArray env = qgetenv("NCRE2C_CONTENT_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {app + QStringLiteral("/content"), app + QStringLiteral("/../share/ncre2c/content")})
        if (QDir(candidate).exists()) return QDir::cleanPath(candidate);
    return QDir::cleanPath(app + QStringLiteral("/content"));
}

ParseResult loadRecords(const QString& relative) {
    ParseResult r;
    const QString path = contentDir() + QLatin1Char('/') + relative;
    // Only a regular file is read, and only up to a size far above any bank: a pipe would block
    // the program for good, a device or a huge file would be read until memory runs out.
    const QFileInfo info(path);
    if (!info.exists()) {
        r.error = QStringLiteral("文件缺失");
        return r;
    }
    if (!info.isFile()) {
        r.error = QStringLiteral("不是普通文件");
        return r;
    }
    if (info.size() > MaxContentFileSize) {
        r.error = QStringLiteral("文件过大");
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) { // binary: line ends are the parser's business
        r.error = QStringLiteral("文件无法读取");
        return r;
    }
    // The file may have grown meanwhile: read one byte past its size and, if that byte is there,
    // on up to the limit. (A read of the limit at once would take a buffer of the limit's size.)
    QByteArray bytes = f.read(info.size() + 1);
    if (bytes.size() > info.size()) bytes += f.read(MaxContentFileSize + 1 - bytes.size());
    if (bytes.size() > MaxContentFileSize) {
        r.error = QStringLiteral("文件过大");
        return r;
    }
    return parseRecords(bytes);
}

QString singleTextFromRecords(const std::vector<Record>& records, int lineCount, const QString& what, QString* problem) {
    auto fail = [problem](const QString& why) {
        if (problem) *problem = why;
        return QString();
    };
    auto at = [](const Record& r, const QString& why) { return QStringLiteral("第 %1 行：%2").arg(r.line).arg(why); };
    std::optional<QString> text;
    for (const Record& r : records) {
        if (r.tag != QStringLiteral("text")) return fail(at(r, QStringLiteral("未知的指令 @%1").arg(r.tag)));
        if (!r.args.isEmpty()) return fail(at(r, QStringLiteral("@text 不带参数")));
        if (text) return fail(at(r, QStringLiteral("@text 出现了两次")));
        if (!r.text) return fail(at(r, QStringLiteral("@text 没有文本")));
        text = *r.text;
    }
    if (!text) return fail(QStringLiteral("缺少 @text"));
    const qsizetype lines = text->count(QStringLiteral("\r\n")) + 1;
    if (lines != lineCount) return fail(QStringLiteral("%1应有 %2 行，却有 %3 行").arg(what).arg(lineCount).arg(lines));
    if (problem) problem->clear();
    return *text;
}

QString loadSingleText(const QString& relative, int lineCount, const QString& what, QString* problem) {
    const ParseResult parsed = loadRecords(relative);
    if (!parsed.ok()) {
        if (problem) *problem = parsed.error;
        return QString();
    }
    return singleTextFromRecords(parsed.records, lineCount, what, problem);
}

QStringList& contentProblems() {
    static QStringList problems;
    return problems;
}

void reportContentProblem(const QString& file, const QString& what) {
    contentProblems() << QStringLiteral("%1：%2").arg(file, what);
}

} // namespace content
