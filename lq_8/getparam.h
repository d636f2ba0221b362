// The parameter dialog of a row of the law table.
#pragma once

namespace lq_8 {

// A WHITE window with the law's name and one or two edit fields for
// X[0][y] and X[1][y], edited one after the other; repeated with the values
// as entered until they are accepted (ParamsAccepted) and confirmed with
// "Да". The dialog is left on the screen for the caller to draw over.
// Returns 1.
int GetParam(int y);

}  // namespace lq_8
