#pragma once
// A rich-text element: its string, font and layout settings; laid out again only when one changes.

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine::UI {

class Text : public Graphic {
public:
    Text();
    Text(const Text& other) = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);                         // Reuses the string's storage
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);                    // None: the default font
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    void SetAutoSize(bool on, float minSize, float maxSize);
    bool AutoSize() const { return _settings.autoSize; }
    float AutoSizeMin() const { return _settings.minSize; }
    float AutoSizeMax() const { return _settings.maxSize; }
    void SetAutoSizeMax(float maxSize);                          // Keeps auto-size on or off as it is
    glm::vec2 OutlineOffset() const { return _settings.outlineOffset; }
    bool HasOutline() const { return _settings.outline; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v);
    void SetWordWrap(bool on);
    void SetLineSpacing(float hundredths);                       // Extra per line, in hundredths of the size
    void SetMaxVisibleCharacters(uint32_t count);                // Typewriter reveal
    uint32_t MaxVisibleCharacters() const { return _settings.maxVisible; }
    void ShowAllCharacters() { SetMaxVisibleCharacters(std::numeric_limits<uint32_t>::max()); }
    void SetOutline(bool on, glm::vec2 offset = {1.0f, -1.0f}, glm::vec4 color = {0.0f, 0.0f, 0.0f, 0.5f});
    void SetSpriteSheet(std::shared_ptr<SpriteSheet> sheet);     // Sheet of <sprite=N>
    void SetSpriteLibrary(const SpriteSheetLibrary* library);    // Named sheets (the global library when none)

    float PreferredWidth();                                      // Longest unwrapped line at the size used
    float PreferredHeight();                                     // Height of the lines wrapped in the rectangle
    uint32_t VisibleCharacterCount();                            // Characters a full reveal shows
    float FontSizeUsed();                                        // After auto-size
    const TextLayout& Layout();                                  // Laid out now if anything changed (quads at full alpha)
    uint64_t LayoutCount() const { return _layoutCount; }        // Layouts so far (tests)

    void Populate(UIMeshSink& sink, const Rect& rect) override;

    static std::shared_ptr<Font> DefaultFont();                  // Noto Sans with the consent scripts as fall-backs
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static void AddScriptFallbacks(Font& font);                  // Arabic, Hebrew, Devanagari, Thai; throws ResourceError
    static SpriteSheetLibrary& GlobalSprites();                  // The named sheets of rich text

protected:
    void OnColorChanged() override {
        glm::vec4 c = Color();
        if (glm::vec3(c) != _laidOutRgb) _dirty = true;
    }

private:
    void Relayout(const Rect& rect);

    std::string _text;
    std::shared_ptr<Font> _font;
    std::shared_ptr<SpriteSheet> _sheet;
    const SpriteSheetLibrary* _library = nullptr;
    TextSettings _settings;
    TextLayout _layout;
    Rect _laidOutIn;
    glm::vec3 _laidOutRgb{-1.0f};
    bool _dirty = true;
    uint64_t _layoutCount = 0;
};

} // namespace Engine::UI
