// The characteristic of the nonlinear element, read from its data file and
// shown for the student to accept.
#pragma once

#include <string>

namespace lq_8 {

// Reads the data file `Name` (see ne.h). When it cannot be opened or its
// contents cannot serve (too short, spans not positive, ...): the notice
// "Невозможно открыть файл.", a key, and 0 with the model unchanged.
// Otherwise the characteristic becomes the element's, is plotted in the
// lower half and "Устраивает ?" asks; "Да" returns 1, anything else 0.
int PutNe(const std::string& Name);

}  // namespace lq_8
