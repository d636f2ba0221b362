// The nonlinear element: characteristics, tabulation, transformation, import.
#include "classes/ne.h"

#include <cmath>
#include <limits>

#include "analysis_fixture.h"
#include "lq8/nelem.h"

namespace {

using classes::NONLINEAR;
using lq8test::AnalysisTest;

// The later cases compute with these start values, so a changed default shows up here first.
TEST(Lq8Nonlinear, StartValues) {
    NONLINEAR ne(128);
    EXPECT_EQ(ne.N, 128);
    EXPECT_EQ(ne.Cur_NE, 0);
    EXPECT_EQ(ne.Gr_Cur_NE, 0);
    EXPECT_EQ(ne.E, 0.0f);
    EXPECT_EQ(ne.INT_UO, -2.5f);
    EXPECT_EQ(ne.INT_UN, 0.4f);
    EXPECT_EQ(ne.INT_P, 1.0f);
    EXPECT_EQ(ne.INT_A, 2.0f);
    EXPECT_EQ(ne.EXP_IN, 1.0f);
    EXPECT_EQ(ne.EXP_IK, 0.1f);
    EXPECT_EQ(ne.EXP_UT, 1.0f);
    EXPECT_EQ(ne.TH_SM, 4.6f);
    EXPECT_EQ(ne.TH_IN, 8.4f);
    EXPECT_EQ(ne.TH_EM, -1.2f);
    // Only the coefficients of u and u² are 1, so the starting polynomial is u + u².
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ne.POL_A[k], k == 1 || k == 2 ? 1.0f : 0.0f);
    for (int i = 0; i < 128; ++i) EXPECT_EQ(ne.U[i] + ne.I[i], 0.0f);
    // The dialog for I-V files offers "*.ne", then every file.
    const char filter[] = "Файлы ВАХ\0*.ne\0Все файлы\0*.*\0";
    // sizeof counts the literal's implicit closing NUL as well, so the comparison covers the
    // double NUL that ends a filter list.
    EXPECT_EQ(std::memcmp(ne.OF_NE->szFilter, filter, sizeof filter), 0);
}

// Expected values follow from the start values. Interval: 2 * (u + 2.5), zero up to -2.5 and held
// from 0.4 on at 2 * 2.9 = 5.8. Exponential: 0.1 * (e^u - 1), limited to 1. Tanh: 4.2 * (1 +
// tanh(4.6 * (u + 1.2) / 4.2)), so u = -1.2 gives half of 8.4. Polynomial: u + u², so 2 gives 6. A
// kind that is not known gives -1.
TEST(Lq8Nonlinear, CharacteristicsWithTheirStartValues) {
    struct Case {
        int16_t kind;
        float u, i;
        double tol;
    };
    const Case cases[] = {
        {classes::kNeInterval, -3.0f, 0.0f, 0},
        {classes::kNeInterval, -2.5f, 0.0f, 0},
        {classes::kNeInterval, 0.0f, 5.0f, 1e-6},
        {classes::kNeInterval, 0.4f, 5.8f, 1e-6},
        {classes::kNeInterval, 1.0f, 5.8f, 1e-6},
        {classes::kNeExp, 0.0f, 0.0f, 0},
        {classes::kNeExp, 1.0f, 0.171828f, 1e-6},
        {classes::kNeExp, 2.0f, 0.638906f, 1e-6},
        {classes::kNeExp, 2.39f, 0.991348f, 1e-5},
        {classes::kNeExp, 2.40f, 1.0f, 0},  // limited above ln 11
        {classes::kNeExp, 3.0f, 1.0f, 0},
        {classes::kNeExp, -10.0f, -0.0999955f, 1e-7},
        {classes::kNeTanh, -1.2f, 4.2f, 1e-6},
        {classes::kNeTanh, 0.0f, 7.8345f, 2e-4},
        {classes::kNeTanh, -3.0f, 0.1598f, 1e-4},
        {classes::kNePolynom, 2.0f, 6.0f, 0},
        {classes::kNePolynom, -1.0f, 0.0f, 0},
        {classes::kNePolynom, 0.5f, 0.75f, 0},
        {0, 0.0f, -1.0f, 0},  // nothing chosen
        {0, 5.0f, -1.0f, 0},
        {338, 1.0f, -1.0f, 0},
    };
    NONLINEAR ne(128);
    for (const Case& c : cases) {
        ne.Cur_NE = c.kind;
        EXPECT_NEAR(ne.VAC(c.u), c.i, c.tol) << c.kind << " u=" << c.u;
    }
    // The exponential reaches its limit at ln 11.
    ne.Cur_NE = classes::kNeExp;
    // The limit is reached where 0.1 * (e^u - 1) = 1, that is e^u = 11. A step of 0.001 to either
    // side tells the curve from its limit.
    EXPECT_LT(ne.VAC(float(std::log(11.0)) - 1e-3f), 1.0f);
    EXPECT_EQ(ne.VAC(float(std::log(11.0)) + 1e-3f), 1.0f);
}

