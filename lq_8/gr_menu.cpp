/*
 * Shows a modal pop-up menu on a graphics screen and lets the user pick one item from a paged
 * grid. graphmenu checks its arguments, works out the layout, saves the screen under the menu and
 * the caller's settings, draws the panel and hands over to RunKeys, which turns pages and moves
 * the lit cell until Enter or Esc. Layout, page bounds and lit cell live in file-level variables
 * that must be set before the drawing helpers read them. The helpers' coordinates are relative to
 * the menu's viewport, not to the screen.
 */
#include "lq_8/gr_menu.h"

#include <new>

#include "platform/bgi/graphics.h"
#include "platform/bgi/keyboard.h"
#include "platform/util/convert.h"

namespace lq_8 {

namespace {

// The working state of the menu: one menu at a time.
const char* const* item_list;
const char* const* item_ptr;
int rows, cols;
int item_count;
int maxlen;
const int char_xsize = 8, char_ysize = 8;
int col_step, row_step;
int box_xsize, box_ysize;
int x0_box, y0_box;
int x_box, y_box;
int page_xsize, page_ysize;
int page_beg_item, page_end_item;
int light_box_col, light_box_row;
int light_item;
int panel_color, frame_color, title_color, item_color, light_item_color, light_box_color;

// Character 24 (an upward arrow in the display font) and 25 (a downward one).
const char PgUp_prompt[] = "\x18PgUp";
const char PgDn_prompt[] = "\x19PgDn";

// With nothrow a failed allocation comes back as null, which graphmenu turns into kMenuNoMemory;
// an exception would leave the caller's text settings changed.
void* DefaultAlloc(unsigned size) {
    return ::operator new(size, std::nothrow);
}
MenuAlloc menu_alloc = DefaultAlloc;

// Characters (not bytes) of a UTF-8 text.
int Chars(const char* s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Да" with its 4 bytes
    // counts as 2. The layout gives each character one 8-pixel cell.
    for (; *s; ++s)
        if ((static_cast<unsigned char>(*s) & 0xC0) != 0x80) ++n;
    return n;
}

bool PickColors(int mode) {
    struct Scheme {
        int panel, frame, title, item, light_item, light_box;
    };
    Scheme s;
    switch (mode) {
        case 14:
        case 16:
        case 18:
            s = {3, 1, 14, 0, 10, 4};
            break;
        case 4:
            s = {1, 0, 0, 3, 2, 0};
            break;
        case 6:
        case 15:
        case 17:
        case 48:
        case 64:
            s = {1, 0, 0, 0, 1, 0};
            break;
        default:
            return false;
    }
    panel_color = s.panel;
    frame_color = s.frame;
    title_color = s.title;
    item_color = s.item;
    light_item_color = s.light_item;
    light_box_color = s.light_box;
    return true;
}

void drawitembox(int drawbox_col, int drawbox_row, int text_color, int box_color) {
    using namespace bgi;
    x_box = x0_box + drawbox_col * col_step;
    y_box = y0_box + drawbox_row * row_step;
    setfillstyle(SOLID_FILL, box_color);
    bar(x_box, y_box, x_box + box_xsize + 2, y_box + box_ysize + 2);
    // Items run down the columns: with 3 rows, column 1, row 2 of a page starting at 0 is item 5.
    // A cell past the end of the list gets its fill but no text.
    const int item = page_beg_item + drawbox_col * rows + drawbox_row;
    if (item < item_count) {
        setcolor(text_color);
        outtextxy(x_box + 2, y_box + 2, item_list[item]);
    }
}

void movelightbox(int box_newcol, int box_newrow) {
    // The old cell has to be repainted while light_box_col and light_box_row still name it;
    // otherwise its highlight would stay on the screen.
    drawitembox(light_box_col, light_box_row, item_color, panel_color);
    light_box_col = box_newcol;
    light_box_row = box_newrow;
    drawitembox(light_box_col, light_box_row, light_item_color, light_box_color);
    light_item = page_beg_item + light_box_col * rows + light_box_row;
}

// The prompt box of one paging direction on the bottom edge.
void DrawPrompt(int left, int right, bool possible, const char* prompt) {
    using namespace bgi;
    setfillstyle(SOLID_FILL, panel_color);
    bar(left, page_ysize - char_ysize, right, page_ysize);
    setcolor(frame_color);
    if (possible) {
        outtextxy(left, page_ysize - char_ysize, prompt);
    } else {
        // These heights are those of the frame's two bottom lines, 4 and 6 pixels above the edge,
        // so the frame closes again where the fill has cut it.
        line(left, page_ysize - 4, right, page_ysize - 4);
        line(left, page_ysize - 6, right, page_ysize - 6);
    }
}

struct PageShape {
    int full_cols;  // columns that are full
    int full_rows;  // items in the last column, full or not
};

PageShape DrawPage() {
    using namespace bgi;
    const int items_on_page = page_end_item - page_beg_item + 1;
    // 7 items in 3 rows give full_cols 2 and full_rows 1; 6 items give 2 and 3. Taking 1 off
    // before the remainder and adding it after makes a full last column count as rows, not 0.
    const PageShape shape{items_on_page / rows, (items_on_page - 1) % rows + 1};
    const bool back = page_beg_item > 0;
    const bool forward = page_beg_item + rows * cols < item_count;
    const int P = textwidth(PgUp_prompt);
    DrawPrompt(page_xsize / 2 - 5 * P / 4, page_xsize / 2 - P / 4, back, PgUp_prompt);
    DrawPrompt(page_xsize / 2 + P / 4, page_xsize / 2 + 5 * P / 4, forward, PgDn_prompt);
    item_ptr = item_list + page_beg_item;
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) {
            x_box = x0_box + j * col_step;
            y_box = y0_box + i * row_step;
            setfillstyle(SOLID_FILL, panel_color);
            bar(x_box, y_box, x_box + box_xsize + 2, y_box + box_ysize + 2);
            // At the end of the list item_ptr stays on the null pointer, so the remaining cells of
            // a short page are painted blank, which also wipes the previous page's texts.
            if (*item_ptr) {
                setcolor(item_color);
                outtextxy(x_box + 2, y_box + 2, *item_ptr);
                ++item_ptr;
            }
        }
    }
    light_box_col = light_box_row = 0;
    drawitembox(0, 0, light_item_color, light_box_color);
    light_item = page_beg_item;
    return shape;
}

