/*
 * Checks that JSON layout files become trees of game objects with their interface components, and
 * that faulty files are reported precisely and leave nothing behind. The fixture registers the
 * component types and a sprite sheet, and Write puts layout files under a temporary resource root;
 * both must be done before Layout::Load looks for them. The tests then inspect the loaded tree or
 * the LayoutError. TestPopup stands at the centre: its fields are bound to elements by path, and
 * the clone tests check that these references are moved over to the copy's own elements.
 */
#include "engine/ui/Layout.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/TempResources.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Engine::UI;
using Engine::GameObject;

// A component of the kind the game registers: element fields, values, a template and lists.
class TestPopup : public Engine::Component {
public:
    // Field declares a binding that the layout must supply, or loading fails with "is unbound".
    // Optional leaves the member at its initial value when the key is absent. The type of the
    // member decides what is accepted: a Button* needs an element that has a Button, an int needs
    // a whole number, and a vector takes a list.
    static void Fields(Binder<TestPopup>& b) {
        b.Field("ok", &TestPopup::ok);
        b.Field("panel", &TestPopup::panel);
        b.Optional("title", &TestPopup::title);
        b.Optional("root", &TestPopup::root);
        b.Optional("delay", &TestPopup::delay);
        b.Optional("count", &TestPopup::count);
        b.Optional("loop", &TestPopup::loop);
        b.Optional("label", &TestPopup::label);
        b.Optional("tint", &TestPopup::tint);
        b.Optional("icon", &TestPopup::icon);
        b.Optional("point", &TestPopup::point);
        b.Optional("slots", &TestPopup::slots);
        b.Optional("holder", &TestPopup::holder);
    }
    Button* ok = nullptr;
    RectTransform* panel = nullptr;
    Text* title = nullptr;
    GameObject* root = nullptr;
    // The initial values from here on differ from those that kPopup binds, so a binding that was
    // skipped cannot pass for one that worked.
    float delay = -1.0f;
    int count = -1;
    bool loop = false;
    std::string label = "unset";
    glm::vec4 tint{0.0f};
    std::shared_ptr<Sprite> icon;
    GameObject* point = nullptr;
    std::vector<Image*> slots;
    Engine::Transform* holder = nullptr;
    // Stays false both when Awake ran too early and when it has not run at all. The check on the
    // inactive template relies on the second case.
    bool boundAtAwake = false;

protected:
    void Awake() override { boundAtAwake = ok != nullptr && panel != nullptr; }
};

// Has no Fields function and can still be registered; a bind key given for it is reported as
// undeclared.
class NoFields : public Engine::Component {};

class LayoutTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LayoutTypes::Register<TestPopup>("TestPopup");
        LayoutTypes::Register<NoFields>("NoFields");
        // Layouts name a sprite by sheet and sprite name, so the entry "pill" in this sheet is
        // reached as "Test/pill".
        auto sheet = std::make_shared<SpriteSheet>("Test");
        for (const char* name : {"panel", "pill", "pill_down", "gray"}) {
            auto s = std::make_shared<Sprite>();
            s->name = name;
            // The "Native" element takes its size from this rect, which is why its test expects 40
            // by 20.
            s->rect = {0, 0, 40, 20};
            s->border = {8, 8, 8, 8};
            sheet->Add(std::move(s));
        }
        Layout::SetSheet(sheet);
    }
    void TearDown() override {
        // Layout is used through static calls, so what it caches outlives the fixture. Without
        // this, something cached by one test could reach the next, where a name such as "Holder"
        // stands for a different file.
        Layout::ClearCaches();
        UiFixture::TearDown();
    }
    // The name may contain a folder, as in "Templates/Point", hence the creation of parent
    // directories. An existing file is replaced, which the loop over kBroken relies on. The
    // temporary stream closes at the end of its statement, so the text is on disk before a
    // following Load reads it.
    void Write(const std::string& name, const std::string& text) {
        auto path = _resources.Path() / "UI/Layouts" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    TestSupport::TempResources _resources;
};

