// TrueType text: the face is found through fontconfig (or at its known
// place) and rendered by
// FreeType hinted for monochrome output. Widths come from the same hinted
// monochrome load as the drawn glyphs, so a measured string is exactly as
// wide as it is drawn. Rendered glyphs are cached per code point.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <unistd.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gfx/font.h"

namespace gfx {

namespace {

constexpr FT_Int32 kLoadFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;

// 26.6 fixed point to whole pixels, rounding half up.
int Round26_6(FT_Pos v) {
    return int((v + 32) >> 6);
}

std::string PackageFor(const std::string& family) {
    if (family.rfind("DejaVu", 0) == 0) return "the package fonts-dejavu-core";
    return "a package that provides it";
}

}  // namespace

struct TrueTypeFace::Impl {
    struct Rendered {
        MaskGlyph glyph;
        std::vector<uint8_t> bits;
    };

    std::string path;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    mutable std::unordered_map<char32_t, Rendered> cache;
    mutable std::optional<Rendered> missing;

    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    Rendered Render(FT_UInt index) const {
        Rendered r;
        if (FT_Load_Glyph(face, index, kLoadFlags) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            r.glyph.advance = Round26_6(slot->advance.x);
            r.glyph.left = slot->bitmap_left;
            r.glyph.top = slot->bitmap_top;
            const FT_Bitmap& bm = slot->bitmap;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO && bm.pitch > 0 && bm.rows > 0) {
                r.glyph.width = int(bm.width);
                r.glyph.rows = int(bm.rows);
                r.glyph.pitch = bm.pitch;
                r.bits.assign(bm.buffer, bm.buffer + size_t(bm.pitch) * bm.rows);
            }
        }
        return r;
    }

    // The cached glyph's mask lives in the map's node, which never moves.
    static MaskGlyph Mask(const Rendered& r) {
        MaskGlyph g = r.glyph;
        g.bits = r.bits.empty() ? nullptr : r.bits.data();
        return g;
    }

    MaskGlyph Get(char32_t c) const {
        auto it = cache.find(c);
        if (it == cache.end())
            // A code point the face lacks takes glyph 0, the face's visible box.
            it = cache.emplace(c, Render(FT_Get_Char_Index(face, FT_ULong(c)))).first;
        return Mask(it->second);
    }
};

TrueTypeFace::TrueTypeFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TrueTypeFace::~TrueTypeFace() = default;

std::string TrueTypeFace::FontconfigFile(const FaceRequest& request) {
    std::string path;
    // A configuration of our own, destroyed after the look-up, so that
    // fontconfig keeps no global state (and nothing to leak at exit).
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(request.family.c_str()));
        FcPatternAddInteger(pat, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        FcPattern* match = FcFontMatch(config, pat, &result);
        if (match) {
            FcChar8* family = nullptr;
            FcChar8* file = nullptr;
            // fontconfig always offers some face; take it only if it is the family asked for.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                request.family == reinterpret_cast<const char*>(family))
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        FcConfigDestroy(config);
    }
    return path;
}

namespace {

// Where the system's font package installs the faces the programs ask for.
// Building a fontconfig configuration reads every configuration file and
// font cache, a good part of a program's start; the known file is opened
// directly instead when it is there and holds the family and weight asked
// for.
std::string KnownFile(const FaceRequest& request) {
    if (request.family != "DejaVu Sans") return {};
    return request.bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                        : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace

std::unique_ptr<TrueTypeFace> TrueTypeFace::Open(const FaceRequest& request, std::string* error) {
    const std::string known = KnownFile(request);
    if (!known.empty() && access(known.c_str(), R_OK) == 0) {
        auto face = OpenFile(known, request.pixel_size, nullptr);
        if (face) {
            const FT_Face f = face->impl_->face;
            const bool bold = (f->style_flags & FT_STYLE_FLAG_BOLD) != 0;
            if (f->family_name && request.family == f->family_name && bold == request.bold)
                return face;
        }
    }
    const std::string missing = "font " + request.family + (request.bold ? " Bold" : "") +
                                " not found: install " + PackageFor(request.family);
    const std::string path = FontconfigFile(request);
    if (path.empty()) {
        if (error) *error = missing;
        return nullptr;
    }
    auto face = OpenFile(path, request.pixel_size, error);
    if (!face && error) *error = missing + " (" + *error + ")";
    return face;
}

std::unique_ptr<TrueTypeFace> TrueTypeFace::OpenFile(const std::string& path, int pixel_size,
                                                     std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    if (FT_Init_FreeType(&impl->library) != 0) {
        if (error) *error = "FreeType cannot start";
        return nullptr;
    }
    if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0 ||
        FT_Set_Pixel_Sizes(impl->face, 0, FT_UInt(pixel_size)) != 0) {
        if (error) *error = "cannot read the font file " + path;
        return nullptr;
    }
    FT_Face f = impl->face;
    // Line metrics from the unrounded design ascender and descender: DejaVu
    // Sans at 14 pixels gives 13 + 3 = 16.
    const FT_Fixed ys = f->size->metrics.y_scale;
    const FT_Pos asc = FT_MulFix(f->ascender, ys), desc = FT_MulFix(-f->descender, ys);
    int ascent = Round26_6(asc);
    int line_height = Round26_6(asc + desc);
    if (!FT_IS_SCALABLE(f)) {
        ascent = Round26_6(f->size->metrics.ascender);
        line_height = Round26_6(f->size->metrics.height);
    }
    std::unique_ptr<TrueTypeFace> face(new TrueTypeFace(std::move(impl)));
    face->SetMetrics(line_height, ascent, 0);
    face->SetMetrics(line_height, ascent, face->MeasureAverage());
    return face;
}

MaskGlyph TrueTypeFace::Glyph(char32_t c) const {
    return impl_->Get(c);
}

bool TrueTypeFace::HasGlyph(char32_t c) const {
    return FT_Get_Char_Index(impl_->face, FT_ULong(c)) != 0;
}

MaskGlyph TrueTypeFace::MissingGlyph() const {
    if (!impl_->missing) impl_->missing = impl_->Render(0);
    return Impl::Mask(*impl_->missing);
}

const std::string& TrueTypeFace::path() const {
    return impl_->path;
}

}  // namespace gfx
