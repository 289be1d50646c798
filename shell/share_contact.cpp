#include "share_contact.h"

#include "publisher.h"

#include "ui/platform.h"

#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace shell {

// ---- code pictures -------------------------------------------------------------------------

QPixmap codePicture(const QString& value, int pixels) {
    constexpr int Modules = 25; // modules per side, as a small matrix code has
    constexpr int Quiet = 2;    // blank modules around the code
    // A seed from the value (FNV-1a over its UTF-8 bytes) drives a xorshift generator, so the
    // pattern depends on the value and on nothing else.
    std::uint64_t state = 0xcbf29ce484222325ULL;
    for (const char c : value.toUtf8()) {
        state ^= std::uint8_t(c);
        state *= 0x100000001b3ULL;
    }
    if (state == 0) state = 1;
    auto nextBit = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return (state >> 29) & 1;
    };

    std::vector<std::vector<bool>> dark(Modules, std::vector<bool>(Modules, false));
    for (auto& row : dark)
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = nextBit();
    // The three finder squares with their blank borders.
    auto finder = [&dark](int left, int top) {
        for (int y = -1; y <= 7; ++y)
            for (int x = -1; x <= 7; ++x) {
                const int gx = left + x, gy = top + y;
                if (gx < 0 || gy < 0 || gx >= Modules || gy >= Modules) continue;
                const bool ring = x >= 0 && x <= 6 && y >= 0 && y <= 6 && (x == 0 || x == 6 || y == 0 || y == 6);
                const bool core = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                dark[gy][gx] = ring || core;
            }
    };
    finder(0, 0);
    finder(Modules - 7, 0);
    finder(0, Modules - 7);
    // Timing lines between the finders.
    for (int i = 8; i < Modules - 8; ++i) dark[6][i] = dark[i][6] = (i % 2 == 0);

    const int moduleSize = std::max(1, pixels / (Modules + 2 * Quiet));
    const int origin = (pixels - moduleSize * Modules) / 2;
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::white);
    QPainter p(&picture);
    for (int y = 0; y < Modules; ++y)
        for (int x = 0; x < Modules; ++x)
            if (dark[y][x]) p.fillRect(origin + x * moduleSize, origin + y * moduleSize, moduleSize, moduleSize, Qt::black);

    // The middle says that this is an illustration, not a code to scan.
    const int box = moduleSize * 7;
    const QRect mid(origin + (Modules * moduleSize - box) / 2, origin + (Modules * moduleSize - box) / 2, box, box);
    p.fillRect(mid, Qt::white);
    p.setPen(QPen(QColor(0x80, 0, 0), 1));
    p.drawRect(mid.adjusted(1, 1, -2, -2));
    QFont f(ui::familyFor(QStringLiteral("黑体")));
    f.setPixelSize(std::max(6, box / 3));
    p.setFont(f);
    p.drawText(mid, Qt::AlignCenter, QStringLiteral("示意"));
    return picture;
}

// ---- Form48 --------------------------------------------------------------------------------

void Form48::build(ui::Design& d) {
    d.window(QStringLiteral("分享软件"), {3615, 4455, 3840, 4320}, ui::Border::Sizable);
    auto& title = d.label(Label1_, QStringLiteral("微信扫一扫分享软件给好友："), {120, 0, 3735, 375});
    title.setForeColor(0x00C00000);
    title.setFont({QStringLiteral("微软雅黑"), 14.25});
    d.image(Image1_, {120, 480, 3600, 3600}).setPicture(codePicture(publisher::ShareAddress, 240));
}

// ---- Form49 --------------------------------------------------------------------------------

void Form49::build(ui::Design& d) {
    d.window(QStringLiteral("联系方式"), {2115, 2445, 8550, 6885}, ui::Border::Sizable);
    const QString yahei = QStringLiteral("微软雅黑");

    // The name and the web address are wider than the places of the original design allow, so
    // their labels reach as far right as the e-mail label does; nothing lies beside them.
    d.label(Label1_, publisher::Team, {600, 360, 4095, 615}).setFont({yahei, 21.75});

    struct Link {
        ui::Label*& slot;
        QString caption;
        ui::Twips place;
        void (Form49::*handler)();
    };
    for (const Link& l : {Link{Label2_, QStringLiteral("网址：") + QUrl(publisher::WebAddress).host(), {600, 1200, 4095, 495}, &Form49::Label2_Click},
                          Link{Label3_, QStringLiteral("邮箱：") + publisher::MailAddress, {600, 1800, 4095, 495}, &Form49::Label3_Click},
                          Link{Label4_, QStringLiteral("客服QQ：") + publisher::MessengerNumber, {600, 2400, 3255, 495}, &Form49::Label4_Click}}) {
        auto& label = d.label(l.slot, l.caption, l.place);
        label.setFont({yahei, 14.25});
        label.setLinkPointer(true);
        label.Click = [this, h = l.handler] { (this->*h)(); };
    }

    // The code pictures and their captions only show; nothing reacts to a click on them.
    d.image(Image2_, {5400, 240, 2160, 2160}).setPicture(codePicture(publisher::ShareAddress, 144));
    auto& shareCaption = d.label(Label7_, QStringLiteral("扫码分享软件"), {5760, 2520, 1575, 375});
    shareCaption.setFont({yahei, 12, true});
    shareCaption.setBackColor(0x0080C0FF);
    shareCaption.setForeColor(0x00800000);
    shareCaption.setLinkPointer(true);

    d.image(Image3_, {600, 3120, 2910, 2910}).setPicture(codePicture(publisher::OfficialAccount, 194));
    auto& officialCaption = d.label(Label6_, QStringLiteral("官方微信公众号"), {960, 6120, 2175, 495});
    officialCaption.setFont({yahei, 15});
    officialCaption.setForeColor(0x00800000);
    officialCaption.setLinkPointer(true);

    d.image(Image4_, {5040, 3120, 2910, 2910}).setPicture(codePicture(publisher::ServiceAccount, 194));
    auto& serviceCaption = d.label(Label5_, QStringLiteral("客服微信号"), {5880, 6120, 1575, 495});
    serviceCaption.setFont({yahei, 15});
    serviceCaption.setForeColor(0x00800000);
    serviceCaption.setLinkPointer(true);
}

void Form49::Label2_Click() { ui::platform().shellOpen(nullptr, publisher::WebAddress, ui::ShowCommand::Maximized); }

void Form49::Label3_Click() { ui::platform().shellOpen(window(), publisher::mailLink(), ui::ShowCommand::Hidden); }

void Form49::Label4_Click() { ui::platform().shellOpen(nullptr, publisher::chatLink(), ui::ShowCommand::Maximized); }

} // namespace shell