// Binds every field of TestPopup. Paths start at the element that holds the component, and "." is
// that element itself. The "@" prefix names another layout file to be used as a template, so
// kPoint has to be written as "Templates/Point" before this layout is loaded.
const char* kPopup = R"({
  "name": "Popup",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
  "children": [
    {"name": "Panel", "rect": {"size": [600, 400]}, "image": {"sprite": "Test/panel", "type": "sliced"},
     "children": [
       {"name": "Title", "text": {"text": "Hello"}},
       {"name": "Ok", "rect": {"position": [0, -120], "size": [300, 100]},
        "image": {"sprite": "Test/pill"}, "button": {"transition": "spriteSwap", "pressed": "Test/pill_down"}},
       {"name": "Slot0", "image": {}},
       {"name": "Slot1", "image": {}}
     ]}
  ],
  "components": [{"type": "TestPopup", "bind": {
    "ok": "Panel/Ok", "panel": "Panel", "title": "Panel/Title", "root": ".", "delay": 0.3, "count": 7,
    "loop": true, "label": "ok", "tint": "#ff800040", "icon": "Test/gray", "point": "@Templates/Point",
    "slots": ["Panel/Slot0", "Panel/Slot1"], "holder": "Panel"}}]
})";

// The components key stands before the button key although "ok" needs that Button, so binding must
// not depend on the order of keys within an element.
const char* kPoint = R"({"name": "Point", "text": {"text": "+1"}, "children": [{"name": "Icon", "image": {}}],
  "components": [{"type": "TestPopup", "bind": {"ok": ".", "panel": "."}}],
  "button": {}})";

