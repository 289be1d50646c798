#include "marking.h"

#include "shell/popups.h"
#include "tests/review/review_window.h"
#include "tests/window/test_window.h"

namespace chaptertest {

using ui::form;

int percentage(int right, int divisor) { return divisor > 0 ? 100 * right / divisor : 0; }

QString verdictText(VerdictKind kind, const std::vector<SectionResult>& sections) {
    const int weakBelow = kind == VerdictKind::CChapter ? 60 : 85;
    QString weak;
    for (const SectionResult& s : sections)
        if (s.percent < weakBelow) weak += QLatin1Char('[') + s.name + QLatin1Char(']');
    if (!weak.isEmpty()) return QStringLiteral("   你应该加强") + weak + QStringLiteral("的学习和训练");
    if (kind == VerdictKind::PublicBasics) return QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");
    bool excellent = true;
    for (const SectionResult& s : sections) excellent = excellent && s.percent >= 90;
    if (excellent) return QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！");
    return QStringLiteral("   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。");
}

Marking mark(const ChapterScoringTable& table, const std::array<QString, 40>& answers) {
    Marking m;
    for (const ScoringSection& s : table.sections) m.sections.push_back({s.name, 0, 0});
    for (int k = 1; k <= table.N && k <= 40; ++k) {
        const QString key = table.key(k);
        const QString& answer = answers[k - 1];
        m.keys << key;
        if (answer == key) {
            m.colours.push_back(RightColour);
            for (size_t i = 0; i < table.sections.size(); ++i)
                if (table.sections[i].holds(k)) ++m.sections[i].right;
        } else {
            m.colours.push_back(answer.isEmpty() ? UnansweredColour : WrongColour);
        }
    }
    for (size_t i = 0; i < table.sections.size(); ++i)
        m.sections[i].percent = percentage(m.sections[i].right, table.sections[i].divisor);
    m.verdict = verdictText(table.kind, m.sections);
    return m;
}

MarkingRules markingRules(TestWindowId w) {
    if (w == TestWindowId::Form4) return {w, true, QStringLiteral("你必须先选择测验章节！")};
    return {w, false, QStringLiteral("你必须先选择测验评析项目！")};
}

QString reviewHelpLine() { return QString(22, QChar(0x3000)) + QStringLiteral("说明：单击题号可查看该题的试题评析！"); }

void markChapterTest(ChapterTestWindow& w) {
    const MarkingRules rules = markingRules(w.id());
    const QString chapter = w.Combo1().Text();

    // 1. Guard: only the empty text stops here (blanks go on).
    if (chapter.isEmpty()) {
        if (rules.guardInForm19) {
            shell::Form19& f = form<shell::Form19>();
            f.Label1().setCaption(rules.guardText);
            f.Label1().setAlignment(2);
            f.Show();
        } else {
            shell::Form46& f = form<shell::Form46>();
            f.Label1().setCaption(rules.guardText);
            f.Show();
        }
        return;
    }

    // 2. The review comes on screen before anything is written into it.
    w.Hide();
    Form3& review = form<Form3>();
    review.Show();

    // 3, 4. The help line (its font face untouched) and the chapter, as typed or picked.
    review.Text2().setAlignment(2);
    review.Text2().setFontSize(20);
    review.Text2().setText(reviewHelpLine());
    review.setReviewedChapter(chapter);

    // 5, 6. Every answer is copied and every key cleared, whatever N is.
    const std::array<QString, 40> answers = w.answers();
    for (int k = 1; k <= ReviewColumns; ++k) review.AnswerCell(k).setCaption(answers[k - 1]);
    for (int k = 1; k <= ReviewColumns; ++k) review.KeyCell(k).setCaption(QString());

    // 7, 8. The chapter's table, first exact match among the window's own.
    const ChapterScoringTable* table = scoringTables().find(rules.tables, chapter);
    if (!table) {
        // No table: the result table and the verdict are emptied, so that another chapter's
        // result never stands under this title. The number cells keep their colours.
        for (int i = 1; i <= 4; ++i) {
            review.NameCell(i).setCaption(QString());
            review.PercentCell(i).setCaption(QString());
        }
        review.Text1().setText(QString());
        w.Unload();
        return;
    }

    // 9. Section names; positions the chapter lacks are emptied.
    for (int i = 1; i <= 4; ++i)
        review.NameCell(i).setCaption(i <= int(table->sections.size()) ? table->sections[i - 1].name : QString());

    // 10. Keys and colours of questions 1..N; the cells after N keep their colour.
    const Marking m = mark(*table, answers);
    for (int k = 1; k <= int(m.colours.size()); ++k) {
        review.KeyCell(k).setCaption(m.keys[k - 1]);
        review.NumberCell(k).setBackColor(m.colours[k - 1]);
    }

    // 11. Percentages; positions the chapter lacks are emptied with their names, so that an
    // earlier review's figures do not stay beside an empty name.
    for (int i = 1; i <= 4; ++i)
        review.PercentCell(i).setCaption(i <= int(m.sections.size()) ? QString::number(m.sections[i - 1].percent) : QString());

    // 12. The verdict replaces the box's whole text.
    review.Text1().setText(m.verdict);

    // 13. The test is over: its window and answers are gone.
    w.Unload();
}

} // namespace chaptertest
