/*
 * Owns the global model objects and keeps their sizes in step with Npixel.
 */
#include "lq8/models.h"

#include "lq8/vars.h"

namespace lq8 {

classes::SPECTRUM* SP = nullptr;
classes::NONLINEAR* NE = nullptr;
classes::OPENFILE* OF_SIG = nullptr;

// Description and pattern pairs, each ended by a null; the literal's own terminator closes the
// list.
const char kSignalFilter[] = "Signal Files\0*.sig\0Any Files\0*.*\0";

void CreateModelObjects() {
    DeleteModelObjects();
    NE = new classes::NONLINEAR(Npixel);
    SP = new classes::SPECTRUM(Npixel);
    OF_SIG = new classes::OPENFILE(kSignalFilter);
}

void DeleteModelObjects() {
    delete NE;
    delete SP;
    delete OF_SIG;
    NE = nullptr;
    SP = nullptr;
    OF_SIG = nullptr;
}

int ResizeModel(int16_t npixel) {
    // Must come first: a failure leaves SP and NE untouched, and the lines below use the new
    // Npixel.
    if (!AllocBuffers(npixel, NN)) return 0;
    delete SP;
    SP = new classes::SPECTRUM(Npixel);
    if (NE != nullptr) {
        NE->ChangeSize(Npixel);
        NE->Tabulate(Npixel, NE_UMin, NE_UMax);
    }
    return 1;
}

}  // namespace lq8