TEST_F(LayoutTest, ElementKindsSetWhatAnEditorWould) {
    const char* shipped = std::getenv("KELDRIN_RESOURCES");
    ASSERT_NE(shipped, nullptr);
    std::filesystem::create_directories(_resources.Path() / "Fonts");
    // The "Label" element names this font, which is looked up under the temporary root, so the
    // real file has to be copied there before the layout loads.
    std::filesystem::copy_file(std::filesystem::path(shipped) / "Fonts/NotoSans-Regular.ttf",
                               _resources.Path() / "Fonts/NotoSans-Regular.ttf");
    // The raw literal ends at the first closing parenthesis followed by a double quote, so no JSON
    // string in here may end in a parenthesis.
    Write("Kinds", R"({
      "name": "Kinds", "canvas": {"sortingOrder": 3}, "eventSystem": true, "layer": "UI",
      "children": [
        {"name": "Rect", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "position": [0, -10], "size": [-40, 200]},
         "scale": [2, 3], "rotation": 90},
        {"name": "Offsets", "tag": "FastBuild", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 20], "offsetMax": [-30, -40]}},
        {"name": "Filled", "image": {"sprite": "Test/pill", "type": "filled", "fillMethod": "radial", "fillOrigin": "top",
                                     "fillAmount": 0.25, "clockwise": false, "color": [1, 0, 0, 0.5], "raycast": false}},
        {"name": "Native", "image": {"sprite": "Test/pill", "nativeSize": true}},
        {"name": "Raw", "rawImage": {"uvRect": [0, 0.5, 1, 0.5], "color": "#00ff00"}},
        {"name": "Label", "text": {"text": "<sprite=0> 12", "font": "Fonts/NotoSans-Regular", "size": 48,
                                   "autoSize": [20, 60], "align": "center middle", "wrap": false,
                                   "outline": {"offset": [3, -3], "color": "#102040"}, "color": "#ffffff",
                                   "spriteSheet": "Test"}},
        {"name": "Button", "image": {}, "children": [{"name": "Face", "image": {}}],
         "button": {"transition": "colorTint", "target": "Face", "interactable": false,
                    "colors": {"normal": "#ffffff", "pressed": "#808080", "disabled": "#40404080"}}},
        {"name": "Group", "canvasGroup": {"alpha": 0.5, "interactable": false, "blocksRaycasts": false,
                                          "ignoreParentGroups": true}},
        {"name": "Scroll", "mask": true, "scroll": {"content": "Content", "horizontal": true, "vertical": false,
                                                    "movement": "clamped", "inertia": false},
         "children": [{"name": "Content"}]},
        {"name": "Hidden", "active": false},
        {"name": "Template", "template": true}
      ]})");
    auto& parent = MakeCanvas("Parent").GetGameObject();
    GameObject& root = Layout::Load("Kinds", &parent);
    EXPECT_EQ(root.Parent(), &parent);
    EXPECT_EQ(Own<Canvas>(root).SortingOrder(), 3);
    EXPECT_NE(root.GetComponent<EventSystem>(), nullptr);
    EXPECT_EQ(root.Layer(), Engine::Layers::UI);
    EXPECT_TRUE(root.GetTransform().Find("Offsets")->GetGameObject().CompareTag("FastBuild"));   // touch readers look for it

    auto* rect = &Part<RectTransform>(root, "Rect");
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->Pivot(), glm::vec2(0.5f, 1));
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, -10));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(-40, 200));
    // The layout gives two numbers for the scale; z is left at 1.
    EXPECT_EQ(rect->GetTransform().LocalScale(), glm::vec3(2, 3, 1));
    EXPECT_NEAR(rect->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
    auto* offsets = &Part<RectTransform>(root, "Offsets");
    EXPECT_EQ(offsets->OffsetMin(), glm::vec2(10, 20));
    // With the anchors on the parent's corners, these values inset the element by 10 and 20 at the
    // lower left and by 30 and 40 at the upper right.
    EXPECT_EQ(offsets->OffsetMax(), glm::vec2(-30, -40));

    auto* filled = &Part<Image>(root, "Filled");
    EXPECT_EQ(filled->GetSprite()->name, "pill");
    EXPECT_EQ(filled->Type(), ImageType::Filled);
    EXPECT_EQ(filled->Method(), FillMethod::Radial360);
    EXPECT_EQ(filled->Origin(), FillOrigin::Top);
    EXPECT_FLOAT_EQ(filled->FillAmount(), 0.25f);
    EXPECT_FALSE(filled->FillClockwise());
    EXPECT_EQ(filled->Color(), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_FALSE(filled->RaycastTarget());
    EXPECT_EQ(Part<RectTransform>(root, "Native").SizeDelta(),
              glm::vec2(40, 20));
    auto* raw = &Part<RawImage>(root, "Raw");
    EXPECT_EQ(raw->UvRect(), (Rect{0, 0.5f, 1, 0.5f}));
    // Six hex digits carry no alpha, which then becomes 1.
    EXPECT_EQ(raw->Color(), glm::vec4(0, 1, 0, 1));

    auto* label = &Part<Text>(root, "Label");
    EXPECT_EQ(label->GetText(), "<sprite=0> 12");
    ASSERT_NE(label->GetFont(), nullptr);
    // This is the name the font gives itself, not the resource path it was loaded by.
    EXPECT_EQ(label->GetFont()->Name(), "Noto Sans Regular");
    EXPECT_FLOAT_EQ(label->FontSize(), 48.0f);
    EXPECT_TRUE(label->AutoSize());
    EXPECT_FLOAT_EQ(label->AutoSizeMin(), 20.0f);
    EXPECT_FLOAT_EQ(label->AutoSizeMax(), 60.0f);
    EXPECT_TRUE(label->HasOutline());
    EXPECT_EQ(label->OutlineOffset(), glm::vec2(3, -3));

    auto& buttonObject = Child(root, "Button");
    auto* button = &Own<Button>(buttonObject);
    EXPECT_EQ(button->Transition(), ButtonTransition::ColorTint);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(button->TargetGraphic(), &Part<Image>(buttonObject, "Face"));

    auto* group = &Part<CanvasGroup>(root, "Group");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(group->IgnoreParentGroups());

    auto& scrollObject = Child(root, "Scroll");
    EXPECT_NE(scrollObject.GetComponent<RectMask2D>(), nullptr);
    // The path starts at the scroll element. Its "scroll" key is written before the "children"
    // that hold "Content", so the reference can be resolved only once the children exist.
    EXPECT_EQ(Own<ScrollRect>(scrollObject).ContentSet(),
              &Part<RectTransform>(scrollObject, "Content"));

    EXPECT_FALSE(Child(root, "Hidden").ActiveSelf());
    EXPECT_FALSE(Child(root, "Template").ActiveSelf());
    // Every element is an interface rectangle.
    for (GameObject* child : root.Children()) EXPECT_NE(child->GetComponent<RectTransform>(), nullptr) << child->Name();
}

TEST_F(LayoutTest, ComponentsAreBoundBeforeAwakeWithEveryKindOfField) {
    Write("Popup", kPopup);
    Write("Templates/Point", kPoint);
    GameObject& root = Layout::Load("Popup", nullptr);
    auto* popup = &Own<TestPopup>(root);
    // Awake took this snapshot itself, so true means that both required fields were set before it
    // ran, not merely by the time Load returned.
    EXPECT_TRUE(popup->boundAtAwake);
    auto& panel = Child(root, "Panel");
    EXPECT_EQ(popup->ok, &Part<Button>(panel, "Ok"));
    EXPECT_EQ(popup->panel, panel.GetComponent<RectTransform>());
    EXPECT_EQ(popup->title->GetText(), "Hello");
    EXPECT_EQ(popup->root, &root);
    EXPECT_FLOAT_EQ(popup->delay, 0.3f);
    EXPECT_EQ(popup->count, 7);
    EXPECT_TRUE(popup->loop);
    EXPECT_EQ(popup->label, "ok");
    // In "#ff800040" green is 0x80 = 128 and alpha is 0x40 = 64, each divided by 255.
    EXPECT_NEAR(popup->tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(popup->tint.a, 64.0f / 255.0f, 1e-6f);
    EXPECT_EQ(popup->icon->name, "gray");
    ASSERT_EQ(popup->slots.size(), 2u);
    EXPECT_EQ(popup->slots[1], &Part<Image>(panel, "Slot1"));
    EXPECT_EQ(popup->holder, &panel.GetTransform());
    // The template loads once, inactive, under the layout's root, with its own component bound.
    ASSERT_NE(popup->point, nullptr);
    EXPECT_EQ(popup->point->Parent(), &root);
    EXPECT_FALSE(popup->point->ActiveSelf());
    auto* pointPopup = &Own<TestPopup>(*popup->point);
    EXPECT_EQ(pointPopup->ok, popup->point->GetComponent<Button>());
    EXPECT_EQ(pointPopup->panel, popup->point->GetComponent<RectTransform>());
    EXPECT_FALSE(pointPopup->boundAtAwake);   // Inactive: not awoken yet
}

// One faulty layout and what its LayoutError must report. The element is a path below the layout's
// root and is empty for the root itself. The field is a dotted key path such as "image.sprite", or
// the bare name of the field when a binding is at fault.
struct BrokenCase {
    const char* name;
    const char* layout;      // The file "Broken"
    const char* element;
    const char* field;
    const char* problem;     // A part of the message
};

// Apart from its one fault a row should be valid, or another error may be reported first; that is
// why rows binding "ok" to "." also carry a button. A child without a name has no path, so it is
// reported against its parent. The last row is an ordinary literal with \n escapes because its
// line number matters: the missing value sits on the third line.
const BrokenCase kBroken[] = {
    {"unknown key", R"({"name": "R", "imgae": {}})", "", "imgae", "unknown key \"imgae\""},
    {"unknown nested key", R"({"name": "R", "children": [{"name": "Panel", "image": {"colour": "#fff"}}]})", "Panel",
     "image.colour", "unknown key \"colour\""},
    {"unknown value", R"({"name": "R", "image": {"type": "tiled"}})", "", "image.type", "unknown value \"tiled\""},
    {"unknown type", R"({"name": "R", "components": [{"type": "Nope"}]})", "", "components[0].type",
     "unknown component type \"Nope\""},
    {"unknown sprite", R"({"name": "R", "children": [{"name": "A", "children": [{"name": "B", "image": {"sprite": "Test/nope"}}]}]})",
     "A/B", "image.sprite", "unknown sprite \"Test/nope\""},
    {"unknown sheet", R"({"name": "R", "image": {"sprite": "Nosheet/coin"}})", "", "image.sprite",
     "unknown sprite sheet \"Nosheet\""},
    {"unknown font", R"({"name": "R", "text": {"font": "Fonts/Missing"}})", "", "text.font", "unknown font"},
    {"unknown layer", R"({"name": "R", "layer": "Sky"})", "", "layer", "unknown layer"},
    {"element lacks the component",
     R"({"name": "R", "children": [{"name": "Panel", "children": [{"name": "Ok"}]}],
         "components": [{"type": "TestPopup", "bind": {"ok": "Panel/Ok", "panel": "Panel"}}]})",
     "", "ok", "Panel/Ok has no Button"},
    {"no such element", R"({"name": "R", "children": [{"name": "Panel", "children": [{"name": "Card",
         "components": [{"type": "TestPopup", "bind": {"ok": "Okk", "panel": "."}}]}]}]})",
     "Panel/Card", "ok", "no element \"Okk\""},
    {"field unbound", R"({"name": "R", "button": {}, "components": [{"type": "TestPopup", "bind": {"ok": "."}}]})", "",
     "panel", "field \"panel\" is unbound"},
    {"field undeclared", R"({"name": "R", "button": {}, "components": [{"type": "NoFields", "bind": {"speed": 2}}]})",
     "", "speed", "declares no field \"speed\""},
    {"wrong value", R"({"name": "R", "button": {}, "components": [{"type": "TestPopup",
         "bind": {"ok": ".", "panel": ".", "delay": "soon"}}]})", "", "delay", "needs a number"},
    {"whole number", R"({"name": "R", "button": {}, "components": [{"type": "TestPopup",
         "bind": {"ok": ".", "panel": ".", "count": 1.5}}]})", "", "count", "needs a whole number"},
    {"bad colour", R"({"name": "R", "image": {"color": "#12345"}})", "", "image.color", "needs a colour"},
    {"missing template", R"({"name": "R", "button": {}, "components": [{"type": "TestPopup",
         "bind": {"ok": ".", "panel": ".", "point": "@Templates/Gone"}}]})", "", "point", "no template"},
    {"unnamed child", R"({"name": "R", "children": [{"image": {}}]})", "", "name", "needs a name"},
    {"two graphics", R"({"name": "R", "image": {}, "text": {}})", "", "image", "one graphic"},
    {"missing include", R"({"name": "R", "children": [{"name": "A", "include": "Templates/Gone"}]})", "A", "include",
     "no layout \"UI/Layouts/Templates/Gone.json\""},
    {"bad override path", R"({"name": "R", "children": [{"name": "A", "include": "Templates/Frame",
         "overrides": {"Panel/Nope": {"active": false}}}]})", "A", "overrides", "has no element \"Panel/Nope\""},
    {"bad JSON", "{\n  \"name\": \"R\",\n  \"image\": {\"sprite\": }\n}", "", "", "bad JSON at line 3"},
};

