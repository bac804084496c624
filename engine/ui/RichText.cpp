/*
 * Turns marked-up text into a flat list of runs: text, sprites, line breaks and tabs, each with
 * its byte range, its style and the ordinal of its first visible character. Parse scans the source
 * once; at each '<' it lets ReadTag interpret the body through a TagReader, and colour and size
 * tags push or pop two stacks whose tops style the following runs. A tag that ReadTag rejects
 * stays in the text as typed. VisibleCount repeats the same scan without producing runs, so both
 * must agree on what counts as one visible character.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>

namespace Engine::UI {
namespace {

// Nesting deeper than this still balances; only the innermost values beyond it are not kept.
constexpr int MaxDepth = 16;

// Fixed-size stack that counts depth even past its capacity, so that each closing tag still
// matches its opening one.
template <typename T>
struct TagStack {
    std::array<T, MaxDepth> values{};
    int depth = 0;
    void Push(const T& v) {
        if (depth < MaxDepth) values[static_cast<size_t>(depth)] = v;
        ++depth;
    }
    // A closing tag without an opening one is ignored, which keeps depth from going negative.
    void Pop() {
        if (depth > 0) --depth;
    }
    bool Empty() const { return depth == 0; }
    // Needs a non-empty stack, as depth 0 would index before the array. At depth 18 it returns
    // values[15], the last value that was kept.
    const T& Top() const { return values[static_cast<size_t>((depth > MaxDepth ? MaxDepth : depth) - 1)]; }
};

// One of the two fields is set per size tag: a percentage leaves size at 0, and an absolute size
// leaves scale at 1.
struct SizeEntry {
    float size = 0.0f;
    float scale = 1.0f;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }
// The slash belongs to names so that "/color" and "br/" are each read as one word.
bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// Reads the inside of one tag ("sprite=\"a\" index=2 tint=1") piece by piece.
class TagReader {
public:
    // Keeps only a view, so the names and values it hands out point into the source text and copy
    // nothing.
    explicit TagReader(std::string_view body) : _body(body) {}

    std::string_view Name() {
        SkipSpaces();
        size_t start = _pos;
        while (_pos < _body.size() && IsNameChar(_body[_pos])) ++_pos;
        return _body.substr(start, _pos - start);
    }
    // Consumes the sign only when it is there, so a caller can use it to test for an optional
    // value.
    bool TakeEquals() {
        SkipSpaces();
        if (_pos < _body.size() && _body[_pos] == '=') {
            ++_pos;
            return true;
        }
        return false;
    }
    // A quoted or bare value; quoted tells which it was.
    bool Value(std::string_view& value, bool& quoted) {
        SkipSpaces();
        if (_pos >= _body.size()) return false;
        char q = _body[_pos];
        if (q == '"' || q == '\'') {
            // The closing quote must be the same character as the opening one, so "it's" in double
            // quotes keeps its apostrophe. An unclosed quote fails the tag.
            size_t close = _body.find(q, _pos + 1);
            if (close == std::string_view::npos) return false;
            value = _body.substr(_pos + 1, close - _pos - 1);
            _pos = close + 1;
            quoted = true;
            return true;
        }
        // A bare value runs to the next space or the end of the body, and an empty one is refused.
        size_t start = _pos;
        while (_pos < _body.size() && !IsSpace(_body[_pos])) ++_pos;
        value = _body.substr(start, _pos - start);
        quoted = false;
        return !value.empty();
    }
    bool AtEnd() {
        SkipSpaces();
        return _pos >= _body.size();
    }

private:
    void SkipSpaces() {
        while (_pos < _body.size() && IsSpace(_body[_pos])) ++_pos;
    }
    std::string_view _body;
    size_t _pos = 0;
};

// The whole string has to be consumed, so "12px" fails instead of giving 12. The sign '-' is
// accepted here; callers that need an index check the range themselves.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// What one recognised tag asks for.
enum class TagKind { None, Color, EndColor, Size, EndSize, Sprite, LineBreak, Ignored };

// A fresh one is used for each '<', since a rejected body may leave it partly filled. The -1 index
// means that no index was given.
struct Tag {
    TagKind kind = TagKind::None;
    glm::vec4 color{1.0f};
    SizeEntry size;
    int spriteIndex = -1;
    std::string_view sheet;
    std::string_view name;
    bool tint = false;
};

// Reads key=value pairs in any order, where a repeated key overwrites the earlier value. An
// unknown key or a malformed value rejects the whole tag, which then shows as plain text.
bool ReadSpriteAttributes(TagReader& r, Tag& tag) {
    while (!r.AtEnd()) {
        std::string_view key = r.Name();
        std::string_view value;
        bool quoted = false;
        if (key.empty() || !r.TakeEquals() || !r.Value(value, quoted)) return false;
        if (EqualsNoCase(key, "index")) {
            if (!ParseInt(value, tag.spriteIndex) || tag.spriteIndex < 0) return false;
        } else if (EqualsNoCase(key, "name")) {
            tag.name = value;
        } else if (EqualsNoCase(key, "tint")) {
            int t = 0;
            if (!ParseInt(value, t)) return false;
            tag.tint = t != 0;
        } else {
            return false;
        }
    }
    return true;
}

// Returns true only for a complete, well-formed tag. The AtEnd checks reject trailing content, so
// "<b x>" is displayed literally rather than silently dropped.
bool ReadTag(std::string_view body, Tag& tag) {
    TagReader r(body);
    std::string_view name = r.Name();
    if (EqualsNoCase(name, "/color")) {
        tag.kind = TagKind::EndColor;
        return r.AtEnd();
    }
    if (EqualsNoCase(name, "/size")) {
        tag.kind = TagKind::EndSize;
        return r.AtEnd();
    }
    if (EqualsNoCase(name, "br") || EqualsNoCase(name, "br/")) {
        tag.kind = TagKind::LineBreak;
        return r.AtEnd();
    }
    // These style tags are recognised so that they vanish from the visible text, but they change
    // no run's style.
    static constexpr std::string_view styles[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s"};
    for (std::string_view s : styles) {
        if (EqualsNoCase(name, s)) {
            tag.kind = TagKind::Ignored;
            return r.AtEnd();
        }
    }
    std::string_view value;
    bool quoted = false;
    if (EqualsNoCase(name, "color")) {
        tag.kind = TagKind::Color;
        return r.TakeEquals() && r.Value(value, quoted) && r.AtEnd() && RichText::ParseColor(value, tag.color);
    }
    if (EqualsNoCase(name, "size")) {
        tag.kind = TagKind::Size;
        if (!r.TakeEquals() || !r.Value(value, quoted) || !r.AtEnd()) return false;
        // "150%" becomes scale 1.5. A lone "%" skips this branch and then fails as a number.
        if (value.size() > 1 && value.back() == '%') {
            float pct = 0.0f;
            if (!ParseFloat(value.substr(0, value.size() - 1), pct) || pct <= 0.0f) return false;
            tag.size.scale = pct / 100.0f;
            return true;
        }
        // The unit is optional: "24px" and "24" both give size 24.
        if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
        return ParseFloat(value, tag.size.size) && tag.size.size > 0.0f;
    }
    if (EqualsNoCase(name, "sprite")) {
        tag.kind = TagKind::Sprite;
        if (r.TakeEquals()) {
            if (!r.Value(value, quoted)) return false;
            // Quoting decides the meaning: sprite="3" names a sheet called 3, while sprite=3 picks
            // index 3 and leaves the sheet empty.
            if (quoted) {
                tag.sheet = value;
            } else if (!ParseInt(value, tag.spriteIndex) || tag.spriteIndex < 0) {
                return false;
            }
        }
        if (!ReadSpriteAttributes(r, tag)) return false;
        if (tag.spriteIndex < 0 && tag.name.empty()) {
            // <sprite="sheet"> alone shows the sheet's first sprite.
            if (tag.sheet.empty()) return false;
            tag.spriteIndex = 0;
        }
        return true;
    }
    return false;
}

} // namespace

// Accepts the listed names in any letter case, or '#' followed by 3, 4, 6 or 8 hex digits. On
// failure color keeps its old value.
bool RichText::ParseColor(std::string_view value, glm::vec4& color) {
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static const Named named[] = {
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},       {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},      {"blue", {0, 0, 1, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},  {"purple", {0.63f, 0.13f, 0.94f, 1}},
    };
    if (value.empty()) return false;
    if (value[0] != '#') {
        for (const Named& n : named) {
            if (EqualsNoCase(value, n.name)) {
                color = n.color;
                return true;
            }
        }
        return false;
    }
    std::string_view hex = value.substr(1);
    // Checking all digits first means the lambdas below never see HexDigit's -1.
    for (char c : hex) {
        if (HexDigit(c) < 0) return false;
    }
    // Multiplying by 17 doubles the digit, so 'f' gives 255 and '8' gives 136, the same as "88".
    // Forms without alpha digits get alpha 1.
    auto nibble = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
    auto byte = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    switch (hex.size()) {
    case 3: color = {nibble(0), nibble(1), nibble(2), 1.0f}; return true;
    case 4: color = {nibble(0), nibble(1), nibble(2), nibble(3)}; return true;
    case 6: color = {byte(0), byte(2), byte(4), 1.0f}; return true;
    case 8: color = {byte(0), byte(2), byte(4), byte(6)}; return true;
    default: return false;
    }
}

// Needs offset to be inside the text, and advances it by at least one byte, so loops built on it
// always finish. Malformed input yields U+FFFD and skips one byte, letting decoding resume at the
// next one.
uint32_t RichText::DecodeUtf8(std::string_view text, size_t& offset) {
    // Going through unsigned char stops bytes from 0x80 up from being sign-extended where char is
    // signed.
    auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i])); };
    uint32_t c = at(offset);
    size_t extra = 0;
    uint32_t cp = 0;
    if (c < 0x80u) {
        ++offset;
        return c;
    } else if ((c & 0xE0u) == 0xC0u) {
        extra = 1;
        cp = c & 0x1Fu;
    } else if ((c & 0xF0u) == 0xE0u) {
        extra = 2;
        cp = c & 0x0Fu;
    } else if ((c & 0xF8u) == 0xF0u) {
        extra = 3;
        cp = c & 0x07u;
    } else {
        ++offset;
        return 0xFFFDu;
    }
    // offset + extra is the index of the sequence's last byte, so a sequence cut off by the end of
    // the text is caught before it is read.
    if (offset + extra >= text.size()) {
        ++offset;
        return 0xFFFDu;
    }
    for (size_t i = 1; i <= extra; ++i) {
        uint32_t b = at(offset + i);
        if ((b & 0xC0u) != 0x80u) {
            ++offset;
            return 0xFFFDu;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, and
        // offset moves by 3.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    offset += extra + 1;
    return cp;
}

// For "a<b>b</b>" followed by a newline and "c", the runs are text [0, 1), text [4, 5), a break
// [9, 10) and text [10, 11), with first visible ordinals 0, 1, 2 and 3. The stacks are local, so
// an unclosed tag styles the rest of this text and nothing after it.
void RichText::Parse(std::string_view source, std::vector<TextRun>& runs) {
    runs.clear();
    TagStack<glm::vec4> colors;
    TagStack<SizeEntry> sizes;
    uint32_t visible = 0;
    // Start of the text not yet emitted, as a byte offset and as a visible ordinal; the two must
    // be moved together.
    size_t textStart = 0;
    uint32_t textVisible = 0;

    auto styled = [&](TextRunKind kind) {
        TextRun run;
        run.kind = kind;
        run.firstVisible = visible;
        if (!colors.Empty()) {
            run.hasColor = true;
            run.color = colors.Top();
        }
        if (!sizes.Empty()) {
            run.size = sizes.Top().size;
            run.sizeScale = sizes.Top().scale;
        }
        return run;
    };
    // Emits the pending text with the style in force now, so it has to run before a tag changes a
    // stack. It uses textVisible because visible has already moved past the text. An empty range
    // adds nothing, and the caller must then move textStart.
    auto flush = [&](size_t upTo) {
        if (upTo > textStart) {
            TextRun run = styled(TextRunKind::Text);
            run.begin = static_cast<uint32_t>(textStart);
            run.end = static_cast<uint32_t>(upTo);
            run.firstVisible = textVisible;
            runs.push_back(run);
        }
    };
    // Emits a one-character item such as a break or tab. Pending text goes out first to keep the
    // runs in source order.
    auto single = [&](TextRunKind kind, size_t at, size_t next) {
        flush(at);
        TextRun run = styled(kind);
        run.begin = static_cast<uint32_t>(at);
        run.end = static_cast<uint32_t>(next);
        runs.push_back(run);
        ++visible;
        textStart = next;
        textVisible = visible;
    };

    size_t pos = 0;
    while (pos < source.size()) {
        char c = source[pos];
        if (c == '<') {
            size_t close = source.find('>', pos + 1);
            // A '<' that meets another '<' before any '>' is literal. In "a < b<br>" the first one
            // stays text and the break is still recognised.
            size_t nextOpen = source.find('<', pos + 1);
            Tag tag;
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                ReadTag(source.substr(pos + 1, close - pos - 1), tag)) {
                flush(pos);
                size_t next = close + 1;
                // Only breaks and sprites add to visible; the other tags take up source bytes but
                // no ordinal.
                switch (tag.kind) {
                case TagKind::Color: colors.Push(tag.color); break;
                case TagKind::EndColor: colors.Pop(); break;
                case TagKind::Size: sizes.Push(tag.size); break;
                case TagKind::EndSize: sizes.Pop(); break;
                case TagKind::LineBreak: {
                    // The range covers the whole tag, and the run takes its ordinal before visible
                    // is raised.
                    TextRun run = styled(TextRunKind::LineBreak);
                    run.begin = static_cast<uint32_t>(pos);
                    run.end = static_cast<uint32_t>(next);
                    runs.push_back(run);
                    ++visible;
                    break;
                }
                case TagKind::Sprite: {
                    TextRun run = styled(TextRunKind::Sprite);
                    run.begin = static_cast<uint32_t>(pos);
                    run.end = static_cast<uint32_t>(next);
                    run.spriteIndex = tag.spriteIndex;
                    run.spriteSheet = tag.sheet;
                    run.spriteName = tag.name;
                    run.tint = tag.tint;
                    runs.push_back(run);
                    ++visible;
                    break;
                }
                case TagKind::Ignored:
                case TagKind::None: break;
                }
                pos = next;
                textStart = pos;
                textVisible = visible;
                continue;
            }
            // The rejected '<' joins the pending text and counts as one character; the scan goes
            // on right behind it, so the would-be tag's content is read as ordinary text.
            ++visible;
            ++pos;
            continue;
        }
        if (c == '\n') {
            single(TextRunKind::LineBreak, pos, pos + 1);
            ++pos;
            continue;
        }
        if (c == '\r') {
            // "\r\n" is one break; a lone "\r" is one too.
            size_t next = (pos + 1 < source.size() && source[pos + 1] == '\n') ? pos + 2 : pos + 1;
            single(TextRunKind::LineBreak, pos, next);
            pos = next;
            continue;
        }
        if (c == '\t') {
            single(TextRunKind::Tab, pos, pos + 1);
            ++pos;
            continue;
        }
        // Localised texts write breaks and tabs as the escapes "\n" and "\t".
        if (c == '\\' && pos + 1 < source.size() && (source[pos + 1] == 'n' || source[pos + 1] == 't')) {
            single(source[pos + 1] == 'n' ? TextRunKind::LineBreak : TextRunKind::Tab, pos, pos + 2);
            pos += 2;
            continue;
        }
        size_t next = pos;
        // The code point itself is not needed, only the step: a multi-byte character counts once,
        // and so does a malformed byte.
        DecodeUtf8(source, next);
        ++visible;
        pos = next;
    }
    // Text after the last tag or break has not been emitted yet.
    flush(source.size());
}

// Must count exactly as Parse does, so a new tag or escape that is visible there needs the same
// step here.
uint32_t RichText::VisibleCount(std::string_view source) {
    // Counted without building runs so it costs nothing to call every frame.
    uint32_t visible = 0;
    size_t pos = 0;
    while (pos < source.size()) {
        char c = source[pos];
        if (c == '<') {
            size_t close = source.find('>', pos + 1);
            size_t nextOpen = source.find('<', pos + 1);
            Tag tag;
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                ReadTag(source.substr(pos + 1, close - pos - 1), tag)) {
                // ReadTag also accepts colour, size and style tags, which are skipped without
                // counting.
                if (tag.kind == TagKind::Sprite || tag.kind == TagKind::LineBreak) ++visible;
                pos = close + 1;
                continue;
            }
            ++visible;
            ++pos;
            continue;
        }
        // Only the two-byte break needs a case of its own. A lone "\r", a newline or a tab is a
        // single ASCII byte, which the decoding step below counts as one.
        if (c == '\r' && pos + 1 < source.size() && source[pos + 1] == '\n') {
            ++visible;
            pos += 2;
            continue;
        }
        if (c == '\\' && pos + 1 < source.size() && (source[pos + 1] == 'n' || source[pos + 1] == 't')) {
            ++visible;
            pos += 2;
            continue;
        }
        size_t next = pos;
        DecodeUtf8(source, next);
        ++visible;
        pos = next;
    }
    return visible;
}

} // namespace Engine::UI
