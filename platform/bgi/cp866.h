// The DOS Cyrillic code page as the layer's text and keyboard use it.
#pragma once

namespace bgi::detail {

// The Unicode character of a code 0..255 of the code page (codes 1..31 and
// 127 give the pictures the DOS display font had for them; 0 gives 0).
char32_t Cp866Char(int code);

// The character to draw for a code point of a text: the control codes 1..31
// and 127 are drawn as those pictures, everything else as itself.
char32_t DisplayChar(char32_t c);

}  // namespace bgi::detail
