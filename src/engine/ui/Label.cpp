#include "engine/ui/Label.h"

#include "engine/core/Translations.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace mw {

MW_REGISTER_COMPONENT(Label);

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.align == b.align &&
           a.verticalAlign == b.verticalAlign && a.wrap == b.wrap && a.richText == b.richText &&
           a.minSize == b.minSize && a.lineSpacing == b.lineSpacing;
}

}  // namespace

void Label::Start() {
    if (key.empty()) return;
    const std::string* text = Translations::Get().Find(key);
    SetText(text ? *text : "[" + key + "]");
}

TextStyle Label::Style() const {
    TextStyle style;
    style.font = &FontLibrary::Get(font);
    style.size = fontSize;
    style.color = color;
    style.align = align;
    style.verticalAlign = verticalAlign;
    style.wrap = wrap;
    style.richText = richText;
    style.minSize = minFontSize;
    style.lineSpacing = lineSpacing;
    return style;
}

const TextLayout& Label::LayoutFor(Vec2 size) {
    const TextStyle style = Style();
    if (!cache_ || cache_->text != text_ || cache_->size != size || !SameStyle(cache_->style, style)) {
        cache_ = Cache{text_, style, size, TextLayout::Make(text_, style, size)};
    }
    return cache_->layout;
}

void Label::Draw(UiRenderer& renderer, const GraphicDraw& draw) {
    if (text_.empty() || draw.scale <= 0) return;
    const TextLayout& layout = LayoutFor(draw.rect.Size() / draw.scale);
    renderer.DrawText(layout, draw.rect.min, draw.tint, draw.scale);
}

// As wide as the text on one line, so that a row that sizes it never squeezes it; as tall as it sets at the width it
// has, so that a column that stretches a paragraph fits its height to it one layout after the width changes.
Vec2 Label::PreferredSize() const {
    const TextStyle current = Style();
    if (!natural_ || natural_->first.text != text_ || !SameStyle(natural_->first.style, current)) {
        natural_.emplace(Cache{text_, current, {0, 0}, {}}, TextLayout::Measure(text_, current));
    }
    const Vec2 natural = natural_->second;
    const auto* rect = GetComponent<RectTransform>();
    const float width = rect && rect->placed() ? rect->rect().Size().x : 0;
    if (!wrap || width <= 0 || natural.x <= width) return natural;
    TextStyle style = Style();
    style.minSize = 0;
    return {natural.x, TextLayout::Make(text_, style, {width, 0}).extent.y};
}

}  // namespace mw