// The key loop of an open menu; returns the menu's result.
int RunKeys() {
    PageShape shape = DrawPage();
    for (;;) {
        const int key = bgi::getch();
        if (key == 13) return light_item + 1;
        if (key == 27) return 0;
        // An extended key arrives as 0 followed by its scan code, so the next read belongs to the
        // same press; other plain keys are ignored.
        if (key != 0) continue;
        const int scan = bgi::getch();
        const int col = light_box_col, row = light_box_row;
        // The bottom row of the lit column, and the last column holding an item in the lit row.
        const int bottom = col < shape.full_cols ? rows - 1 : shape.full_rows - 1;
        // With 7 items in 3 rows, row 0 reaches the short column 2 while rows 1 and 2 stop at
        // column 1, so Left and Right cannot land on an empty cell.
        const int last_col =
            shape.full_rows < rows && row < shape.full_rows ? shape.full_cols : shape.full_cols - 1;
        int ncol = col, nrow = row;
        switch (scan) {
            case 71:  // Home
                ncol = nrow = 0;
                break;
            case 79:  // End
                nrow = shape.full_rows - 1;
                ncol = shape.full_rows == rows ? shape.full_cols - 1 : shape.full_cols;
                break;
            case 72:  // Up
                if (rows >= 2) nrow = row > 0 ? row - 1 : bottom;
                break;
            case 80:  // Down
                if (rows >= 2) nrow = row < bottom ? row + 1 : 0;
                break;
            case 75:  // Left
                if (cols >= 2) ncol = col > 0 ? col - 1 : last_col;
                break;
            case 77:  // Right
                if (cols >= 2) ncol = col < last_col ? col + 1 : 0;
                break;
            case 73:  // PgUp
                if (page_beg_item > 0) {
                    // Neighbouring pages share one item. With 2 x 2 cells and 6 items, PgDn goes
                    // from items 0 ... 3 to 3 ... 5, and PgUp sets the end to 3 and the start back
                    // to 3 - 4 + 1 = 0.
                    page_end_item = page_beg_item;
                    page_beg_item = page_end_item - rows * cols + 1;
                    shape = DrawPage();
                }
                // DrawPage has already lit the first cell, and ncol and nrow still describe the
                // old page, so movelightbox must be skipped.
                continue;
            case 81:  // PgDn
                if (page_beg_item + rows * cols < item_count) {
                    page_beg_item = page_end_item;
                    const int rest = item_count - page_beg_item;
                    page_end_item = page_beg_item + (rows * cols < rest ? rows * cols : rest) - 1;
                    shape = DrawPage();
                }
                continue;
            default:
                continue;
        }
        if (ncol != col || nrow != row) movelightbox(ncol, nrow);
    }
}

}  // namespace

