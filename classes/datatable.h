// The data of a plot as a table for a spreadsheet: named columns of floats
// and comment rows, written as tab-separated text (the clipboard) or as
// comma-separated values (a .csv file).
//
//   classes::DataTable t{.header = {"t", "x(t)"}, .columns = {{0, 1}, {0.5f, 2}}};
//   t.comments.push_back("Выборочное ср. знач. = 1.25");
//   std::string csv = classes::TableText(t, ',');
//   // "# Выборочное ср. знач. = 1.25\nt,x(t)\n0,0.5\n1,2\n"
//
// A number is the shortest text that reads back as the same float ("0.1",
// "1e-07", "-3.4028235e+38"), with '.' as its decimal point whatever the
// locale; a comment row begins with "# ".
#pragma once

#include <string>
#include <vector>

namespace classes {

struct DataTable {
    std::vector<std::string> comments;
    std::vector<std::string> header;
    // One per header name; a column shorter than the others leaves its
    // fields of the last rows empty.
    std::vector<std::vector<float>> columns;
};

// The shortest text of v that strtof reads back as v.
std::string FloatText(float v);

// The table as text: comment rows, the header row, then one row per sample,
// fields joined by `separator`. A field holding the separator, a quote or a
// line break is quoted as CSV quotes it.
std::string TableText(const DataTable& table, char separator);

}  // namespace classes