TEST_F(LayoutTest, EachProblemNamesFileElementAndFieldAndLeavesNothing) {
    // The "bad override path" row includes this template, which has "Panel" but no "Panel/Nope".
    Write("Templates/Frame", R"({"name": "Frame", "children": [{"name": "Panel", "children": [{"name": "Title"}]}]})");
    auto& parent = MakeCanvas("Parent").GetGameObject();
    for (const BrokenCase& c : kBroken) {
        SCOPED_TRACE(c.name);
        // The rows share one file name, so a failed load must not leave its content cached under
        // "Broken", or the next row would see the old fault.
        Write("Broken", c.layout);
        try {
            Layout::Load("Broken", &parent);
            // Not fatal, so the remaining rows still run. SCOPED_TRACE adds the name of the row to
            // the message.
            ADD_FAILURE() << "loaded";
        } catch (const LayoutError& e) {
            // Holds for a missing include or template as well: the file to blame is the one that
            // names it.
            EXPECT_EQ(e.File(), "UI/Layouts/Broken.json");
            EXPECT_EQ(e.Element(), c.element);
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(e.File()), std::string::npos);
        }
        EXPECT_TRUE(parent.Children().empty());
        // The one root object is the "Parent" canvas. Together with the line above, this shows
        // that a half-built tree is removed both from the parent and from the scene.
        EXPECT_EQ(Engine::SceneManager::ActiveScene().RootObjects().size(), 1u);
    }
}

