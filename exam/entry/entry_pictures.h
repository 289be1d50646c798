#pragma once
// The pictures of the exam-mode entry: the login, the examinee confirmation and the exam rules,
// drawn at run time in the manner of a paperless exam client (our own art). Their buttons are
// drawn at the places below, which are also the design places of the hot spots that take the
// clicks, so every drawn button lies under its hot spot: exactly, or, for a hot spot that reaches
// past its window's edge, under the part of it the window shows.

#include "ui/design.h"

#include <QPixmap>

namespace exam::pictures {

// Places in twips of the window (15 twips to a pixel), as the window designs give them. Each
// picture reaches the right and bottom edges of its window's client area (the confirmation's
// picture, and its 退出系统 hot spot, a few pixels past the right edge).
// The login window Form12.
inline constexpr ui::Twips LoginClient{0, 0, 13440, 8115}; // the window's client area
inline constexpr ui::Twips LoginPicture{-120, 0, 13560, 8115};
inline constexpr ui::Twips LoginEntry{6360, 3960, 2655, 495};   // the ticket entry Text1
inline constexpr ui::Twips LoginNext{6480, 4560, 1695, 495};    // 下一步
inline constexpr ui::Twips LoginLeave{12000, 0, 1335, 495};     // 退出系统
// The confirmation window Form13.
inline constexpr ui::Twips ConfirmClient{0, 0, 13380, 7995}; // the window's client area
inline constexpr ui::Twips ConfirmPicture{0, 0, 13500, 8010};
inline constexpr ui::Twips ConfirmTicket{6600, 3720, 1575, 375}; // Label2
inline constexpr ui::Twips ConfirmName{6600, 4200, 1575, 375};   // Label1
inline constexpr ui::Twips ConfirmId{6600, 4800, 2175, 255};     // Label3
inline constexpr ui::Twips ConfirmNext{6840, 6240, 1455, 495};   // 下一步
inline constexpr ui::Twips ConfirmRetype{5400, 6240, 1335, 495}; // 重输准考证号
inline constexpr ui::Twips ConfirmLeave{12120, 0, 1335, 495};    // 退出系统
// The rules window Form14.
inline constexpr ui::Twips RulesClient{0, 0, 13530, 8040}; // the window's client area
inline constexpr ui::Twips RulesPicture{0, 0, 13530, 8040};
inline constexpr ui::Twips RulesSubject{6480, 2400, 3015, 255}; // Label5, the subject's name
inline constexpr ui::Twips RulesRead{5400, 6120, 255, 255};     // the 已阅读 box Check1
inline constexpr ui::Twips RulesStart{6240, 6000, 1455, 495};   // 开始考试
inline constexpr ui::Twips RulesLeave{12120, 0, 1335, 495};     // 退出系统

// The face of a drawn button, and of the leave button, at its middle.
QColor buttonFace();
QColor leaveButtonFace();

// Each picture is drawn for its place in the window: a button of the window at (x, y) lies at
// (x - place.left, y - place.top) in the picture.
QPixmap loginPicture();
QPixmap confirmPicture();
QPixmap rulesPicture();

// Puts a hot spot over a drawn button: a transparent click area with the hand pointer.
ui::Image& hotSpot(ui::Design& d, ui::Image*& slot, const ui::Twips& place, QWidget* in, std::function<void()> click);

} // namespace exam::pictures
