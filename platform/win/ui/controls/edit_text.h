// The text of a single-line edit control: characters (code points), a caret
// and a selection anchor. The window procedure turns keys and clicks into
// these operations; the clipboard is handed in and out as UTF-8 text.
//
//   EditBuffer e;  e.SetText("1,5");
//   e.Home(false); e.End(true);      // select all
//   e.Insert("2.5");                 // replaces the selection: "2.5"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

class EditBuffer {
  public:
    // Replaces the text; the caret goes to the end and nothing is selected.
    void SetText(std::string_view utf8);
    std::string Text() const;
    size_t Length() const { return text_.size(); }

    size_t Caret() const { return caret_; }
    size_t SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t SelEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::string Selected() const;

    // Longest text in characters; what would go past it is not inserted.
    void SetLimit(size_t chars) { limit_ = chars; }

    // Caret moves; EXTEND keeps the anchor, so the selection grows or shrinks.
    void MoveTo(size_t index, bool extend);
    void Left(bool extend);
    void Right(bool extend);
    void Home(bool extend) { MoveTo(0, extend); }
    void End(bool extend) { MoveTo(text_.size(), extend); }
    void SelectAll();
    void SetSelection(size_t start, size_t end);  // anchor at START, caret at END

    // Replaces the selection with TEXT (typing, paste). Control characters
    // (line breaks, tabs) are left out: the field holds one line. Returns
    // whether the text changed.
    bool Insert(std::string_view utf8);
    bool Backspace();   // removes the selection, or the character before the caret
    bool Delete();      // removes the selection, or the character after the caret
    std::string Cut();  // removes and returns the selection

    // Text of the first INDEX characters, for measuring the caret position.
    std::string Prefix(size_t index) const;

  private:
    bool EraseSelection();

    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t limit_ = 30000;
};

}  // namespace win