TEST_F(LayoutTest, IncludesTakeOverridesAndTheirOwnKeys) {
    Write("Templates/PopupFrame", R"({
      "name": "PopupFrame", "rect": {"size": [800, 900], "position": [0, 50]},
      "children": [
        {"name": "Panel", "image": {"sprite": "Test/panel", "type": "sliced"},
         "children": [{"name": "Ribbon", "children": [{"name": "Title", "text": {"text": "Title", "size": 50}}]},
                      {"name": "Close", "button": {}, "image": {}}]}
      ]})");
    // Override paths start below the included root and leave out its name, so it is "Panel/Close"
    // and not "Frame/Panel/Close". The second include uses the same template without overrides, to
    // compare with the first.
    Write("Shop", R"({
      "name": "Shop",
      "children": [
        {"include": "Templates/PopupFrame", "name": "Frame", "rect": {"position": [0, -20]},
         "overrides": {"Panel/Ribbon/Title": {"text": {"text": "Shop"}}, "Panel/Close": {"active": false}},
         "children": [{"name": "Body", "image": {}}]},
        {"include": "Templates/PopupFrame"}
      ]})");
    GameObject& root = Layout::Load("Shop", nullptr);
    auto& frame = Child(root, "Frame");
    auto* rect = frame.GetComponent<RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0, -20));   // Own key merged into the included rect
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(800, 900));         // The rest of the included rect kept
    auto* title = &Part<Text>(frame, "Panel/Ribbon/Title");
    EXPECT_EQ(title->GetText(), "Shop");
    // The override gives just the inner "text" key. The size of 50 survives because objects are
    // merged key by key at every depth instead of being replaced whole.
    EXPECT_FLOAT_EQ(title->FontSize(), 50.0f);
    EXPECT_FALSE(Child(frame, "Panel/Close").ActiveSelf());
    ASSERT_EQ(frame.Children().size(), 2u);                    // Own children come after the included ones
    EXPECT_EQ(frame.Children()[1]->Name(), "Body");
    // A plain include keeps the included file's name and values.
    auto* plain = root.GetTransform().Find("PopupFrame");
    ASSERT_NE(plain, nullptr);
    // The first include changed both this text and "Panel/Close", so the checks here would fail if
    // overrides were written into a shared copy of the template.
    EXPECT_EQ(Part<Text>(plain->GetGameObject(), "Panel/Ribbon/Title").GetText(), "Title");
    EXPECT_TRUE(Child(plain->GetGameObject(), "Panel/Close").ActiveSelf());
}

