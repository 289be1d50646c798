#pragma once
// The choice bank windows of the mock exam, Form11 and Form25: twins without controls whose
// load copies the current paper's 40 choice questions into entries 1..40 of the exam item table,
// when they hold that paper. Each compares the current paper's title (CurrentSet) with its own
// papers in order, exactly (no trimming, case and width count); the first match writes the 280
// entries, question by question in the order stem, options A..D, key, analysis; no match writes
// nothing. Nothing is cleared first, and entries 0 and 41..50 are never touched.
//
// The load runs once per load of the window: a bank still loaded does not fill again. The choice
// part's start loads the bank of the current paper and leaves it loaded; the choice window's
// return unloads Form11, the score report's "退出" both. The loaders have nothing to show: they
// are never put on screen.

#include "paper_bank.h"

#include "ui/design.h"

namespace exam {

class ExamChoiceBank : public ui::Form {
public:
    // The papers this twin holds, in compare order, and their questions.
    virtual QStringList paperNames() const = 0;
    virtual const PaperBank& bank() const = 0;

protected:
    explicit ExamChoiceBank(QString name) : Form(std::move(name)) {}
    void Form_Load() override;
};

// The papers 第1套, 第2套 and 第3套.
class Form11 : public ExamChoiceBank {
public:
    Form11() : ExamChoiceBank(QStringLiteral("Form11")) {}
    QStringList paperNames() const override { return form11Papers(); }
    const PaperBank& bank() const override { return form11Bank(); }

protected:
    void build(ui::Design& d) override;
};

// The papers 全真模拟试题（第1套） and 全真模拟试题（第14套）. No title of the set chooser equals
// them, so on the roads of the program this bank writes nothing.
class Form25 : public ExamChoiceBank {
public:
    Form25() : ExamChoiceBank(QStringLiteral("Form25")) {}
    QStringList paperNames() const override { return form25Papers(); }
    const PaperBank& bank() const override { return form25Bank(); }

protected:
    void build(ui::Design& d) override;
};

// Writes question k = 1..40 of `paper` into entry k of the seven tables of the exam item table.
void writePaper(const Paper& paper);

} // namespace exam
