/*
 * Builds tables from the program's global sample, histogram and spectrum data and writes them as
 * comma-separated text. The table functions copy the values, so ExportTable works from its
 * argument and not from those globals; WaitResultKey joins the two steps for F2.
 */
#include "lq_8/export.h"

#include <string>
#include <vector>

#include "classes/binfile.h"
#include "lq_8/get_ch.h"
#include "lq_8/putscr2.h"
#include "lq_8/putscr4.h"
#include "lq_8/vars.h"
#include "platform/bgi/notice.h"
#include "platform/host/picture.h"
#include "platform/host/settings.h"

namespace lq_8 {

namespace {

// Keeps a count within its array; a negative one must become 0 before the cast to size_t, which
// would make it huge.
int Clamped(int n, int most) {
    return n < 0 ? 0 : (n > most ? most : n);
}

}  // namespace

classes::DataTable ResultTable(bool histogram) {
    classes::DataTable t;
    t.comments.push_back(StatisticsLine());
    t.header = {"t", "x(t)"};
    const int n = Clamped(Npixel, kMaxPoints);
    // From X0 = 0 to X1 = 1 with n = 4 the times are 0, 0.25, 0.5 and 0.75; X1 itself is not
    // reached.
    std::vector<float> times(static_cast<size_t>(n)), x(Y, Y + n);
    // The time of each sample as the plot places it.
    for (int i = 0; i < n; ++i)
        times[size_t(i)] = static_cast<float>(X0 + i * (double(X1) - X0) / n);
    t.columns = {times, x};
    if (histogram) {
        const int intervals = Clamped(NN, kMaxIntervals);
        // Y0 = -1, Y1 = 1 and NN = 4 give the left edges -1, -0.5, 0 and 0.5.
        std::vector<float> left(static_cast<size_t>(intervals)), g(G, G + intervals);
        // The left edge of each interval, as the bars are drawn.
        for (int b = 0; b < intervals; ++b)
            left[size_t(b)] = static_cast<float>(b * (double(Y1) - double(Y0)) / NN + Y0);
        t.header.insert(t.header.end(), {"x", "histogram density"});
        t.columns.push_back(left);
        t.columns.push_back(g);
    }
    return t;
}

classes::DataTable SpectrumTable() {
    classes::DataTable t;
    t.header = {"f", "amplitude"};
    t.columns.resize(2);
    const double T = double(X1) - double(X0);
    const int n = Clamped(Npixel, kMaxPoints) / 2;
    for (int k = 0; k < n; ++k) {
        // Over T = 2 the bins lie at 0, 0.5, 1 and so on; with Fv = 1 the bin at 1 is kept and the
        // loop ends at 1.5.
        const float f = static_cast<float>(k / T);
        if (f > Fv) break;
        t.columns[0].push_back(f);
        t.columns[1].push_back(Amplitude(k));
    }
    return t;
}

void ExportTable(const classes::DataTable& table) {
    const std::string text = classes::TableText(table, ',');
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    std::string path, error;
    const bool written = host::WriteNewFile(
        ".", host::StampedBaseName("lq_8", "", host::ClockSeconds()), ".csv",
        [&](const std::string& tmp, std::string* err) {
            if (classes::WriteFileSafely(tmp.c_str(), bytes)) return true;
            *err = tmp + ": cannot be written";
            return false;
        },
        &path, &error);
    bgi::ShowNotice(written ? "Данные записаны в файл " + path : "Невозможно записать файл.");
}

void WaitResultKey(bool histogram) {
    if (Get_Ch() == KEY_F2) ExportTable(ResultTable(histogram));
}

}  // namespace lq_8
