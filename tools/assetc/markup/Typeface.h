#pragma once

#include <memory>
#include <string>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace assetc {

/// Turns text into SVG paths, so that lettering never depends on the fonts that a machine has set up.
class Typeface {
public:
    struct Outline {
        std::string path; ///< starts at the origin on the baseline, with y downwards
        double advance = 0;
    };

    explicit Typeface(std::string fontFile);

    /// `size` is the em's height, and `spacing` is added between letters. Throws SourceError for a missing glyph.
    Outline outline(std::u32string_view text, double size, double spacing = 0, double left = 0) const;
    double ascent(double size) const;
    double lineHeight(double size) const;

private:
    std::string _fontFile;
    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<FT_FaceRec_> _face;
};

std::u32string decodeUtf8(const std::string& text);

} // namespace assetc
