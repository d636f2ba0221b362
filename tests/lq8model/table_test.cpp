// The law table and the acceptance rules of the law dialogs.
#include <cmath>
#include <limits>

#include "tests/lq8model/model_fixture.h"

namespace {

using namespace lq8;

using Lq8Table = ModelTest;

TEST_F(Lq8Table, TenLawsFitTheEleventhIsRefused) {
    for (int i = 0; i < 10; ++i) ASSERT_EQ(ZT.Add(ZAK_NORMAL), 1);
    EXPECT_EQ(ZT.getSize(), 10);
    EXPECT_TRUE(ZT.IsFull());
    EXPECT_EQ(ZT.Add(ZAK_RAVNOM), 0);
    EXPECT_EQ(ZT.getSize(), 10);
    EXPECT_EQ(ZT.getT(9), ZAK_NORMAL);
    // A signal file with ten laws in the table is refused as well.
    EXPECT_EQ(ZT.Add(ZAK_FILE), 0);
    // A signal file replaces the contents of a table that has room, but in a full table the
    // refusal comes before anything is cleared.
    EXPECT_EQ(ZT.getT(0), ZAK_NORMAL);
    // The window that adds the law says that the table is full.
    EXPECT_TRUE(messages.empty());
}

TEST_F(Lq8Table, NewLawKeepsTheParametersLeftInItsSlot) {
    // Law i carries the parameters i, i + 1 and 100 + i, so a value read later tells which law it
    // came from.
    for (int i = 0; i < 10; ++i) AddLaw(ZAK_RAVNOM, float(i), float(i + 1), float(100 + i));
    ZT.CurrentPos = 3;
    // Delete removes the entry under CurrentPos and moves the later ones down by one. The freed
    // last slot loses only its kind, not its parameters.
    ASSERT_EQ(ZT.Delete(), 1);
    EXPECT_EQ(ZT.CurrentPos, 3);
    EXPECT_EQ(ZT.getP1(), 4.0f);  // the entry that followed
    EXPECT_EQ(ZT.getSize(), 9);
    EXPECT_EQ(ZT.getT(9), ZAK_EMPTY);
    EXPECT_EQ(ZT.getP1(9), 9.0f);  // slot 9 keeps the tenth law's values
    // Add sets the kind and moves CurrentPos to the new slot but leaves the parameters alone, so
    // the new law opens with 9, 10 and 109. The getters without an index read the slot under
    // CurrentPos.
    ASSERT_EQ(ZT.Add(ZAK_NORMAL), 1);
    EXPECT_EQ(ZT.CurrentPos, 9);
    EXPECT_EQ(ZT.getT(), ZAK_NORMAL);
    EXPECT_EQ(ZT.getP1(), 9.0f);
    EXPECT_EQ(ZT.getP2(), 10.0f);
    EXPECT_EQ(ZT.getP3(), 109.0f);
}

TEST_F(Lq8Table, LeftoverParametersMoveDownWithFurtherDeletions) {
    for (int i = 0; i < 10; ++i) AddLaw(ZAK_RAVNOM, float(i), float(i + 1));
    ZT.CurrentPos = 0;
    ZT.Delete();
    // The first deletion leaves law 9 in slot 8 and its values also in slot 9. The second moves
    // law 9 to slot 7 and copies the leftover values into slot 8, where the next Add finds them.
    ZT.Delete();
    EXPECT_EQ(ZT.getSize(), 8);
    EXPECT_EQ(ZT.getT(8), ZAK_EMPTY);
    EXPECT_EQ(ZT.getP1(8), 9.0f);
    EXPECT_EQ(ZT.getP1(9), 9.0f);
    ZT.Add(ZAK_NORMAL);
    EXPECT_EQ(ZT.getP1(), 9.0f);
}

TEST_F(Lq8Table, FreshTableOpensNewLawsWithZeros) {
    AddLaw(ZAK_NORMAL, 1, 2, 3);
    ZT.CurrentPos = 0;
    // The zeros moved into slot 0 come from the ClearAll in the fixture's set-up.
    ZT.Delete();
    ASSERT_EQ(ZT.Add(ZAK_VEYBUL), 1);
    ASSERT_EQ(ZT.Add(ZAK_ARCSIN), 1);
    EXPECT_EQ(ZT.getP1(), 0.0f);
    EXPECT_EQ(ZT.getP2(), 0.0f);
    EXPECT_EQ(ZT.getP3(), 0.0f);
    // The shift copied slot 1's zeros over the deleted law.
    EXPECT_EQ(ZT.getP1(0), 0.0f);
}

TEST_F(Lq8Table, SignalFileReplacesTheTable) {
    AddLaw(ZAK_RAVNOM, 0, 1);
    AddLaw(ZAK_NORMAL, 0, 1);
    AddLaw(ZAK_EXPONENT, 1);
    ASSERT_EQ(ZT.Add(ZAK_FILE), 1);
    EXPECT_EQ(ZT.getSize(), 1);
    EXPECT_EQ(ZT.getT(0), ZAK_FILE);
    // After a signal file the cursor stands on the empty slot behind it, whereas adding another
    // kind of law leaves it on the new entry.
    EXPECT_EQ(ZT.CurrentPos, 1);
    EXPECT_EQ(ZT.getT(1), ZAK_EMPTY);
    EXPECT_EQ(ZT.getP1(0), 0.0f);
    // While the file is in the table, no other law can join it.
    EXPECT_EQ(ZT.Add(ZAK_NORMAL), 0);
    EXPECT_TRUE(messages.empty());  // refused silently
    // Delete works on the entry under the cursor, which therefore has to be moved back from the
    // empty slot first.
    ZT.CurrentPos = 0;
    ASSERT_EQ(ZT.Delete(), 1);
    EXPECT_EQ(ZT.Add(ZAK_NORMAL), 1);
}

TEST_F(Lq8Table, DeletingTheLastEntryLeavesTheCursorOnTheEmptySlot) {
    AddLaw(ZAK_RAVNOM, 0, 1);
    AddLaw(ZAK_NORMAL, 0, 1);
    ZT.CurrentPos = 1;
    EXPECT_EQ(ZT.Delete(), 1);
    EXPECT_EQ(ZT.CurrentPos, 1);
    EXPECT_EQ(ZT.getT(), ZAK_EMPTY);
    // On an empty slot Delete returns 0 and the table keeps its size.
    EXPECT_EQ(ZT.Delete(), 0);
    EXPECT_EQ(ZT.getSize(), 1);
}

TEST_F(Lq8Table, ClearAllEmptiesEverySlot) {
    for (int i = 0; i < 10; ++i) AddLaw(ZAK_NORMAL, 5, 6, 7);
    // A value other than 0 makes the reset of FirstPos visible.
    ZT.FirstPos = 4;
    ZT.ClearAll();
    EXPECT_EQ(ZT.getSize(), 0);
    EXPECT_EQ(ZT.CurrentPos, 0);
    EXPECT_EQ(ZT.FirstPos, 0);
    // Unlike Delete, ClearAll also zeroes the parameters, so no later law can inherit old values.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ZT.getT(i), 0);
        EXPECT_EQ(ZT.getP1(i), 0.0f);
        EXPECT_EQ(ZT.getP2(i), 0.0f);
        EXPECT_EQ(ZT.getP3(i), 0.0f);
    }
}