void SetMenuAllocator(MenuAlloc alloc) {
    menu_alloc = alloc ? alloc : DefaultAlloc;
}

int graphmenu(const char* menu_title, const char* const* menu_item_list, int page_left,
              int page_top, int page_cols, int page_rows) {
    using namespace bgi;
    // 1. Colour scheme, grid, list.
    if (!PickColors(biosvideomode())) return kMenuNoColorScheme;
    // DrawPage divides by rows, and an empty list would have no item to light, so both cases are
    // refused before any layout is computed.
    if (page_rows <= 0 || page_cols <= 0) return kMenuBadGrid;
    if (!menu_item_list || !menu_item_list[0]) return kMenuEmptyList;
    item_list = menu_item_list;
    rows = page_rows;
    cols = page_cols;
    item_count = 0;
    maxlen = 0;
    for (item_ptr = item_list; *item_ptr; ++item_ptr, ++item_count) {
        const int len = Chars(*item_ptr);
        if (len > maxlen) maxlen = len;
    }

    // 2. The screen's extent; the caller's text settings, then the default font.
    const int max_x = getmaxx(), max_y = getmaxy();
    textsettingstype text_saved;
    gettextsettings(&text_saved);
    // The font is set before the textwidth calls below, because the title and the prompts are
    // measured in the current font. From here on every early return has to call restore_text.
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    auto restore_text = [&] {
        settextstyle(text_saved.font, text_saved.direction, text_saved.charsize);
        settextjustify(text_saved.horiz, text_saved.vert);
    };

    // 3. Sizes.
    col_step = (maxlen + 1) * char_xsize;
    row_step = util::ToInt16(char_ysize * 3.0 / 2.0);
    box_xsize = maxlen * char_xsize;
    box_ysize = char_ysize;
    x0_box = 2 * char_xsize;
    y0_box = 2 * char_ysize;
    page_xsize = (cols * maxlen + 4) * char_xsize;
    if (cols >= 2) page_xsize += (cols - 1) * col_step;
    page_ysize = rows * row_step + 3 * char_ysize;

    // 4. A wide title widens the menu; the items stay centred.
    const bool has_title = menu_title && *menu_title;
    int title_xsize = 0;
    if (has_title) {
        title_xsize = textwidth(menu_title) + char_xsize;
        if (title_xsize + 2 * char_xsize > page_xsize) {
            // Half of the extra width goes to the left of the items: a title_xsize of 200 on a
            // 56-pixel menu widens it to 216 and moves x0_box from 16 to 96.
            x0_box += (title_xsize + 2 * char_xsize - page_xsize) / 2;
            page_xsize = title_xsize + 2 * char_xsize;
        }
    }
    // 5. Room for the two paging prompts.
    const int P = textwidth(PgUp_prompt);
    // The prompts are P wide each and start P / 4 from the middle, which takes 5 * P / 2 in all.
    // The width tested here may already include a wide title, so the two shifts of x0_box add up.
    if (P * 5 / 2 + 2 * char_xsize > page_xsize) {
        x0_box += (P * 5 / 2 + 2 * char_xsize - page_xsize) / 2;
        page_xsize = P * 5 / 2 + 2 * char_xsize;
    }

    // 6. The first page.
    page_beg_item = 0;
    page_end_item = (rows * cols < item_count ? rows * cols : item_count) - 1;

    // 7. Fit.
    if (page_left < 0 || page_top < 0 || page_left + page_xsize > max_x ||
        page_top + page_ysize > max_y) {
        restore_text();
        return kMenuDoesNotFit;
    }

    // 8. Save the screen under the menu and the caller's settings.
    const unsigned size =
        imagesize(page_left, page_top, page_left + page_xsize, page_top + page_ysize);
    // imagesize reports 0xFFFF when the area is too big for its 16-bit size. Nothing has been
    // drawn yet, so only the text settings need restoring.
    if (size == 0xFFFF) {
        restore_text();
        return kMenuAreaTooLarge;
    }
    void* under = menu_alloc(size);
    if (!under) {
        restore_text();
        return kMenuNoMemory;
    }
    viewporttype view_saved;
    linesettingstype line_saved;
    fillsettingstype fill_saved;
    getviewsettings(&view_saved);
    getlinesettings(&line_saved);
    getfillsettings(&fill_saved);
    const int color_saved = getcolor();
    // The area is saved and put back through the menu's own viewport, so that
    // it is the menu's screen rectangle whatever viewport the caller had.
    setviewport(page_left, page_top, page_left + page_xsize, page_top + page_ysize, 1);
    getimage(0, 0, page_xsize, page_ysize, under);

    // 9. The panel and its double frame.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setfillstyle(SOLID_FILL, panel_color);
    bar(0, 0, page_xsize, page_ysize);
    setcolor(frame_color);
    rectangle(char_xsize / 2, char_ysize, page_xsize - char_xsize / 2, page_ysize - char_ysize / 2);
    rectangle(char_xsize / 2 + 2, char_ysize + 2, page_xsize - char_xsize / 2 - 2,
              page_ysize - char_ysize / 2 - 2);

    // 10. The title, cutting the frame lines.
    if (has_title) {
        setfillstyle(SOLID_FILL, panel_color);
        bar((page_xsize - title_xsize) / 2, char_ysize / 2, (page_xsize + title_xsize) / 2,
            2 * char_ysize);
        settextjustify(CENTER_TEXT, TOP_TEXT);
        setcolor(title_color);
        outtextxy(page_xsize / 2, char_ysize / 2, menu_title);
        settextjustify(LEFT_TEXT, TOP_TEXT);
    }

    const int result = RunKeys();

    // Closing: the screen as it was and the caller's settings.
    setviewport(page_left, page_top, page_left + page_xsize, page_top + page_ysize, 1);
    putimage(0, 0, under, COPY_PUT);
    // The caller's viewport comes back only after putimage, which needs the menu's own one to put
    // the saved area where it was taken.
    setviewport(view_saved.left, view_saved.top, view_saved.right, view_saved.bottom,
                view_saved.clip);
    setlinestyle(line_saved.linestyle, line_saved.upattern, line_saved.thickness);
    if (fill_saved.pattern != USER_FILL) setfillstyle(fill_saved.pattern, fill_saved.color);
    settextjustify(text_saved.horiz, text_saved.vert);
    setcolor(color_saved);
    restore_text();
    ::operator delete(under);
    return result;
}

}  // namespace lq_8
