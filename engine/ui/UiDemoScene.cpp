/*
 * Builds a demonstration interface entirely in code, with its icons and panel tile computed pixel
 * by pixel. Build creates a camera, an event system and a canvas, then hangs a panel under the
 * canvas and everything else under the panel: rich, Cyrillic and Arabic text, a button, an
 * invisible group and a scrolling list of 30 rows. MakeRect places each interface object and Label
 * builds on it for text. The icon sheet and the panel sprite are each made once and shared by the
 * elements that show them.
 */
#include "engine/ui/UiDemoScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Engine::UI {
namespace {

// Icons drawn in code: a yellow coin and a green gem side by side, a white rounded panel tile.
std::shared_ptr<SpriteSheet> MakeIcons() {
    // Two cells of 64 by 64, matching the 2 by 1 grid below: the coin becomes sprite 0 and the gem
    // sprite 1, the numbers used in the text tags.
    const int w = 128, h = 64;
    // Starts fully transparent, so pixels outside both shapes need no writing.
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
            // Distance from the middle of the pixel to the middle of its own cell. The half pixel
            // keeps the shapes symmetric, and a reach of 28 in a half-width of 32 leaves a clear
            // margin of 4.
            float cx = (x < 64 ? 32.0f : 96.0f) - (static_cast<float>(x) + 0.5f);
            float cy = 32.0f - (static_cast<float>(y) + 0.5f);
            if (x < 64 && cx * cx + cy * cy < 28.0f * 28.0f) {
                p[0] = 255, p[1] = 210, p[2] = 0, p[3] = 255;
            } else if (x >= 64 && std::abs(cx) + std::abs(cy) < 28.0f) {
                // Summing the two distances instead of squaring them gives a diamond.
                p[0] = 255, p[1] = 255, p[2] = 255, p[3] = 255;  // white, tinted by the text colour
            }
        }
    }
    auto texture = std::make_shared<Texture>(w, h, std::move(px));
    texture->SetName("Demo icons");
    auto sheet = SpriteSheet::FromGrid("demo_icons", texture, {static_cast<float>(w), static_cast<float>(h)}, 2, 1);
    return sheet;
}

std::shared_ptr<Sprite> MakePanelSprite() {
    const int n = 32;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 255);
    // Corners cut round so slicing shows.
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // How far the pixel lies beyond the inner 16 by 16 square, zero within its span. Pixel
            // (0, 0) gets 7.5 both ways, and 112.5 exceeds 64, so it is cut; pixel (2, 2) gets 5.5
            // both ways, 60.5, and stays. At the middle of an edge one distance is zero, so
            // straight edges are never cut.
            float dx = std::max(0.0f, std::abs(static_cast<float>(x) + 0.5f - 16.0f) - 8.0f);
            float dy = std::max(0.0f, std::abs(static_cast<float>(y) + 0.5f - 16.0f) - 8.0f);
            if (dx * dx + dy * dy > 64.0f) px[static_cast<size_t>((y * n + x) * 4 + 3)] = 0;
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "panel";
    sprite->texture = std::make_shared<Texture>(n, n, std::move(px));
    sprite->textureSize = {static_cast<float>(n), static_cast<float>(n)};
    sprite->rect = {0, 0, static_cast<float>(n), static_cast<float>(n)};
    // Wider than the corner radius of 8, so the whole curve lies in the corner pieces and is not
    // stretched when the sprite is sliced.
    sprite->border = {12, 12, 12, 12};
    return sprite;
}

GameObject& MakeRect(const char* name, GameObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pos,
                 glm::vec2 size) {
    GameObject& o = GameObject::Create(name, &parent);
    o.SetLayer(Layers::UI);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return o;
}

Text& Label(const char* name, GameObject& parent, glm::vec2 pos, glm::vec2 size, std::string_view text, float fontSize) {
    // Both anchors sit at the middle of the parent's top edge, so positions count from there and a
    // negative y goes down.
    GameObject& o = MakeRect(name, parent, {0.5f, 1.0f}, {0.5f, 1.0f}, pos, size);
    auto& t = o.AddComponent<Text>();
    t.SetFontSize(fontSize);
    t.SetText(text);
    return t;
}

} // namespace