// The order of rounding is part of the result: the power is built up in float, each product is
// taken in double, and the sum is rounded to float after every term.
TEST(Lq8Nonlinear, PolynomialSumsInSinglePrecision) {
    NONLINEAR ne(128);
    ne.Cur_NE = classes::kNePolynom;
    for (int k = 0; k < 10; ++k) ne.POL_A[k] = 0.1f * (k + 1);
    const float u = 1.3f;
    float sum = 0.0f, power = 1.0f;
    for (int k = 0; k < 10; ++k) {
        // Horner's scheme or a sum kept in double could differ in the last bit, and the comparison
        // below is exact.
        sum = static_cast<float>(sum + double(ne.POL_A[k]) * power);
        power = power * u;
    }
    EXPECT_EQ(ne.VAC(u), sum);
}

// The argument, not the result, is clamped to [Appr_UMin, Appr_UMax]. With 2u on [0, 1], u = 5 is
// evaluated at 1 and gives 2, while u = -1 is evaluated at 0 and gives 0.
TEST(Lq8Nonlinear, ImportedFormsAreClampedToTheirRange) {
    NONLINEAR ne(128);
    ne.Cur_NE = classes::kNeImport;
    ne.Appr_Type = classes::kApprPolynom;
    ne.Appr_Ap = 1;
    ne.Appr_A[0] = 0.0f;
    ne.Appr_A[1] = 2.0f;
    ne.Appr_A[2] = 100.0f;  // beyond the degree: unused
    ne.Appr_UMin = 0.0f;
    ne.Appr_UMax = 1.0f;
    EXPECT_EQ(ne.VAC(5.0f), 2.0f);
    EXPECT_EQ(ne.VAC(-1.0f), 0.0f);
    EXPECT_EQ(ne.VAC(0.25f), 0.5f);
    // The power law is a * (u - U0)^p. The range set above still holds, so u = 3 becomes 1 and the
    // value is 3 * (1 + 1)^0.5.
    ne.Appr_Type = classes::kApprPower;
    ne.Appr_a = 3.0f;
    ne.Appr_U0 = -1.0f;
    ne.Appr_p = 0.5f;
    EXPECT_FLOAT_EQ(ne.VAC(3.0f), float(3 * std::sqrt(2.0)));
    // A form that VAC has no formula for gives -1, the same answer as with no characteristic
    // chosen.
    ne.Appr_Type = 105;
    EXPECT_EQ(ne.VAC(0.5f), -1.0f);
}

// The step is the range divided by n - 1, not n, so both ends are table points and must be met
// exactly, even for ranges that have no exact float form.
TEST(Lq8Nonlinear, TabulationRunsFromEndToEnd) {
    struct Case {
        int n;
        float umin, umax;
    };
    for (const Case& c :
         {Case{128, -5.0f, 5.0f}, Case{1024, -0.3f, 7.1f}, Case{4096, 1e-3f, 2e-3f}}) {
        NONLINEAR ne(c.n);
        ne.Cur_NE = classes::kNeTanh;
        ne.Tabulate(c.n, c.umin, c.umax);
        EXPECT_EQ(ne.U[0], c.umin);
        EXPECT_EQ(ne.U[c.n - 1], c.umax);
        for (int i = 0; i < c.n; ++i) {
            // The point is computed in double from the index and rounded once. Adding up a float
            // step would drift away from this value.
            ASSERT_EQ(ne.U[i], float(i * (double(c.umax) - c.umin) / (c.n - 1) + c.umin));
            // The current is taken at the rounded voltage in U, so the table agrees exactly with a
            // later call of VAC.
            ASSERT_EQ(ne.I[i], ne.VAC(ne.U[i]));
        }
    }
    NONLINEAR ne(128);
    ne.Tabulate(128, -5.0f, 5.0f);
    EXPECT_NEAR(ne.U[1] - ne.U[0], 10.0 / 127, 1e-6);
    EXPECT_EQ(ne.I[5], -1.0f);  // nothing chosen yet
}