struct RuleCase {
    int16_t kind;
    float p1, p2, p3;
    int accepted;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The cases sit on both sides of each limit. ZAK_RAVNOM needs p1 strictly below p2, and -3e38 to
// 3e38 is accepted although the width overflows a float. ZAK_NORMAL refuses only a zero p2, not a
// negative one. ZAK_PUASSON changes over between 103.97 and 103.98 but accepts -5. ZAK_SYNCHRO
// takes p2 from 0 to 1 with both ends, and p3 = 32766 but not 32767. Infinite or NaN values fail
// in the parameters that a law uses.
TEST_F(Lq8Table, AcceptanceRulesOfTheLawDialogs) {
    const RuleCase cases[] = {
        {ZAK_RAVNOM, 1, 2, 0, 1},
        {ZAK_RAVNOM, 1, 1, 0, 0},
        {ZAK_RAVNOM, 2, 1, 0, 0},
        {ZAK_RAVNOM, -kInf, 1, 0, 0},
        {ZAK_RAVNOM, 0, kInf, 0, 0},
        {ZAK_RAVNOM, -3e38f, 3e38f, 0, 1},
        {ZAK_NORMAL, 0, 0, 0, 0},
        {ZAK_NORMAL, 0, -1, 0, 1},
        {ZAK_NORMAL, kInf, 1, 0, 0},
        {ZAK_NORMAL, 0, kNaN, 0, 0},
        {ZAK_EXPONENT, 0, 0, 0, 0},
        {ZAK_EXPONENT, -2, 0, 0, 1},
        {ZAK_EXPONENT, 1, kInf, kInf, 1},  // only the parameters the law has count
        {ZAK_EXPONENT, kInf, 0, 0, 0},
        {ZAK_ARCSIN, 1, 1, 0, 1},
        {ZAK_ARCSIN, 0, 1, 0, 0},
        {ZAK_ARCSIN, 1, 0, 0, 0},
        {ZAK_ARCSIN, 1, 1, kInf, 0},
        {ZAK_PUASSON, 3, 0, 0, 1},
        {ZAK_PUASSON, 0, 0, 0, 0},
        {ZAK_PUASSON, -5, 0, 0, 1},
        {ZAK_PUASSON, 100, 0, 0, 1},
        {ZAK_PUASSON, 103.97f, 0, 0, 1},
        {ZAK_PUASSON, 103.98f, 0, 0, 0},
        {ZAK_PUASSON, 104, 0, 0, 0},
        {ZAK_PUASSON, -kInf, 0, 0, 0},
        {ZAK_VEYBUL, 1, 1, 0, 1},
        {ZAK_VEYBUL, 0, 1, 0, 0},
        {ZAK_VEYBUL, 1, 0, 0, 0},
        {ZAK_VEYBUL, -1, 1, 0, 0},
        {ZAK_VEYBUL, 1, -1, 0, 0},
        {ZAK_VEYBUL, kInf, 1, 0, 0},
        {ZAK_SYNCHRO, 1, 1, 0.5f, 1},
        {ZAK_SYNCHRO, 1, 1.01f, 5, 0},
        {ZAK_SYNCHRO, 1, -0.1f, 5, 0},
        {ZAK_SYNCHRO, 1, 0.5f, 0, 0},
        {ZAK_SYNCHRO, -1, 0.5f, 5, 0},
        {ZAK_SYNCHRO, 0, 0, 5, 1},
        {ZAK_SYNCHRO, 1, 0.5f, 32766, 1},
        {ZAK_SYNCHRO, 1, 0.5f, 32767, 0},
        {ZAK_SYNCHRO, 1, 0.5f, kInf, 0},
        {ZAK_SYNCHRO, kInf, 0.5f, 5, 0},
        // Symbols of Npixel / p3 samples must fit 16 bits: 1024 / 0.03125 = 32768.
        {ZAK_SYNCHRO, 1, 0.5f, 0.03125f, 0},
        {ZAK_SYNCHRO, 1, 0.5f, 0.0313f, 1},
        {ZAK_FOTO, 0, 0, 0, 1},
        {ZAK_FOTO, -1, 0, 0, 0},
        {ZAK_FOTO, 1, -1, 0, 0},
        {ZAK_FOTO, 1, kInf, 0, 0},
        {ZAK_FILE, 0, 0, 0, 0},
        {ZAK_EMPTY, 1, 2, 3, 0},
    };
    // The result is compared as a number, so acceptance must be exactly 1.
    for (const RuleCase& c : cases)
        EXPECT_EQ(CheckLawParams(c.kind, c.p1, c.p2, c.p3), c.accepted)
            << c.kind << " " << c.p1 << " " << c.p2 << " " << c.p3;
}

// The limit depends on the current Npixel: p3 = 0.125 gives 4096 / 0.125 = 32768 samples, one more
// than 16 signed bits hold, whereas 0.126 gives about 32508. At 1024 points the same 0.125 would
// give only 8192.
TEST_F(Lq8Table, TelegraphSymbolLengthRuleFollowsThePointCount) {
    Resize(4096);
    EXPECT_EQ(CheckLawParams(ZAK_SYNCHRO, 1, 0.5f, 0.125f), 0);  // 32768 samples
    EXPECT_EQ(CheckLawParams(ZAK_SYNCHRO, 1, 0.5f, 0.126f), 1);
}

}  // namespace
