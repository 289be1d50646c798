#pragma once
// The page picture of the exam choice window, drawn at run time in the manner of a paperless exam
// client's choice page (our own art), 1000 × 594 pixels: a blue title band with the examinee's
// fields and, at its right end, the red button that ends the choice part; a tool row with the
// upper 上一题/下一题 pair; a grey question area with a sample question; a white number band with
// the lower pair at its right. The window's controls cover what changes: the white question
// area, the name and ticket labels, and the number panel over the band. The buttons are drawn at
// the places below, which are also the design places of the click areas over them.

#include "ui/look.h"

#include <QPixmap>

namespace exam::choicepage {

// Places in twips of the window (15 twips to a pixel).
inline constexpr ui::Twips Picture{0, 0, 15000, 8910};
inline constexpr ui::Twips UpperPrevious{120, 600, 855, 255};  // Image4(0)
inline constexpr ui::Twips UpperNext{1320, 600, 855, 255};     // Image4(1)
inline constexpr ui::Twips LowerPrevious{12720, 7800, 975, 255}; // Image2(0)
inline constexpr ui::Twips LowerNext{13920, 7800, 855, 255};   // Image2(1)
inline constexpr ui::Twips EndButton{13800, 0, 1215, 495};     // Image3, the return
inline constexpr ui::Twips NameField{6240, 120, 855, 255};     // Label8
inline constexpr ui::Twips TicketField{7200, 120, 1575, 255};  // Label7

// The faces of the drawn step buttons and of the red end button, at their middles.
QColor stepButtonFace();
QColor endButtonFace();

QPixmap picture();

} // namespace exam::choicepage
