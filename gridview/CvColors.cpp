/*
 * Converts between the packed TBVColor values and QColor, and lists the named colours the game
 * knows. A plain colour holds red, green and blue in its three low bytes. A system colour holds in
 * its low byte an index into the classic system colour list, which RoleOf maps to a role of the
 * current application palette. BVNamedColors pairs each known value with its name.
 */
#include "CvColors.h"

#include <QApplication>
#include <QPalette>

namespace {

// A palette colour group and role together name one colour of QPalette.
struct SystemRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// How the classic system colour indexes map onto the desktop palette.
SystemRole RoleOf(int index) {
    using P = QPalette;
    // Several indexes share a role, e.g. 2 and 27 both give the active highlight. Index 25 and any
    // index beyond the list fall to the default active window colour.
    switch (index) {
        case 0:  // scroll bar
            return {P::Active, P::Button};
        case 1:  // desktop
            return {P::Active, P::Dark};
        case 2:  // active caption
        case 27:
            return {P::Active, P::Highlight};
        case 3:  // inactive caption
        case 28:
            return {P::Inactive, P::Highlight};
        case 4:  // menu
        case 30:
            return {P::Active, P::Window};
        case 5:  // window
            return {P::Active, P::Base};
        case 6:  // window frame
            return {P::Active, P::Shadow};
        case 7:  // menu text
        case 8:  // window text
            return {P::Active, P::WindowText};
        case 9:  // caption text
            return {P::Active, P::HighlightedText};
        case 10:  // active border
        case 11:  // inactive border
        case 15:  // button face
            return {P::Active, P::Button};
        case 12:  // application workspace
            return {P::Active, P::Mid};
        case 13:  // highlight
        case 29:
            return {P::Active, P::Highlight};
        case 14:  // highlight text
            return {P::Active, P::HighlightedText};
        case 16:  // button shadow
            return {P::Active, P::Mid};
        case 17:  // grey text
            return {P::Disabled, P::WindowText};
        case 18:  // button text
            return {P::Active, P::ButtonText};
        case 19:  // inactive caption text
            return {P::Inactive, P::HighlightedText};
        case 20:  // button highlight
        case 22:
            return {P::Active, P::Light};
        case 21:  // 3-D dark shadow
            return {P::Active, P::Shadow};
        case 23:  // tool-tip text
            return {P::Active, P::ToolTipText};
        case 24:  // tool-tip background
            return {P::Active, P::ToolTipBase};
        case 26:  // hot light
            return {P::Active, P::Link};
        default:
            return {P::Active, P::Window};
    }
}

}  // namespace

QColor BVColorToQColor(TBVColor Color) {
    // System colours are looked up in the application palette at each call, so they follow a
    // palette change rather than being fixed once.
    if (bvcolor::IsSystem(Color)) {
        const SystemRole r = RoleOf(static_cast<int>(Color & 0xFF));
        return QApplication::palette().color(r.Group, r.Role);
    }
    // The low byte is red, the next green, the third blue: 0x00FF8000 gives red 0x00, green 0x80,
    // blue 0xFF.
    return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>((Color >> 16) & 0xFF));
}

// Alpha is dropped, and a system colour passed back in comes out as the plain RGB it had at the
// time of the call.
TBVColor QColorToBVColor(const QColor& Color) {
    return bvcolor::Rgb(Color.red(), Color.green(), Color.blue());
}

const std::vector<TBVNamedColor>& BVNamedColors() {
    using namespace bvcolor;
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid; the plain colours come first, then the system ones in index order.
    static const std::vector<TBVNamedColor> colors = {
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clMoneyGreen, "clMoneyGreen"},
        {clSkyBlue, "clSkyBlue"},
        {clCream, "clCream"},
        {clMedGray, "clMedGray"},
        {System(0), "clScrollBar"},
        {System(1), "clBackground"},
        {System(2), "clActiveCaption"},
        {System(3), "clInactiveCaption"},
        {System(4), "clMenu"},
        {System(5), "clWindow"},
        {System(6), "clWindowFrame"},
        {System(7), "clMenuText"},
        {System(8), "clWindowText"},
        {System(9), "clCaptionText"},
        {System(10), "clActiveBorder"},
        {System(11), "clInactiveBorder"},
        {System(12), "clAppWorkSpace"},
        {System(13), "clHighlight"},
        {System(14), "clHighlightText"},
        {System(15), "clBtnFace"},
        {System(16), "clBtnShadow"},
        {System(17), "clGrayText"},
        {System(18), "clBtnText"},
        {System(19), "clInactiveCaptionText"},
        {System(20), "clBtnHighlight"},
        {System(21), "cl3DDkShadow"},
        {System(22), "cl3DLight"},
        {System(23), "clInfoText"},
        {System(24), "clInfoBk"},
        {System(26), "clHotLight"},
        {System(27), "clGradientActiveCaption"},
        {System(28), "clGradientInactiveCaption"},
        {System(29), "clMenuHighlight"},
        {System(30), "clMenuBar"},
    };
    return colors;
}
