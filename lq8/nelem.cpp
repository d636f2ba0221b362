/*
 * Applies the global NE to the shared state; NE must already exist, as both functions dereference
 * it.
 */
#include "lq8/nelem.h"

#include "lq8/models.h"
#include "lq8/vars.h"

namespace lq8 {

void TabulateNE() {
    NE->Tabulate(Npixel, NE_UMin, NE_UMax);
}

int ConvertNE() {
    NE->Transform(Y, Npixel);
    IsSignalConverted = 1;
    return 0;
}

}  // namespace lq8
