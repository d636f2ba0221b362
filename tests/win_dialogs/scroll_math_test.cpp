/*
 * Checks the scroll bar arithmetic without a window: where the thumb sits for a position, which
 * part lies under a point, and which position a dragged thumb stands for. Most cases share one bar
 * with range 0 to 5 and vary its length and position.
 */
#include "platform/win/ui/controls/scroll_math.h"

#include <gtest/gtest.h>

namespace {

using win::ScrollGeometry;
using win::ScrollPart;

// The law table's bar: 20 pixels wide, range 0..5.
ScrollGeometry Bar(int length, int pos) {
    return {length, 20, 0, 5, pos};
}

TEST(ScrollMath, ThumbWalksTheTrackInEqualSteps) {
    // Track 200 - 40 = 160, thumb 20: 140 pixels for 5 steps of 28.
    for (int pos = 0; pos <= 5; ++pos) EXPECT_EQ(Bar(200, pos).ThumbStart(), 20 + 28 * pos);
    EXPECT_EQ(Bar(200, 9).ThumbStart(), 20 + 140);  // out of range: clamped
    EXPECT_EQ(Bar(200, -3).ThumbStart(), 20);
}

TEST(ScrollMath, HitTestParts) {
    // The thumb starts at 20 + 28 * 2 = 76 and is 20 pixels long. Each part ends just before the
    // next begins, and 200 is already off the bar.
    const ScrollGeometry g = Bar(200, 2);  // thumb at 76..95
    struct Case {
        int at;
        ScrollPart part;
    } cases[] = {
        {0, ScrollPart::LineUp},     {19, ScrollPart::LineUp},    {20, ScrollPart::PageUp},
        {75, ScrollPart::PageUp},    {76, ScrollPart::Thumb},     {95, ScrollPart::Thumb},
        {96, ScrollPart::PageDown},  {179, ScrollPart::PageDown}, {180, ScrollPart::LineDown},
        {199, ScrollPart::LineDown}, {200, ScrollPart::None},     {-1, ScrollPart::None}};
    for (const auto& c : cases) EXPECT_EQ(g.HitTest(c.at), c.part) << c.at;
}

TEST(ScrollMath, DraggedThumbRoundsToTheNearestPosition) {
    const ScrollGeometry g = Bar(200, 0);
    struct Case {
        int start, pos;
    } cases[] = {{20, 0}, {33, 0}, {34, 1}, {48, 1}, {160, 5}, {400, 5}, {-50, 0}, {90, 3}};
    // The start is measured from the track's beginning in steps of 28, halves rounding up: 33 is
    // 13 in and gives 0, 34 is 14 in and gives 1, 90 is 70 in, or 2.5 steps, and gives 3.
    for (const auto& c : cases) EXPECT_EQ(g.PosFromThumb(c.start), c.pos) << c.start;
}

TEST(ScrollMath, ShortBarsAndEmptyRanges) {
    EXPECT_FALSE((ScrollGeometry{200, 20, 3, 3, 3}).HasThumb());  // empty range
    EXPECT_FALSE(Bar(50, 0).HasThumb());                          // track 10 < thumb
    EXPECT_EQ(Bar(30, 0).Arrow(), 15);                            // arrows share the length
    EXPECT_EQ(Bar(30, 0).HitTest(14), ScrollPart::LineUp);
    EXPECT_EQ(Bar(30, 0).HitTest(15), ScrollPart::LineDown);
    EXPECT_EQ(win::ClampScrollPos(7, 0, 5), 5);
    // With the bounds given in reverse, 7 still comes out as 5.
    EXPECT_EQ(win::ClampScrollPos(7, 5, 0), 5);
}

}  // namespace
