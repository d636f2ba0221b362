// Geometry of a scroll bar: two arrow buttons at the ends, the track between
// them and a square thumb whose place in the track shows the position within
// the range. Coordinates run along the bar (top to bottom for a vertical one).
#pragma once

namespace win {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollGeometry {
    int length = 0;     // along the bar, pixels
    int thickness = 0;  // across the bar, pixels
    int min = 0;
    int max = 0;
    int pos = 0;

    // Size of each arrow button: square, but at most half the length.
    int Arrow() const;
    // Room for the thumb between the arrows.
    int Track() const { return length - 2 * Arrow(); }
    // The thumb is square and shown only when it fits and the range is not
    // empty.
    int Thumb() const;
    bool HasThumb() const { return Thumb() > 0; }
    // Offset of the thumb's leading edge from the start of the bar.
    int ThumbStart() const;
    ScrollPart HitTest(int along) const;
    // The position shown by a thumb whose leading edge is at START (dragging),
    // rounded to the nearest position and kept in the range.
    int PosFromThumb(int start) const;
};

// POS clamped into MIN..MAX (MAX below MIN counts as MIN).
int ClampScrollPos(int pos, int min, int max);

}  // namespace win