// A new size drops the old table, and both arrays start from zero until the next Tabulate.
TEST(Lq8Nonlinear, ChangeSizeGivesAFreshTable) {
    NONLINEAR ne(128);
    ne.Cur_NE = classes::kNePolynom;
    ne.Tabulate(128, -5.0f, 5.0f);
    ne.ChangeSize(2048);
    EXPECT_EQ(ne.N, 2048);
    for (int i = 0; i < 2048; ++i) ASSERT_EQ(ne.U[i] + ne.I[i], 0.0f);
    ne.Tabulate(2048, -1.0f, 1.0f);
    EXPECT_EQ(ne.U[2047], 1.0f);
    // A longer table than the element holds is cut to its N points.
    ne.ChangeSize(128);
    ne.Tabulate(1024, -1.0f, 1.0f);
    // The step still comes from the requested 1024 points, so the 128 stored points are only the
    // start of that grid: the last one is 127 * 2 / 1023 - 1, about -0.75, not the upper end.
    EXPECT_EQ(ne.U[127], float(127 * 2.0 / 1023 - 1.0));
}

class Lq8NeState : public AnalysisTest {};

// ConvertNE replaces each sample of Y with VAC(Y + E). With E = 0 the polynomial u + u² turns 1,
// -1, 2 into 2, 0, 6.
TEST_F(Lq8NeState, TransformAddsTheBias) {
    lq8::NE->Cur_NE = classes::kNePolynom;
    lq8::Y[0] = 1.0f;
    lq8::Y[1] = -1.0f;
    lq8::Y[2] = 2.0f;
    lq8::Y[3] = 0.0f;
    EXPECT_EQ(lq8::ConvertNE(), 0);
    EXPECT_EQ(lq8::Y[0], 2.0f);
    EXPECT_EQ(lq8::Y[1], 0.0f);
    EXPECT_EQ(lq8::Y[2], 6.0f);
    EXPECT_EQ(lq8::Y[3], 0.0f);
    EXPECT_EQ(lq8::Y[1023], 0.0f);
    EXPECT_EQ(lq8::IsSignalConverted, 1);
    lq8::NE->E = 1.0f;
    // The transformation works in place, so the sample is set again before the second run. With E
    // = 1 it is evaluated at 1 and gives 2.
    lq8::Y[3] = 0.0f;
    lq8::ConvertNE();
    EXPECT_EQ(lq8::Y[3], 2.0f);
}

// TabulateNE takes the range -5 to 5 and the global point count. At u = 5 the exponential is far
// beyond ln 11, so the last current is the limit 1.
TEST_F(Lq8NeState, TabulatesOnTheElementRange) {
    lq8::NE->Cur_NE = classes::kNeExp;
    lq8::TabulateNE();
    EXPECT_EQ(lq8::NE->U[0], -5.0f);
    EXPECT_EQ(lq8::NE->U[1023], 5.0f);
    EXPECT_EQ(lq8::NE->I[1023], 1.0f);
}

// An I-V file: signature, the byte after it, form, range and body.
std::vector<uint8_t> IvFile(int16_t type, float umin, float umax, const std::vector<float>& body,
                            int degree = -1) {
    const char* sig = "ZUR-PRACTICE. NONLINEAR ELEMENT.";
    std::vector<uint8_t> b(sig, sig + 32);
    // This byte makes the fixed head 32 + 1 + 2 + 4 + 4 = 43 bytes long, the figure behind the
    // sizes and cuts used in the tests below.
    b.push_back(0x5A);  // read but not compared
    classes::PutInt16(b, type);
    classes::PutFloat(b, umin);
    classes::PutFloat(b, umax);
    // The degree is stored only for forms 101 and 102. A degree of -1 is written as it stands,
    // while -2 leaves the field out, which is how a polynomial file without a degree is built.
    if (degree >= -1 && (type == 101 || type == 102)) classes::PutInt16(b, int16_t(degree));
    for (float v : body) classes::PutFloat(b, v);
    return b;
}

