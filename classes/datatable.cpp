#include "classes/datatable.h"

#include <algorithm>
#include <charconv>

namespace classes {

namespace {

void AppendField(std::string& out, const std::string& field, char separator) {
    if (field.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string FloatText(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string TableText(const DataTable& table, char separator) {
    std::string out;
    for (const std::string& c : table.comments) {
        AppendField(out, "# " + c, separator);
        out += '\n';
    }
    for (size_t i = 0; i < table.header.size(); ++i) {
        if (i) out += separator;
        AppendField(out, table.header[i], separator);
    }
    out += '\n';
    size_t rows = 0;
    for (const auto& c : table.columns) rows = std::max(rows, c.size());
    for (size_t r = 0; r < rows; ++r) {
        for (size_t i = 0; i < table.columns.size(); ++i) {
            if (i) out += separator;
            if (r < table.columns[i].size()) out += FloatText(table.columns[i][r]);
        }
        out += '\n';
    }
    return out;
}

}  // namespace classes
