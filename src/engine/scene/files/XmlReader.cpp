/*
 * Turns the text of one XML document into a tree of XmlElement values by recursive descent, in a
 * single pass once the encoding is checked. Document drives it: Element reads a tag with its
 * attributes, and Content reads what stands inside and calls Element again for a child. They share
 * one position and one line number in the text, and move both past what they consume. The first
 * fault throws out of the whole parse, so a caller gets a complete tree or none.
 */
#include "engine/scene/files/XmlReader.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/scene/files/SceneFileError.h"

namespace mw {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Bytes from 0x80 up count as name characters, so non-ASCII names pass; CheckEncoding has already
// made sure that such bytes form whole UTF-8 sequences.
bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Expects a code point the caller has checked; surrogates and values above 0x10FFFF are not caught
// here. For U+20AC the third branch gives 0xE2 0x82 0xAC: the top 4 bits, the middle 6 and the low
// 6.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the UTF-8 sequence at `text`, or 0 when it is not one (overlong forms and surrogates included).
std::size_t Utf8Length(std::string_view text) {
    // `text` must not be empty, since the lead byte is read without a length check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past
    // 0x10FFFF, so they end in the 0 below, as does a stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. 0xE0 0x80 0x80 decodes to
    // 0, below 0x800 for length 3, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Holds only views of the text and the file name, which must outlive it; the elements it returns
// own their strings. One instance reads one document, as position and line are never reset.
class Parser {
public:
    Parser(std::string_view text, std::string_view file) : text_(text), file_(file) {}

    XmlElement Document() {
        CheckEncoding();
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        SkipMisc();
        if (AtEnd() || Peek() != '<') Fail("the file holds no element");
        XmlElement root = Element();
        SkipMisc();
        if (!AtEnd()) Fail("only one element may stand at the top of a file");
        return root;
    }

private:
    [[noreturn]] void Fail(std::string_view message) const { throw SceneFileError(file_, line_, "", message); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    bool LooksAt(std::string_view what) const { return text_.substr(pos_).starts_with(what); }
    // A move that may cross a line break has to go through here, since this keeps the line number
    // for errors right. It stops at the end of the text.
    void Advance(std::size_t count = 1) {
        const std::size_t end = std::min(text_.size(), pos_ + count);
        line_ += static_cast<int>(std::count(text_.begin() + pos_, text_.begin() + end, '\n'));
        pos_ = end;
    }
    // The characters from here up to the first that `stop` takes (or the end), which need no decoding.
    template <class Stop>
    std::string_view Plain(const Stop& stop) const {
        std::size_t end = pos_;
        while (end < text_.size() && !stop(text_[end])) ++end;
        return text_.substr(pos_, end - pos_);
    }
    void Expect(std::string_view what) {
        if (!LooksAt(what)) Fail(fmt::format("expected '{}'", what));
        Advance(what.size());
    }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(Peek())) Advance();
    }
    // Advances past the next `end`, failing with `what` when the file ends first.
    std::string_view Until(std::string_view end, std::string_view what) {
        const std::size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) Fail(fmt::format("{} is never closed", what));
        const std::string_view inside = text_.substr(pos_, found - pos_);
        Advance(inside.size() + end.size());
        return inside;
    }

    void CheckEncoding() {
        for (std::size_t i = 0; i < text_.size();) {
            if (static_cast<unsigned char>(text_[i]) < 0x80) {
                ++i;
                continue;
            }
            const std::size_t length = Utf8Length(text_.substr(i));
            if (length == 0) {
                Advance(i - pos_);
                Fail("the file is not valid UTF-8");
            }
            i += length;
        }
    }