// Works on its own copy, so the file passed in keeps its length.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Imported and Of take a snapshot of the Appr_ fields, so one comparison shows whether a refused
// file touched them.
class Lq8Import : public AnalysisTest {
  public:
    // What an import may change.
    struct Imported {
        std::vector<float> a;
        int16_t ap, type;
        float i0, ut, pa, u0, p, umin, umax;
        // The floats are compared by value, so a NaN in any field would make a snapshot unequal to
        // itself; the starting import must therefore be finite.
        bool operator==(const Imported&) const = default;
    };
    static Imported Of(const NONLINEAR& ne) {
        // The values are matched to the members by position, so the order here must follow the
        // declarations in Imported.
        return {std::vector<float>(ne.Appr_A, ne.Appr_A + 10),
                ne.Appr_Ap,
                ne.Appr_Type,
                ne.Appr_I0,
                ne.Appr_Ut,
                ne.Appr_a,
                ne.Appr_U0,
                ne.Appr_p,
                ne.Appr_UMin,
                ne.Appr_UMax};
    }
};

TEST_F(Lq8Import, ReadsEachForm) {
    NONLINEAR& ne = *lq8::NE;
    ne.Cur_NE = classes::kNeImport;

    std::vector<uint8_t> exp = IvFile(103, 0.0f, 1.0f, {0.001f, 0.025f});
    // 43 bytes of head and two floats make 51.
    ASSERT_EQ(exp.size(), 51u);
    WriteBytes(Path("exp.ne"), exp);
    EXPECT_EQ(ne.SupportLQ1File(Path("exp.ne").c_str()), classes::kNeRead);
    EXPECT_EQ(ne.Appr_Type, 103);
    EXPECT_EQ(ne.Appr_I0, 0.001f);
    EXPECT_EQ(ne.Appr_Ut, 0.025f);
    // u = 2 is clamped to 1, and 1 / 0.025 = 40 is the exponent. The value is about 2.4e14, so the
    // tolerance is relative.
    EXPECT_NEAR(ne.VAC(2.0f), 0.001 * std::exp(40.0), 0.001 * std::exp(40.0) * 2e-6);

    std::vector<uint8_t> pol = IvFile(101, -5.0f, 5.0f, {1.0f, 0.0f, 3.0f}, 2);
    // 43 bytes of head, 2 for the degree and three coefficients make 57.
    ASSERT_EQ(pol.size(), 57u);
    pol.insert(pol.end(), {1, 2, 3, 4, 5});  // bytes after the body are ignored
    WriteBytes(Path("pol.ne"), pol);
    EXPECT_EQ(ne.SupportLQ1File(Path("pol.ne").c_str()), classes::kNeRead);
    // Form 101 is read like 102 and stored as 102, so VAC meets a single polynomial form.
    EXPECT_EQ(ne.Appr_Type, 102);
    EXPECT_EQ(ne.Appr_Ap, 2);
    EXPECT_EQ(ne.VAC(2.0f), 13.0f);
    // At the clamped u = 5 the polynomial 1 + 3u² gives 76.
    EXPECT_EQ(ne.VAC(9.0f), 76.0f);  // clamped to 5

    // The body holds a, U0 and p in this order: 2 * (4 - 1)² = 18.
    WriteBytes(Path("pow.ne"), IvFile(104, 0.0f, 10.0f, {2.0f, 1.0f, 2.0f}));
    EXPECT_EQ(ne.SupportLQ1File(Path("pow.ne").c_str()), classes::kNeRead);
    EXPECT_EQ(ne.VAC(4.0f), 18.0f);
    EXPECT_EQ(ne.Appr_UMax, 10.0f);

    // An unknown nonzero form is accepted without a body, but VAC then answers -1 for every
    // argument tried. Form 0, in contrast, is refused in the next test.
    WriteBytes(Path("other.ne"), IvFile(105, 0.0f, 1.0f, {}));
    EXPECT_EQ(ne.SupportLQ1File(Path("other.ne").c_str()), classes::kNeRead);
    EXPECT_EQ(ne.Appr_Type, 105);
    for (float u : {-1.0f, 0.5f, 3.0f}) EXPECT_EQ(ne.VAC(u), -1.0f);
}

