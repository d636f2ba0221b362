// Headless runs of the lq8 program driven by input scripts, and the means to
// read its screenshots: where the main window's client area lies.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "tests/support/temp_dir.h"

namespace lq8test {

struct Run {
    int status = -1;  // exit status of the program
    std::string err;  // what it wrote to stderr
    // Its working folder, where the screenshots are; kept when the test
    // failed (to look at them) or LQ_KEEP_SCREENS is set.
    lqtest::TempDir dir;
};

// Runs lq8 headless in a fresh folder named after `name` with the script
// lines as its input (files named in the script are relative to that folder).
// `prepare` may put files into the folder first.
Run RunLq8(const std::string& name, const std::vector<std::string>& lines,
           const std::function<void(const std::string& dir)>& prepare = {});

// Reads a screenshot of a run; an empty bitmap when it is missing.
gfx::Bitmap Shot(const Run& run, const std::string& file);

// The main window's client area on the screen, found from the picture strip
// and the border of the table area below it.
struct Layout {
    int left = 0, top = 0, width = 0, height = 0;
    // Client height of the table area (slot 1) and the height of a row.
    int TableHeight() const { return height - 100; }
    int RowHeight() const { return (TableHeight() - 20) / 5; }
    // Screen points inside the cells of row k (0 ... 4).
    gfx::Point NumberCell(int k) const;
    gfx::Point NameCell(int k) const;
    gfx::Point GraphCell(int k) const;
    gfx::Rect RowRect(int k, int firstX, int width) const;  // a cell's rectangle on the screen
    gfx::Rect NameRect(int k) const { return RowRect(k, 30, width - 300); }
    gfx::Rect GraphRect(int k) const { return RowRect(k, width - 270, 250); }
    gfx::Rect NumberRect(int k) const { return RowRect(k, 0, 30); }
};
std::optional<Layout> FindLayout(const gfx::Bitmap& shot);

}  // namespace lq8test