void UiDemoScene::Build(Scene&) {
    // A plain camera behind the interface clears the screen.
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor({0.10f, 0.12f, 0.18f, 1.0f});

    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& root = GameObject::Create("Demo");
    root.AddComponent<Canvas>();
    auto icons = MakeIcons();

    GameObject& panel = MakeRect("Panel", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0, 0}, {-80, -160});
    auto& panelImage = panel.AddComponent<Image>();
    panelImage.SetSprite(MakePanelSprite());
    panelImage.SetType(ImageType::Sliced);
    // The tile is white, so this colour becomes the panel's; the button reuses the same sprite in
    // green.
    panelImage.SetColor({0.22f, 0.25f, 0.34f, 1.0f});

    GameObject& icon = MakeRect("Icon", panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -110}, {140, 140});
    icon.AddComponent<Image>().SetSprite(icons->GetShared(0));

    Text& rich = Label("RichText", panel, {0, -300}, {900, 110},
                       "<color=#ffd700>Coins</color> 12.5K <sprite=0> <color=#7f7>gems <sprite=1 tint=1></color>", 64);
    // The sprite tags in the text name no sheet, so they are looked up in this one. The coin has
    // no tint and keeps its yellow; the gem is white and, with tint=1, takes the green of the
    // colour tag around it.
    rich.SetSpriteSheet(icons);
    rich.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Text& cyrillic = Label("Cyrillic", panel, {0, -420}, {900, 90}, "Привет! Строим башню выше.", 52);
    cyrillic.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    // Already shaped and in display order, as the consent texts arrive.
    Text& arabic = Label("Arabic", panel, {0, -520}, {900, 90},
                         "\xEF\xBA\x8E\xEF\xBA\xA3\xEF\xBA\xAE\xEF\xBB\xA3 \xEF\xBA\x8E\xEF\xBA\xB7\xEF\xBB\xBC\xEF\xBA\x8D", 56);
    arabic.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

    GameObject& button = MakeRect("Button", panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -680}, {420, 130});
    auto& buttonImage = button.AddComponent<Image>();
    buttonImage.SetSprite(panelImage.GetSprite());
    buttonImage.SetType(ImageType::Sliced);
    buttonImage.SetColor({0.20f, 0.62f, 0.30f, 1.0f});
    auto& b = button.AddComponent<Button>();
    Text& buttonLabel = Label("Label", button, {0, 0}, {400, 120}, "Build", 60);
    // Label anchors to the top middle, which suits the panel's texts; here the text should span
    // the button instead.
    buttonLabel.GetRectTransform().Stretch();
    buttonLabel.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    // Keeps the text out of pointer hits, so that a click on the word reaches the button.
    buttonLabel.SetRaycastTarget(false);
    // The handler holds a reference to the label, so the label must live as long as the button can
    // be clicked. It is the button's child.
    b.OnClick().Add([&buttonLabel] { buttonLabel.SetText("Built!"); });

    // A group at alpha 0: the red square under it must not show.
    GameObject& hidden = MakeRect("Hidden", panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {300, -110}, {140, 140});
    hidden.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    GameObject& red = MakeRect("Red", hidden, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    red.AddComponent<Image>().SetColor({1, 0, 0, 1});

    GameObject& list = MakeRect("List", panel, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 520}, {800, 800});
    list.AddComponent<Image>().SetColor({0.12f, 0.13f, 0.18f, 1.0f});
    // The content is 3300 units tall and the list 800, so rows outside the list have to be
    // clipped.
    list.AddComponent<RectMask2D>();
    auto& scroll = list.AddComponent<ScrollRect>();
    GameObject& content = MakeRect("Content", list, {0.0f, 1.0f}, {1.0f, 1.0f}, {0, 0}, {0, 30 * 110.0f});
    // With the pivot at the top middle, position 0 puts the content's top edge on the list's top
    // edge, so the list opens at its first row. The position is set after the pivot because its
    // meaning depends on it.
    content.GetComponent<RectTransform>()->SetPivot({0.5f, 1.0f});
    content.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    scroll.SetContent(content.GetComponent<RectTransform>());
    for (int i = 0; i < 30; ++i) {
        // Rows are 110 apart and 96 high, leaving gaps of 14. Row 0 is centred at -55 and row 29
        // at -3245, which is 55 short of the content's 3300. A change in the number of rows or
        // their spacing must also be made in the content's height above.
        GameObject& row = MakeRect("Row", content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0, -55.0f - 110.0f * static_cast<float>(i)},
                               {-40, 96});
        row.AddComponent<Image>().SetColor(i % 2 ? glm::vec4(0.30f, 0.34f, 0.46f, 1) : glm::vec4(0.26f, 0.29f, 0.40f, 1));
        // The first row reads "Floor 1", a coin and 150; the last reads "Floor 30", a coin and
        // 4500.
        std::string label = "Floor " + std::to_string(i + 1) + "  <sprite=0> " + std::to_string((i + 1) * 150);
        Text& t = Label("Label", row, {0, 0}, {0, 0}, label, 48);
        t.GetRectTransform().Stretch();
        // Each text needs the sheet set on it, or its coin tag finds no sprite and takes no room.
        t.SetSpriteSheet(icons);
        t.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        t.SetRaycastTarget(false);
    }
}

} // namespace Engine::UI
