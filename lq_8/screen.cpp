#include "lq_8/screen.h"

#include "classes/convert.h"
#include "lq_8/booton.h"
#include "lq_8/get_ch.h"
#include "lq_8/put_st.h"
#include "lq_8/window.h"
#include "platform/bgi/graphics.h"

namespace lq_8 {

void Band(int x1, int x2, int y) {
  using namespace bgi;
  setcolor(YELLOW);
  setwritemode(XOR_PUT);
  for (int s = 0; s < _DY; ++s) line(x1, y + s, x2, y + s);
  setwritemode(COPY_PUT);
}

void TextAt(int x, int y, int color, const char* text) {
  bgi::setcolor(color);
  bgi::outtextxy(x, y, text);
}

void KeyHelp(const char* text) {
  Booton(0, MaxY - _DY, MaxX, MaxY, 7);
  Put_St(0, MaxY - _DY, MaxX, MaxY, text, bgi::BLACK);
}

void WaitKey() { Get_Ch(); }

int LowerHalf() { return classes::ToInt16(11.5 * _DY); }

}  // namespace lq_8
