/*
 * Edits text held as UTF-32, so one array element is one code point; UTF-8 is converted only on
 * the way in and out. Caret and anchor are indexes from 0 to the text's size, and the selection is
 * whatever lies between them. Insert, Backspace and Delete remove a selection first, and their
 * results tell the caller whether to announce a change.
 */
#include "platform/win/ui/controls/edit_text.h"

#include <algorithm>

#include "platform/util/utf8.h"

namespace win {

void EditBuffer::SetText(std::string_view utf8) {
    text_ = util::utf8::Decode(utf8);
    caret_ = anchor_ = text_.size();
}

std::string EditBuffer::Text() const {
    return util::utf8::Encode(text_);
}

std::string EditBuffer::Selected() const {
    return util::utf8::Encode(std::u32string_view(text_).substr(SelStart(), SelEnd() - SelStart()));
}

void EditBuffer::MoveTo(size_t index, bool extend) {
    caret_ = std::min(index, text_.size());
    if (!extend) anchor_ = caret_;
}

void EditBuffer::Left(bool extend) {
    // A plain arrow collapses the selection to its edge instead of stepping: with 2 to 5 selected,
    // Left goes to 2 and Right to 5.
    if (!extend && HasSelection()) {
        MoveTo(SelStart(), false);
        return;
    }
    MoveTo(caret_ == 0 ? 0 : caret_ - 1, extend);
}

void EditBuffer::Right(bool extend) {
    if (!extend && HasSelection()) {
        MoveTo(SelEnd(), false);
        return;
    }
    // May be one past the end; MoveTo cuts it back.
    MoveTo(caret_ + 1, extend);
}

void EditBuffer::SelectAll() {
    SetSelection(0, text_.size());
}

void EditBuffer::SetSelection(size_t start, size_t end) {
    anchor_ = std::min(start, text_.size());
    caret_ = std::min(end, text_.size());
}

bool EditBuffer::EraseSelection() {
    if (!HasSelection()) return false;
    const size_t start = SelStart();
    text_.erase(start, SelEnd() - start);
    caret_ = anchor_ = start;
    return true;
}

bool EditBuffer::Insert(std::string_view utf8) {
    std::u32string add;
    for (char32_t ch : util::utf8::Decode(utf8))
        if (ch >= 0x20 && ch != 0x7F) add.push_back(ch);
    bool changed = EraseSelection();
    // Measured after the selection is gone, so its space counts. With a limit of 5, five
    // characters and two of them selected, pasting "xyz" inserts "xy". SetText ignores the limit,
    // so the text can exceed it, and a bare unsigned subtraction would wrap.
    const size_t room = text_.size() >= limit_ ? 0 : limit_ - text_.size();
    if (add.size() > room) add.resize(room);
    // Even when nothing can be inserted, a removed selection is a change.
    if (add.empty()) return changed;
    text_.insert(caret_, add);
    caret_ += add.size();
    anchor_ = caret_;
    return true;
}

bool EditBuffer::Backspace() {
    if (EraseSelection()) return true;
    if (caret_ == 0) return false;
    text_.erase(--caret_, 1);
    anchor_ = caret_;
    return true;
}

bool EditBuffer::Delete() {
    if (EraseSelection()) return true;
    if (caret_ >= text_.size()) return false;
    // Nothing is selected here and the caret stays put, so the anchor still matches it.
    text_.erase(caret_, 1);
    return true;
}

std::string EditBuffer::Cut() {
    std::string out = Selected();
    EraseSelection();
    return out;
}

std::string EditBuffer::Prefix(size_t index) const {
    return util::utf8::Encode(std::u32string_view(text_).substr(0, std::min(index, text_.size())));
}

}  // namespace win