    // Comments, processing instructions and white space, between and around elements.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (LooksAt("<!--")) {
                // Passing the opening mark first keeps its dashes from serving as the end too:
                // `<!-->` does not close itself.
                Advance(4);
                Until("-->", "a comment");
            } else if (LooksAt("<?")) {
                Advance(2);
                Until("?>", "a processing instruction");
            } else if (LooksAt("<!DOCTYPE")) {
                Fail("document types are not supported");
            } else {
                return;
            }
        }
    }

    std::string Name() {
        if (!IsNameStart(Peek())) Fail("expected a name");
        const std::size_t start = pos_;
        while (!AtEnd() && IsNameChar(Peek())) ++pos_;  // a name holds no line break
        return std::string(text_.substr(start, pos_ - start));
    }

    // Called with the position on '&'. `&#x41;` leaves the name `#x41`, the digits `41` and base
    // 16, so 'A' is appended; `&#65;` gives the same in base 10.
    void Reference(std::string& out) {
        Advance();  // '&'
        const std::size_t end = text_.find(';', pos_);
        if (end == std::string_view::npos || end - pos_ > 12) Fail("'&' starts no entity; write &amp;");
        const std::string_view name = text_.substr(pos_, end - pos_);
        Advance(name.size() + 1);
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [entity, character] : kNamed)
            if (name == entity) return out.push_back(character);
        if (!name.starts_with('#')) Fail(fmt::format("unknown entity '&{};'", name));
        const bool hex = name.size() > 1 && name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        // from_chars stops at the first character that is no digit and still reports success, so
        // `&#12z;` is caught only by comparing the end pointer; a number too large for 32 bits is
        // caught by the error code.
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        const bool valid = !digits.empty() && result.ec == std::errc() && result.ptr == digits.data() + digits.size() &&
                           code != 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) Fail(fmt::format("'&{};' is no character", name));
        AppendUtf8(out, code);
    }

    std::string AttributeValue() {
        const char quote = Peek();
        if (quote != '"' && quote != '\'') Fail("an attribute value must be in quotes");
        Advance();
        std::string value;
        for (;;) {
            if (AtEnd()) Fail("an attribute value is never closed");
            const char c = Peek();
            if (c == quote) break;
            if (c == '<') Fail("'<' in an attribute value; write &lt;");
            if (c == '&') {
                // A line break written as `&#10;` stays a line break, as Reference appends it
                // directly; only literal ones become spaces.
                Reference(value);
                continue;
            }
            // Line breaks and tabs in a value read as spaces, as in any XML reader.
            if (c == '\t' || c == '\n' || c == '\r') {
                value.push_back(' ');
                Advance();
                continue;
            }
            // Stops at exactly the characters handled above, and `c` is none of them, so the run
            // is never empty and the loop moves on.
            const std::string_view run = Plain([quote](char next) {
                return next == quote || next == '<' || next == '&' || next == '\t' || next == '\n' || next == '\r';
            });
            value += run;
            pos_ += run.size();  // no line break in it
        }
        Advance();
        return value;
    }

    XmlElement Element() {
        // Deeper than any screen needs, and shallow enough that a broken file cannot exhaust the stack.
        static constexpr int kMaxDepth = 200;
        // The root counts as 1, so 200 levels pass and the 201st fails. Both returns below undo
        // the count; a failure need not, as it ends the parse.
        if (++depth_ > kMaxDepth) Fail("elements nest too deep");
        XmlElement element;
        element.line = line_;
        Expect("<");
        element.tag = Name();
        for (;;) {
            // Noted before the space is skipped, because an attribute needs white space in front
            // of it: `a="1"b="2"` fails at `b`.
            const bool spaced = IsSpace(Peek());
            SkipSpace();
            if (LooksAt("/>")) {
                Advance(2);
                --depth_;
                return element;
            }
            if (Peek() == '>') break;
            if (!spaced) Fail("expected white space, '>' or '/>'");
            XmlAttribute attribute;
            attribute.line = line_;
            attribute.name = Name();
            if (element.Find(attribute.name)) Fail(fmt::format("attribute '{}' is given twice", attribute.name));
            SkipSpace();
            Expect("=");
            SkipSpace();
            attribute.value = AttributeValue();
            element.attributes.push_back(std::move(attribute));
        }
        Advance();  // '>'
        Content(element);
        Expect("</");
        if (Name() != element.tag) Fail(fmt::format("'<{}>' is closed by another tag", element.tag));
        SkipSpace();
        Expect(">");
        --depth_;
        return element;
    }

    // Fills in text and children up to the closing tag, which it leaves for Element to consume.
    // Text around children is joined without a mark: `a<b/>c` gives the text `ac` and one child.
    void Content(XmlElement& element) {
        for (;;) {
            if (AtEnd()) Fail(fmt::format("'<{}>' is never closed", element.tag));
            if (LooksAt("</")) return;
            // The longer marks must be tested before the bare '<' below, which would take them for
            // a child element and fail on its name.
            if (LooksAt("<!--")) {
                Advance(4);
                Until("-->", "a comment");
            } else if (LooksAt("<![CDATA[")) {
                Advance(9);
                // Added as written: `&amp;` inside CDATA stays five characters.
                element.text += Until("]]>", "a CDATA section");
            } else if (LooksAt("<?")) {
                Advance(2);
                Until("?>", "a processing instruction");
            } else if (Peek() == '<') {
                element.children.push_back(Element());
            } else if (Peek() == '&') {
                Reference(element.text);
            } else {
                const std::string_view run = Plain([](char next) { return next == '<' || next == '&'; });
                element.text += run;
                Advance(run.size());
            }
        }
    }

    std::string_view text_;
    std::string_view file_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int depth_ = 0;
};

}  // namespace

XmlElement XmlReader::Parse(std::string_view text, std::string_view file) { return Parser(text, file).Document(); }

}  // namespace mw
