// The pictures of the bitmap resources, drawn by code: the title strip of the
// lab, the formulas of the four nonlinear approximations and the About
// picture. The monochrome ones are black on white.
#pragma once

#include "platform/win/core/resource.h"

namespace classes {

win::BitmapDef MakeBitmapMain();    // 300 x 64, the lab's title strip
win::BitmapDef MakeBitmapInt();     // 150 x 64, interval-power characteristic
win::BitmapDef MakeBitmapExp();     // 200 x 64, exponential characteristic
win::BitmapDef MakeBitmapTanhyp();  // 200 x 64, hyperbolic tangent
win::BitmapDef MakeBitmapPol();     // 300 x 16, polynomial
win::BitmapDef MakeBitmapAbout();   // 160 x 120, colour

}  // namespace classes
