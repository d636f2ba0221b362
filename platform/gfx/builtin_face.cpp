// The face built into the windowed program: DejaVu Sans as baked for this
// build (the generated baked_face_data.cpp).
#include "platform/gfx/baked.h"
#include "platform/gfx/font.h"

namespace gfx {

const BakedFace* BakedFace::Builtin(int pixel_size) {
    // One face object per baked size, made on first use and kept.
    static const std::vector<BakedFace> faces = [] {
        std::vector<BakedFace> all;
        for (size_t i = 0; i < baked::kFaceCount; ++i) all.emplace_back(baked::kFaces[i]);
        return all;
    }();
    for (const BakedFace& face : faces)
        if (face.pixel_size() == pixel_size) return &face;
    return nullptr;
}

const BakedFace& BakedFace::System() {
    static const BakedFace& face = *Builtin(14);
    return face;
}

}  // namespace gfx
