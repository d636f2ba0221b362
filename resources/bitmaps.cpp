// The bitmaps of LQ8, drawn by code: the main picture at start-up, those of
// the dialogs when a dialog first shows them.
#include "classes/win/bmp_pictures.h"
#include "platform/win/core/resource.h"
#include "resources/resources.h"

namespace lq8 {

void RegisterBitmaps() {
    win::RegisterBitmap("BITMAP_MAIN", classes::MakeBitmapMain());
    win::RegisterBitmap("BITMAP_INT", classes::MakeBitmapInt);
    win::RegisterBitmap("BITMAP_EXP", classes::MakeBitmapExp);
    win::RegisterBitmap("BITMAP_TANHYP", classes::MakeBitmapTanhyp);
    win::RegisterBitmap("BITMAP_POL", classes::MakeBitmapPol);
    win::RegisterBitmap("BITMAP_ABOUT", classes::MakeBitmapAbout);
}

}  // namespace lq8