TEST_F(LayoutTest, AProblemInsideAnIncludeNamesTheIncludedFile) {
    Write("Templates/Bad", R"({"name": "Bad", "children": [{"name": "X", "imag": {}}]})");
    Write("Outer", R"({"name": "Outer", "children": [{"name": "Holder", "include": "Templates/Bad"}]})");
    try {
        Layout::Load("Outer", nullptr);
        ADD_FAILURE() << "loaded";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.File(), "UI/Layouts/Templates/Bad.json");
        // The file is the included one, but the path follows the tree being built: the root "Bad"
        // appears under the name "Holder" that the include gives it.
        EXPECT_EQ(e.Element(), "Holder/X");
        EXPECT_EQ(e.Field(), "imag");
    }
}

TEST_F(LayoutTest, ClonesAreBoundToTheirOwnElements) {
    Write("Popup", kPopup);
    Write("Templates/Point", kPoint);
    // In these paths ".." climbs to the parent, so "../Face" leads from "Press" to its sibling,
    // and "/" is the root of the layout, here "Holder". The card is a template and therefore
    // inactive, a model to be cloned.
    Write("Holder", R"({"name": "Holder", "children": [{"name": "Card", "template": true,
        "children": [{"name": "Face", "image": {}}, {"name": "Press", "button": {"target": "../Face"}, "image": {}}],
        "components": [{"type": "TestPopup", "bind": {"ok": "Press", "panel": ".", "point": "@Templates/Point",
                                                       "slots": ["Face"], "holder": "Face", "root": "/"}}]}]})");
    GameObject& holder = Layout::Load("Holder", nullptr);
    GameObject& card = Child(holder, "Card");
    auto* original = &Own<TestPopup>(card);
    // A plain copy of the pointers would leave the clone driving the original's button and images.
    // Each reference into the card has to be replaced by the element at the same place in the
    // clone, including those in lists, such as slots, and a button's target.
    GameObject& clone = GameObject::Instantiate(card, &holder);
    auto* copy = &Own<TestPopup>(clone);
    GameObject& face = Child(clone, "Face");
    GameObject& press = Child(clone, "Press");
    EXPECT_EQ(copy->ok, press.GetComponent<Button>());
    EXPECT_NE(copy->ok, original->ok);
    EXPECT_EQ(copy->panel, clone.GetComponent<RectTransform>());
    ASSERT_EQ(copy->slots.size(), 1u);
    EXPECT_EQ(copy->slots[0], face.GetComponent<Image>());
    EXPECT_EQ(copy->holder, &face.GetTransform());
    EXPECT_EQ(Own<Button>(press).TargetGraphic(), face.GetComponent<Image>());
    // What lies outside the cloned tree stays shared: the template and the layout's root.
    EXPECT_EQ(copy->point, original->point);
    EXPECT_EQ(copy->root, &holder);
    EXPECT_EQ(copy->label, "unset");
    // The original keeps its own.
    EXPECT_EQ(original->ok, &Part<Button>(card, "Press"));
    // A whole layout cloned: its template comes along and the clone uses its own copy.
    GameObject& popup = Layout::Load("Popup", nullptr);
    GameObject& popupClone = GameObject::Instantiate(popup);
    auto* a = &Own<TestPopup>(popup);
    auto* b = &Own<TestPopup>(popupClone);
    EXPECT_EQ(b->point->Parent(), &popupClone);
    EXPECT_NE(b->point, a->point);
    // The rebinding reaches components deeper in the tree too: the TestPopup inside the cloned
    // template refers to its own element, not to the one in the first popup.
    EXPECT_EQ(Own<TestPopup>(*b->point).panel, b->point->GetComponent<RectTransform>());
    EXPECT_EQ(b->title, &Part<Text>(popupClone, "Panel/Title"));
}

TEST_F(LayoutTest, InjectedClonesAreReboundBeforeTheirAwake) {
    Write("Holder", R"({"name": "Holder", "children": [{"name": "Card", "template": true,
        "children": [{"name": "Press", "button": {}}],
        "components": [{"type": "TestPopup", "bind": {"ok": "Press", "panel": "."}}]}]})");
    GameObject& holder = Layout::Load("Holder", nullptr);
    GameObject& card = Child(holder, "Card");
    Engine::Scope scope(nullptr);
    // Takes the second route to a clone, through a container's resolver instead of
    // GameObject::Instantiate, and the references have to be rebound there as well.
    GameObject& clone = scope.GetResolver().Instantiate(card, &holder);
    // The clone of an inactive template starts inactive, so its Awake waits for this call. The
    // bindings must be in place by now for boundAtAwake to become true.
    clone.SetActive(true);
    auto& copy = Own<TestPopup>(clone);
    EXPECT_TRUE(copy.boundAtAwake);
    EXPECT_EQ(copy.ok, &Part<Button>(clone, "Press"));
}

} // namespace
