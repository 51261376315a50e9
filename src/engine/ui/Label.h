#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyle.h"

namespace mw {

/// A text in its rectangle, set with a font family of FontLibrary, colour tags and all. It keeps its layout until the
/// text, the style or the size of the rectangle changes.
class Label : public Graphic {
public:
    /// A key of the texts, shown in the current language from Start on; "[key]" when it has no text there.
    std::string key;
    std::string font{"Black"};
    float fontSize = 42;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    /// Above 0, the text shrinks as far as this to fit.
    float minFontSize = 0;
    float lineSpacing = 1;

    Label() { raycastTarget = false; }
    std::string_view TypeName() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void Draw(UiRenderer& renderer, const GraphicDraw& draw) override;
    /// The width of the whole text on one line, and the height it takes as it wraps in its rectangle.
    Vec2 PreferredSize() const override;
    /// The size of another text set in this label's style, unwrapped.
    Vec2 Measure(std::string_view text) const { return TextLayout::Measure(text, Style()); }
    /// The layout for a box of `size`, made again only when something changed.
    const TextLayout& LayoutFor(Vec2 size);

    BOOST_DESCRIBE_CLASS(Label, (Graphic),
                         (key, font, fontSize, align, verticalAlign, wrap, richText, minFontSize, lineSpacing), (), ())

protected:
    void Start() override;

private:
    TextStyle Style() const;

    std::string text_;
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 size;
        TextLayout layout;
    };
    std::optional<Cache> cache_;
    // Layouts ask every frame how wide the text is on one line.
    mutable std::optional<std::pair<Cache, Vec2>> natural_;
};

}  // namespace mw
