/*
 * Converts between a scroll position and pixels along a bar laid out as arrow, track, arrow. Thumb
 * decides whether a thumb is shown at all, and the other calculations build on that and on Arrow.
 * PosFromThumb is the reverse of ThumbStart, up to rounding. Nothing is cached, so results follow
 * the fields as they are at the call.
 */
#include "platform/win/ui/controls/scroll_math.h"

#include <algorithm>

namespace win {

int ClampScrollPos(int pos, int min, int max) {
    // std::clamp needs its bounds in order; an inverted range collapses to min.
    if (max < min) max = min;
    return std::clamp(pos, min, max);
}

int ScrollGeometry::Arrow() const {
    // A short bar is split between the arrows: length 20 with thickness 16 gives 10 each.
    return std::max(0, std::min(thickness, length / 2));
}

int ScrollGeometry::Thumb() const {
    if (max <= min) return 0;
    const int size = thickness;
    // The 2 spare pixels keep the room for movement above zero, and PosFromThumb divides by that
    // room.
    return Track() >= size + 2 ? size : 0;
}

int ScrollGeometry::ThumbStart() const {
    const int thumb = Thumb();
    if (thumb == 0) return Arrow();
    const long long room = Track() - thumb;
    // With a range of 0 to 10, position 5 and 40 pixels of room, the offset is 20. Computed in 64
    // bits, since the product can exceed an int. A zero thumb has already excluded an empty range,
    // so the divisor is positive.
    const long long offset = (ClampScrollPos(pos, min, max) - static_cast<long long>(min)) * room /
                             (static_cast<long long>(max) - min);
    return Arrow() + static_cast<int>(offset);
}

ScrollPart ScrollGeometry::HitTest(int along) const {
    if (along < 0 || along >= length) return ScrollPart::None;
    const int arrow = Arrow();
    if (along < arrow) return ScrollPart::LineUp;
    if (along >= length - arrow) return ScrollPart::LineDown;
    if (!HasThumb()) return ScrollPart::None;
    const int start = ThumbStart();
    if (along < start) return ScrollPart::PageUp;
    if (along >= start + Thumb()) return ScrollPart::PageDown;
    return ScrollPart::Thumb;
}

int ScrollGeometry::PosFromThumb(int start) const {
    const int thumb = Thumb();
    if (thumb == 0) return ClampScrollPos(pos, min, max);
    const long long room = Track() - thumb;
    const long long offset = std::clamp<long long>(start - Arrow(), 0, room);
    const long long span = static_cast<long long>(max) - min;
    // Doubling and adding room rounds to the nearest position: offset 7 of 40 over a span of 10 is
    // 1.75, and (140 + 40) / 80 gives 2.
    return ClampScrollPos(static_cast<int>(min + (offset * span * 2 + room) / (2 * room)), min,
                          max);
}

}  // namespace win