// SupportLQ1File has to check the whole file before it stores a field. Each bad file follows a
// good import, and a partial store would show in the snapshot or in VAC.
TEST_F(Lq8Import, RefusedFilesLeaveTheElementAsItWas) {
    NONLINEAR& ne = *lq8::NE;
    ne.Cur_NE = classes::kNeImport;
    // This import is 0.5 + u on [-1, 1], so VAC(0.5) = 1 shows that it is still in force.
    WriteBytes(Path("good.ne"), IvFile(102, -1.0f, 1.0f, {0.5f, 1.0f}, 1));
    ASSERT_EQ(ne.SupportLQ1File(Path("good.ne").c_str()), classes::kNeRead);
    const Imported before = Of(ne);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<uint8_t> wrong_sig = IvFile(103, 0.0f, 1.0f, {1.0f, 1.0f});
    wrong_sig[5] = 'p';
    // All eleven coefficients are present, so the file can only be refused for its degree: Appr_A
    // has room for ten, which makes 9 the highest degree.
    std::vector<uint8_t> ten = IvFile(102, 0.0f, 1.0f, std::vector<float>(11, 1.0f), 10);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The cuts are counted from the 43-byte head: 33 leaves signature and extra byte, 42 lacks one
    // byte of the range, 50 lacks the last byte of the 51-byte exponential. The other entries have
    // missing fields, a form or degree outside the range, or values that are not finite.
    std::vector<Case> cases = {
        {"signature differs in one letter", wrong_sig},
        {"type 0", IvFile(0, 0.0f, 1.0f, {1.0f, 1.0f})},
        {"empty", {}},
        {"signature only", Cut(IvFile(103, 0.0f, 1.0f, {}), 33)},
        {"no range", Cut(IvFile(103, 0.0f, 1.0f, {}), 42)},
        {"exponential short by a byte", Cut(IvFile(103, 0.0f, 1.0f, {0.1f, 0.2f}), 50)},
        {"power law short", IvFile(104, 0.0f, 1.0f, {1.0f, 1.0f})},
        {"polynomial without degree", IvFile(102, 0.0f, 1.0f, {}, -2)},
        {"polynomial short", IvFile(102, 0.0f, 1.0f, {1.0f, 2.0f}, 2)},
        {"degree 10", ten},
        {"degree -1", IvFile(102, 0.0f, 1.0f, {1.0f}, -1)},
        {"NaN coefficient", IvFile(102, 0.0f, 1.0f, {1.0f, nan}, 1)},
        {"infinite range", IvFile(103, -inf, 1.0f, {1.0f, 1.0f})},
        {"NaN exponent", IvFile(104, 0.0f, 1.0f, {1.0f, 1.0f, nan})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("bad.ne"), c.bytes);
        EXPECT_EQ(ne.SupportLQ1File(Path("bad.ne").c_str()), classes::kNeNotIV);
        EXPECT_TRUE(Of(ne) == before);
        EXPECT_EQ(ne.VAC(0.5f), 1.0f);  // the earlier import still works
    }
    EXPECT_EQ(ne.SupportLQ1File(Path("missing.ne").c_str()), classes::kNeNotIV);
    // A directory in place of a file must be refused like a missing file.
    EXPECT_EQ(ne.SupportLQ1File(dir.c_str()), classes::kNeNotIV);
    EXPECT_TRUE(Of(ne) == before);
}

// Cancelling and reading give different results, and a cancelled dialog leaves the form at 0.
TEST_F(Lq8Import, DialogChoosesTheFile) {
    NONLINEAR& ne = *lq8::NE;
    WriteBytes(Path("exp.ne"), IvFile(103, 0.0f, 1.0f, {0.5f, 2.0f}));
    AnswerDialogs("");
    EXPECT_EQ(ne.SupportLQ1(), classes::kNeCancelled);
    EXPECT_EQ(ne.Appr_Type, 0);
    AnswerDialogs(Path("exp.ne"));
    EXPECT_EQ(ne.SupportLQ1(), classes::kNeRead);
    EXPECT_EQ(ne.Appr_I0, 0.5f);
    // The cancelled dialog counts too.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ne.OF_NE->ofn.Flags, 0x1804u);
    // Importing does not make the characteristic the one in force.
    EXPECT_EQ(ne.Cur_NE, 0);
    // SupportLQ1 reports through its result alone, and telling the user is left to the caller.
    EXPECT_TRUE(messages.empty());
}

}  // namespace
