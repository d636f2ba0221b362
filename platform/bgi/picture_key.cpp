// The picture key of the graphics screen: Print Screen, with any modifier,
// writes the whole screen as a palette PNG into the pictures folder and says
// where on the bottom line for a moment.
#include <cstdio>
#include <string>

#include "platform/bgi/device.h"
#include "platform/bgi/notice.h"
#include "platform/host/picture.h"

namespace bgi::detail {

void TakePicture() {
    Device& d = Dev();
    std::string path, error;
    if (host::SavePicture(d.bitmap(), d.bitmap().bounds(), "lq_8", "", &path, &error)) {
        ShowNotice("Снимок экрана: " + path);
    } else {
        std::fprintf(stderr, "%s\n", error.c_str());
        ShowNotice("Снимок экрана не записан: " + error);
    }
}

}  // namespace bgi::detail
