/*
 * Builds a tree of UI elements from JSON layout files. Layout::Load creates one Loader, which
 * reads the file, resolves includes and overrides into a single JSON tree and creates the objects
 * from it, parents before children. Component fields are bound only after that, so a reference may
 * name an element that is built later. ElementContext resolves these references and reports
 * problems as a LayoutError with file, element and field. When a load fails, what it had built is
 * destroyed. Registered component types, sprite sheets and fonts are kept in statics that all
 * loads share.
 */
#include "engine/ui/Layout.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <unordered_map>

namespace Engine::UI {

// The base class is initialised before the members, so the message is put together while file,
// element and field still hold their texts; only then are they moved into the fields. A full
// message reads like "menu.json, Panel/Title, text.size: needs a number"; an empty element becomes
// "(root)" and an empty field is left out.
LayoutError::LayoutError(std::string file, std::string element, std::string field, const std::string& problem)
    : std::runtime_error(file + ", " + (element.empty() ? std::string("(root)") : element) +
                         (field.empty() ? std::string() : ", " + field) + ": " + problem),
      _file(std::move(file)), _element(std::move(element)), _field(std::move(field)), _problem(problem) {}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    size_t colon = name.rfind("::");
    // Cuts everything up to the last "::", so "Game::UI::Shop" becomes "Shop".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

glm::vec4 ReadColor(const Json& v) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // The digits are checked before parsing, so std::stoi below gets nothing but valid hex
        // pairs. A text that fails the check falls through to the throw at the end.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // Reads the two digits at index i: in "#ff8000", byte(1) is 255 / 255 = 1, byte(3) is
            // 128 / 255, about 0.5, and byte(5) is 0. Without a fourth pair alpha is 1.
            auto byte = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
            return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
               std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_number(); })) {
        // Array values are taken as they are, in units where 1 is full, with no clamping and no
        // division by 255.
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    }
    throw std::invalid_argument("needs a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

// ---------------------------------------------------------------------------------------------
// Registered types and the rebinding of clones

namespace {

// Each entry is allocated on its own, so the pointers that Find returns stay valid while the
// vector grows. PendingBind keeps such pointers during a load.
struct TypeRegistry {
    std::vector<std::unique_ptr<LayoutTypes::Entry>> entries;
};

// A static inside the function is created on first use, so types can be registered from other
// static initialisers, whatever order those run in.
TypeRegistry& Types() {
    static TypeRegistry registry;
    return registry;
}

// Sheets are keyed by name and fonts by the path written in the layout. Both stay loaded until
// ClearCaches, so later layouts reuse them.
struct Caches {
    std::unordered_map<std::string, std::shared_ptr<SpriteSheet>> sheets;
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
    std::string defaultTextSheet;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

// A clone's fields point at the original's elements; move those onto the clone's own.
void RebindClone(const CloneMap& map) {
    // The lookup uses the clone's dynamic type, so it finds an entry for exactly that class, not
    // one for a base class. Button and ScrollRect are handled by hand below because their
    // references are not declared as layout fields.
    for (const auto& [from, to] : map.Components()) {
        if (const LayoutTypes::Entry* e = LayoutTypes::Find(std::type_index(typeid(*to)))) {
            for (const LayoutField& f : e->fields) f.remap(*to, map);
        }
        if (auto* button = dynamic_cast<Button*>(to)) {
            // The target is read from the original. If the map has no counterpart, the target lies
            // outside the cloned tree, and the clone keeps pointing at the same graphic.
            if (Graphic* target = static_cast<const Button*>(from)->TargetGraphic()) {
                auto* mapped = dynamic_cast<Graphic*>(map.Find(target));
                button->SetTargetGraphic(mapped ? mapped : target);
            }
        } else if (auto* scroll = dynamic_cast<ScrollRect*>(to)) {
            const auto* original = static_cast<const ScrollRect*>(from);
            // Null stays null, and a rectangle outside the cloned tree is kept as it is.
            auto remap = [&](RectTransform* r) -> RectTransform* {
                auto* mapped = r ? dynamic_cast<RectTransform*>(map.Find(r)) : nullptr;
                return mapped ? mapped : r;
            };
            scroll->SetContent(remap(original->ContentSet()));
            scroll->SetViewport(remap(original->ViewportSet()));
        }
    }
}

} // namespace

// Registers a component type, or replaces the first entry with the same name or the same type.
// Replacing happens inside the existing Entry, so pointers handed out earlier remain valid and see
// the new contents.
void LayoutTypes::Add(Entry entry) {
    GameObject::AddCloneListener(&RebindClone);
    for (auto& e : Types().entries) {
        if (e->name == entry.name || e->type == entry.type) {
            *e = std::move(entry);
            return;
        }
    }
    Types().entries.push_back(std::make_unique<Entry>(std::move(entry)));
}

// Names are compared exactly, including case. The result is null for an unknown name, which Build
// reports as an unknown component type.
const LayoutTypes::Entry* LayoutTypes::Find(std::string_view name) {
    for (const auto& e : Types().entries) {
        if (e->name == name) return e.get();
    }
    return nullptr;
}

const LayoutTypes::Entry* LayoutTypes::Find(std::type_index type) {
    for (const auto& e : Types().entries) {
        if (e->type == type) return e.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Loading

namespace {

// Bookkeeping key inside the JSON tree. Keys::Only lets it pass, so it does not count as an
// unknown key of an element.
constexpr const char* FileKey = "$file";

std::string ResourceOf(std::string_view path) { return std::string(Layout::Folder) + std::string(path); }
std::string FileOf(std::string_view path) { return ResourceOf(path) + ".json"; }

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Marks every element of a file's tree with the file it came from, for messages.
void MarkFile(Json& element, const std::string& file) {
    if (!element.is_object()) return;
    // An existing mark is kept, so an element keeps the file it was first marked with.
    if (!element.contains(FileKey)) element[FileKey] = file;
    if (element.contains("children") && element["children"].is_array()) {
        for (Json& child : element["children"]) MarkFile(child, file);
    }
}

// Patch onto target: objects merge key by key, children and components are appended, the rest replaced.
void Merge(Json& target, const Json& patch) {
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const std::string& key = it.key();
        // Appending lets an including file add children or components without repeating the
        // included ones. If the target lacks the key or holds something other than a list, the
        // patch's value replaces it below.
        if ((key == "children" || key == "components") && it->is_array() && target.contains(key) &&
            target[key].is_array()) {
            for (const Json& item : *it) target[key].push_back(item);
        } else if (it->is_object() && target.contains(key) && target[key].is_object() && key != "bind") {
            // Nested sections merge as well: a patch {"text": {"size": 30}} changes the size and
            // keeps the font. A "bind" object is the exception and is replaced as a whole.
            Merge(target[key], *it);
        } else {
            target[key] = *it;
        }
    }
}

// A component whose fields wait until the whole tree exists. The bind object is a copy, because
// the JSON tree it comes from is gone once LoadFile returns. File and path are kept for messages.
struct PendingBind {
    Component* component;
    const LayoutTypes::Entry* entry;
    Json bind;
    GameObject* element;
    std::string file;
    std::string path;
};

class Loader;

// Resolves the references of one element and knows where that element came from. Fail reports the
// field set last by SetField, so callers name the field before they read or check it.
class ElementContext : public BindContext {
public:
    ElementContext(Loader& loader, GameObject& element, std::string file, std::string path)
        : _loader(loader), _element(element), _file(std::move(file)), _path(std::move(path)) {}
    void SetField(std::string field) { _field = std::move(field); }
    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }

    GameObject& Element(const Json& value) override;
    std::shared_ptr<Sprite> SpriteRef(const Json& value) override;
    std::shared_ptr<SpriteSheet> SheetRef(const Json& value) override;
    std::string PathOf(const GameObject& element) const override;
    [[noreturn]] void Fail(const std::string& problem) override { throw LayoutError(_file, _path, _field, problem); }

private:
    Loader& _loader;
    GameObject& _element;
    std::string _file;
    std::string _path;
    std::string _field;
};

// Holds the state of a single load: the root, the templates made for it and the work put off until
// the tree stands. LoadFile has to run before BindAll.
class Loader {
public:
    GameObject* Root() const { return _root; }

    GameObject& LoadFile(std::string_view path, GameObject* parent, bool asTemplate) {
        Json element = Expand(ReadFile(path), FileOf(path), "", 0);
        // Without a name the root takes the last part of its path: "Shop/Item" gives "Item". A
        // path without a slash is used whole, because npos + 1 is 0.
        if (!element.contains("name")) element["name"] = std::string(path.substr(path.rfind('/') + 1));
        // Written into the JSON before Build, so a template is inactive whatever its file says.
        if (asTemplate) element["active"] = false;
        return Build(element, parent, "");
    }

    // Binds every component added so far, and those of templates loaded meanwhile.
    void BindAll() {
        for (size_t i = 0; i < _pending.size(); ++i) {
            // A copy, not a reference: reading a field may load a template, whose components are
            // pushed onto _pending and can move its storage. For the same reason the loop runs by
            // index and asks for the size each time.
            PendingBind p = _pending[i];
            ElementContext ctx(*this, *p.element, p.file, p.path);
            ctx.SetField(p.entry->name);
            if (!p.bind.is_object()) ctx.Fail("\"bind\" needs an object of fields");
            for (auto it = p.bind.begin(); it != p.bind.end(); ++it) {
                // Unknown keys are rejected before any field of this component is written, so a
                // misspelt name is reported as such and not as the unbound field it was meant for.
                bool declared = std::any_of(p.entry->fields.begin(), p.entry->fields.end(),
                                            [&](const LayoutField& f) { return f.name == it.key(); });
                if (!declared) {
                    ctx.SetField(it.key());
                    ctx.Fail(p.entry->name + " declares no field \"" + it.key() + "\"");
                }
            }
            for (const LayoutField& f : p.entry->fields) {
                ctx.SetField(f.name);
                if (!p.bind.contains(f.name)) {
                    // A field that is not optional must be in the file. An optional one that is
                    // missing is not touched and keeps the value the component was created with.
                    if (!f.optional) ctx.Fail(p.entry->name + "'s field \"" + f.name + "\" is unbound");
                    continue;
                }
                f.read(*p.component, p.bind[f.name], ctx);
            }
        }
        for (auto& link : _links) link();
    }

    // Returns the one instance of a template that this load shares: the first reference builds it
    // under the root, inactive, and later ones get the same object. Being a child of the root, it
    // is also destroyed with it. Its components join _pending and are bound by the running
    // BindAll, so a template may refer to itself without building again.
    GameObject& Template(std::string_view path, ElementContext& ctx) {
        auto it = _templates.find(std::string(path));
        if (it != _templates.end()) return *it->second;
        // Checked here so that the message names the field holding the reference; LoadFile would
        // report only the absent file.
        if (!Resources::FindFile(ResourceOf(path), {".json"})) ctx.Fail("no template \"" + FileOf(path) + "\"");
        GameObject& t = LoadFile(path, _root, true);
        _templates[std::string(path)] = &t;
        return t;
    }

    // Walks up to the nearest file root, which is the layout's or a template's, and joins the
    // names below it with slashes. The file root itself is given by its name, since its relative
    // path would be empty.
    std::string PathOf(const GameObject& element) const {
        std::string path;
        for (const GameObject* o = &element; o; o = o->Parent()) {
            if (_rootPaths.count(o)) return path.empty() ? o->Name() : path;
            path = path.empty() ? o->Name() : o->Name() + "/" + path;
        }
        return path;
    }

    static std::shared_ptr<Sprite> FindSprite(const std::string& ref, std::string& problem) {
        // Splits at the first slash, so the sheet name cannot contain one but the sprite name can:
        // "Icons/Menu/close" is sprite "Menu/close" of sheet "Icons".
        size_t slash = ref.find('/');
        if (slash == std::string::npos) {
            problem = "needs a sprite as \"Sheet/name\"";
            return nullptr;
        }
        std::shared_ptr<SpriteSheet> sheet = FindSheet(ref.substr(0, slash), problem);
        if (!sheet) return nullptr;
        std::string name = ref.substr(slash + 1);
        for (int i = 0; i < sheet->Count(); ++i) {
            // The first sprite with the name wins.
            if (sheet->Get(i)->name == name) return sheet->GetShared(i);
        }
        problem = "unknown sprite \"" + ref + "\"";
        return nullptr;
    }

    // Turns the ResourceError of a failed load into a text, so that the caller can report it
    // together with its own file, element and field.
    static std::shared_ptr<SpriteSheet> FindSheet(const std::string& name, std::string& problem) {
        try {
            return Layout::Sheet(name);
        } catch (const ResourceError& e) {
            problem = "unknown sprite sheet \"" + name + "\" (" + e.what() + ")";
            return nullptr;
        }
    }

private:
    Json ReadFile(std::string_view path) {
        std::string file = FileOf(path);
        if (!Resources::FindFile(ResourceOf(path), {".json"})) throw LayoutError(file, "", "", "no such layout");
        std::string text = Resources::LoadText(ResourceOf(path));
        Json json;
        try {
            json = Json::parse(text);
        } catch (const Json::parse_error& e) {
            size_t end = std::min(static_cast<size_t>(e.byte > 0 ? e.byte - 1 : 0), text.size());
            long line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
            throw LayoutError(file, "", "", "bad JSON at line " + std::to_string(line) + ": " + e.what());
        }
        if (!json.is_object()) throw LayoutError(file, "", "", "the file must hold one element (an object)");
        // Marking happens before includes are merged, while the whole tree still comes from this
        // one file.
        MarkFile(json, file);
        return json;
    }

    // Resolves includes (with their overrides) and the children's, into one element tree.
    Json Expand(Json element, const std::string& file, const std::string& path, int depth) {
        // Every include and every level of children adds one to depth, so the limit covers both
        // together. It also ends files that include each other, which would otherwise recurse
        // without end.
        if (depth > 32) throw LayoutError(file, path, "include", "includes nest too deep (a cycle?)");
        if (element.contains("include")) {
            const Json& inc = element["include"];
            if (!inc.is_string()) throw LayoutError(file, path, "include", "needs a layout path");
            std::string included = inc.get<std::string>();
            if (!Resources::FindFile(ResourceOf(included), {".json"})) {
                throw LayoutError(file, path, "include", "no layout \"" + FileOf(included) + "\"");
            }
            // The included file is expanded completely first, with its own includes and overrides.
            // Overrides given here can therefore reach elements that come from deeper includes.
            Json base = Expand(ReadFile(included), FileOf(included), path, depth + 1);
            if (element.contains("overrides")) {
                const Json& overrides = element["overrides"];
                if (!overrides.is_object()) throw LayoutError(file, path, "overrides", "needs an object of element paths");
                for (auto it = overrides.begin(); it != overrides.end(); ++it) {
                    Json* target = FindChild(base, it.key());
                    if (!target) {
                        throw LayoutError(file, path, "overrides",
                                          "\"" + included + "\" has no element \"" + it.key() + "\"");
                    }
                    if (!it->is_object()) throw LayoutError(file, path, "overrides", "\"" + it.key() + "\" needs an object");
                    Json patch = *it;
                    // From here on, messages about the patched element name the file with the
                    // override.
                    patch[FileKey] = file;
                    Merge(*target, patch);
                }
            }
            Json own = element;
            own.erase("include");
            own.erase("overrides");
            // The including element's own keys go in last, so they win over the included file and
            // over an override of "." for the same key. The two control keys were removed before,
            // as Build does not know them. The file mark is among the own keys, so the merged root
            // is reported under the including file.
            Merge(base, own);
            element = std::move(base);
        }
        if (element.contains("children") && element["children"].is_array()) {
            for (Json& child : element["children"]) {
                if (!child.is_object()) continue;
                // After a merge, children of different files can stand side by side; each is
                // expanded under the file it is marked with.
                std::string from = child.value(FileKey, file);
                std::string name = Name(child);
                // This name serves only the path in messages. The element's real name comes from
                // the merged keys.
                if (name.empty() && child.contains("include") && child["include"].is_string()) {
                    std::string inc = child["include"].get<std::string>();
                    name = inc.substr(inc.rfind('/') + 1);
                }
                // The file and name were copied out above because child is moved from here.
                // Children that came expanded out of an include pass through again, but their
                // "include" key is already gone.
                child = Expand(std::move(child), from, path.empty() ? name : path + "/" + name, depth + 1);
            }
        }
        return element;
    }

    static std::string Name(const Json& element) { return element.value("name", std::string()); }

    // Finds an override's target in the JSON tree: "Panel/Title" is the child Title of the child
    // Panel, while "." or an empty path is the element itself. Unlike ElementContext::Element it
    // knows no ".." and no leading slash. Null means that some part was not found.
    static Json* FindChild(Json& element, std::string_view path) {
        Json* at = &element;
        if (path == "." || path.empty()) return at;
        while (!path.empty()) {
            size_t slash = path.find('/');
            std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            Json* next = nullptr;
            if (at->contains("children") && (*at)["children"].is_array()) {
                for (Json& c : (*at)["children"]) {
                    // With several children of the same name, the first is taken.
                    if (c.is_object() && c.value("name", std::string()) == part) {
                        next = &c;
                        break;
                    }
                }
            }
            if (!next) return nullptr;
            at = next;
        }
        return at;
    }

    GameObject& Build(const Json& e, GameObject* parent, const std::string& path);
    void BuildRect(const Json& e, GameObject& o, ElementContext& ctx);
    void BuildImage(const Json& e, GameObject& o, ElementContext& ctx);
    void BuildRawImage(const Json& e, GameObject& o, ElementContext& ctx);
    void BuildText(const Json& e, GameObject& o, ElementContext& ctx);
    void BuildButton(const Json& e, GameObject& o, ElementContext& ctx);
    void BuildScroll(const Json& e, GameObject& o, ElementContext& ctx);

    // The first object built, which is the layout's own root; templates come later and do not
    // change it.
    GameObject* _root = nullptr;
    std::map<std::string, GameObject*> _templates;
    // The keys are the root objects of the layout and its templates, where PathOf stops. The
    // mapped texts are empty and not read.
    std::map<const GameObject*, std::string> _rootPaths;
    std::vector<PendingBind> _pending;
    std::vector<std::function<void()>> _links;
    friend class ElementContext;
};

// Small readers of element keys; each fails naming the key.
struct Keys {
    const Json& object;
    ElementContext& ctx;
    std::string prefix;

    // Rejects misspelt keys instead of ignoring them. The value has to be known as an object
    // before this is called, because the loop asks for keys.
    void Only(std::initializer_list<std::string_view> keys) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != FileKey && !IsOneOf(it.key(), keys)) {
                ctx.SetField(prefix + it.key());
                ctx.Fail("unknown key \"" + it.key() + "\"");
            }
        }
    }
    bool Has(const char* key) const { return object.contains(key); }
    // Records the key as the current field, so a Fail right after it names this key. The key must
    // exist, as reading an absent one from a const JSON object is undefined; callers ask Has
    // first.
    const Json& At(const char* key) const {
        ctx.SetField(prefix + key);
        return object[key];
    }
    float Number(const char* key) const {
        const Json& v = At(key);
        if (!v.is_number()) ctx.Fail("needs a number");
        return v.get<float>();
    }
    bool Bool(const char* key) const {
        const Json& v = At(key);
        if (!v.is_boolean()) ctx.Fail("needs true or false");
        return v.get<bool>();
    }
    std::string String(const char* key) const {
        const Json& v = At(key);
        if (!v.is_string()) ctx.Fail("needs a text");
        return v.get<std::string>();
    }
    glm::vec2 Vec2(const char* key) const {
        glm::vec2 out;
        FieldCodec<glm::vec2>::Read(At(key), ctx, out);
        return out;
    }
    glm::vec4 Color(const char* key) const {
        glm::vec4 out;
        FieldCodec<glm::vec4>::Read(At(key), ctx, out);
        return out;
    }
    template <typename E>
    E Enum(const char* key, std::initializer_list<std::pair<std::string_view, E>> names) const {
        // The text must match one of the names exactly, including case.
        std::string s = String(key);
        for (const auto& [n, v] : names) {
            if (n == s) return v;
        }
        ctx.Fail("unknown value \"" + s + "\"");
        return E{};   // Not reached: Fail throws
    }
};

// An element's kind section ("image", "text", …): none when absent, an object or a failure naming it.
const Json* Section(const Json& e, const char* key, ElementContext& ctx) {
    // Absent sections give null, which the Build methods take as nothing to add.
    if (!e.contains(key)) return nullptr;
    const Json& section = e[key];
    if (!section.is_object()) {
        ctx.SetField(key);
        ctx.Fail("needs an object");
    }
    return &section;
}

GameObject& ElementContext::Element(const Json& value) {
    if (!value.is_string()) Fail("needs an element path");
    std::string path = value.get<std::string>();
    // "@Shop/Item" means the template at Shop/Item, which is loaded on first use.
    if (path.starts_with("@")) return _loader.Template(path.substr(1), *this);
    GameObject* at = &_element;
    std::string_view rest = path;
    if (rest.starts_with("/")) {
        // A leading slash starts at the root of the loaded layout, even when the reference stands
        // in a template's file.
        at = _loader._root;
        rest.remove_prefix(1);
    }
    // Goes one part at a time through direct children, taking the first with a matching name. From
    // Panel/Title, "../Icon" goes up to Panel and then to its child Icon. An empty path or "." is
    // the element itself.
    while (!rest.empty() && rest != ".") {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        GameObject* next = nullptr;
        if (part == "..") {
            next = at->Parent();
        } else if (part != ".") {
            for (GameObject* c : at->Children()) {
                if (c->Name() == part) {
                    next = c;
                    break;
                }
            }
        } else {
            next = at;
        }
        if (!next) Fail("no element \"" + path + "\" from " + (_path.empty() ? "the root" : "\"" + _path + "\""));
        at = next;
    }
    return *at;
}

std::shared_ptr<Sprite> ElementContext::SpriteRef(const Json& value) {
    if (!value.is_string()) Fail("needs a sprite as \"Sheet/name\"");
    std::string problem;
    auto sprite = Loader::FindSprite(value.get<std::string>(), problem);
    if (!sprite) Fail(problem);
    return sprite;
}

std::shared_ptr<SpriteSheet> ElementContext::SheetRef(const Json& value) {
    if (!value.is_string()) Fail("needs a sprite sheet name");
    std::string problem;
    auto sheet = Loader::FindSheet(value.get<std::string>(), problem);
    if (!sheet) Fail(problem);
    return sheet;
}

std::string ElementContext::PathOf(const GameObject& element) const { return _loader.PathOf(element); }

// Creates one element and its subtree from the expanded JSON. The path is relative to the file
// root and is empty for that root. Built-in parts are read first, then children are built, then
// the registered components are added, with their binding put off to BindAll.
GameObject& Loader::Build(const Json& e, GameObject* parent, const std::string& path) {
    std::string file = e.value(FileKey, std::string());
    // Checked before the object is created, so a nameless element leaves nothing behind.
    if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
        throw LayoutError(file, path, "name", "every element needs a name");
    }
    GameObject& o = GameObject::Create(e["name"].get<std::string>(), parent);
    // Until the tree is whole, a failure removes what was made so far.
    if (!_root) _root = &o;
    if (path.empty()) _rootPaths[&o] = "";
    ElementContext ctx(*this, o, file, path);
    Keys k{e, ctx, ""};
    // The complete list of keys an element may have; a new key must be added here as well as read
    // below.
    k.Only({"name", "active", "template", "layer", "tag", "rect", "scale", "rotation", "image", "rawImage", "text", "button",
            "canvasGroup", "mask", "scroll", "canvas", "eventSystem", "children", "components"});
    // Either "active": false or "template": true leaves the element inactive.
    if ((k.Has("active") && !k.Bool("active")) || (k.Has("template") && k.Bool("template"))) o.SetActive(false);
    if (k.Has("layer")) {
        int layer = Layers::FromName(k.String("layer"));
        if (layer < 0) ctx.Fail("unknown layer");
        o.SetLayer(layer);
    }
    if (k.Has("tag")) o.SetTag(k.String("tag"));
    BuildRect(e, o, ctx);
    if (k.Has("scale")) {
        const Json& s = k.At("scale");
        // A single number scales all three axes; a pair scales x and y and leaves z at 1.
        if (s.is_number()) {
            o.GetTransform().SetLocalScale(glm::vec3(s.get<float>()));
        } else {
            glm::vec2 v = k.Vec2("scale");
            o.GetTransform().SetLocalScale({v.x, v.y, 1.0f});
        }
    }
    if (k.Has("rotation")) o.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, k.Number("rotation")});
    if (k.Has("canvas")) {
        auto& canvas = o.AddComponent<Canvas>();
        const Json& c = k.At("canvas");
        if (c.is_object()) {
            Keys ck{c, ctx, "canvas."};
            ck.Only({"sortingOrder", "planeDistance"});
            if (ck.Has("sortingOrder")) canvas.SetSortingOrder(static_cast<int>(ck.Number("sortingOrder")));
            if (ck.Has("planeDistance")) canvas.SetPlaneDistance(ck.Number("planeDistance"));
        } else if (!c.is_boolean() || !c.get<bool>()) {
            ctx.Fail("needs true or an object");
        }
    }
    if (k.Has("canvasGroup")) {
        Keys g{k.At("canvasGroup"), ctx, "canvasGroup."};
        // Must come before Only, which needs an object to go through.
        if (!g.object.is_object()) ctx.Fail("needs an object");
        g.Only({"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
        auto& group = o.AddComponent<CanvasGroup>();
        if (g.Has("alpha")) group.SetAlpha(g.Number("alpha"));
        if (g.Has("interactable")) group.SetInteractable(g.Bool("interactable"));
        if (g.Has("blocksRaycasts")) group.SetBlocksRaycasts(g.Bool("blocksRaycasts"));
        if (g.Has("ignoreParentGroups")) group.SetIgnoreParentGroups(g.Bool("ignoreParentGroups"));
    }
    if (k.Has("mask") && k.Bool("mask")) o.AddComponent<RectMask2D>();
    // The three sections exclude each other, so at most one of the graphic builders below adds a
    // component.
    int graphics = (k.Has("image") ? 1 : 0) + (k.Has("rawImage") ? 1 : 0) + (k.Has("text") ? 1 : 0);
    if (graphics > 1) {
        ctx.SetField("image");
        ctx.Fail("an element draws one graphic: image, rawImage or text");
    }
    BuildImage(e, o, ctx);
    BuildRawImage(e, o, ctx);
    BuildText(e, o, ctx);
    BuildButton(e, o, ctx);
    BuildScroll(e, o, ctx);
    if (k.Has("eventSystem") && k.Bool("eventSystem")) o.AddComponent<EventSystem>();
    if (k.Has("children")) {
        const Json& children = k.At("children");
        if (!children.is_array()) ctx.Fail("needs a list of elements");
        for (const Json& child : children) {
            if (!child.is_object()) ctx.Fail("needs a list of elements");
            std::string childName = child.value("name", std::string());
            Build(child, &o, path.empty() ? childName : path + "/" + childName);
        }
    }
    if (k.Has("components")) {
        const Json& list = k.At("components");
        if (!list.is_array()) ctx.Fail("needs a list of components");
        for (size_t i = 0; i < list.size(); ++i) {
            Keys c{list[i], ctx, "components[" + std::to_string(i) + "]."};
            // The current field is still "components" here, so a wrong entry is reported under the
            // list as a whole.
            if (!list[i].is_object()) ctx.Fail("needs an object");
            c.Only({"type", "enabled", "bind"});
            if (!c.Has("type")) {
                ctx.SetField(c.prefix + "type");
                ctx.Fail("a component needs a type");
            }
            std::string type = c.String("type");
            const LayoutTypes::Entry* entry = LayoutTypes::Find(type);
            if (!entry) ctx.Fail("unknown component type \"" + type + "\"");
            Component& component = entry->add(o);
            if (c.Has("enabled")) component.SetEnabled(c.Bool("enabled"));
            // The component exists from now on, but its fields are filled in only by BindAll. A
            // missing "bind" becomes an empty object, so required fields are still found to be
            // unbound.
            _pending.push_back({&component, entry, c.Has("bind") ? c.At("bind") : Json::object(), &o, file, path});
        }
    }
    return o;
}

void Loader::BuildRect(const Json& e, GameObject& o, ElementContext& ctx) {
    // Added even without a "rect" section, and before any graphic, so the later builders find it
    // in place.
    auto& rt = o.AddComponent<RectTransform>();
    const Json* section = Section(e, "rect", ctx);
    if (!section) return;
    Keys r{*section, ctx, "rect."};
    r.Only({"anchorMin", "anchorMax", "pivot", "position", "size", "offsetMin", "offsetMax"});
    if (r.Has("anchorMin")) rt.SetAnchorMin(r.Vec2("anchorMin"));
    if (r.Has("anchorMax")) rt.SetAnchorMax(r.Vec2("anchorMax"));
    if (r.Has("pivot")) rt.SetPivot(r.Vec2("pivot"));
    // The setters run in this order whatever the order in the file. The offsets come last, so they
    // are applied on top of a size or position given beside them.
    if (r.Has("size")) rt.SetSizeDelta(r.Vec2("size"));
    if (r.Has("position")) rt.SetAnchoredPosition(r.Vec2("position"));
    if (r.Has("offsetMin")) rt.SetOffsetMin(r.Vec2("offsetMin"));
    if (r.Has("offsetMax")) rt.SetOffsetMax(r.Vec2("offsetMax"));
}

void Loader::BuildImage(const Json& e, GameObject& o, ElementContext& ctx) {
    const Json* section = Section(e, "image", ctx);
    if (!section) return;
    Keys k{*section, ctx, "image."};
    k.Only({"sprite", "type", "color", "raycast", "nativeSize", "fillMethod", "fillOrigin", "fillAmount", "clockwise"});
    auto& image = o.AddComponent<Image>();
    if (k.Has("sprite")) image.SetSprite(ctx.SpriteRef(k.At("sprite")));
    if (k.Has("type")) {
        image.SetType(k.Enum<ImageType>("type", {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced},
                                                 {"filled", ImageType::Filled}}));
    }
    if (k.Has("color")) image.SetColor(k.Color("color"));
    if (k.Has("raycast")) image.SetRaycastTarget(k.Bool("raycast"));
    if (k.Has("fillMethod")) {
        image.SetFillMethod(k.Enum<FillMethod>("fillMethod", {{"horizontal", FillMethod::Horizontal},
                                                              {"vertical", FillMethod::Vertical},
                                                              {"radial", FillMethod::Radial360}}));
    }
    if (k.Has("fillOrigin")) {
        image.SetFillOrigin(k.Enum<FillOrigin>("fillOrigin", {{"left", FillOrigin::Left}, {"right", FillOrigin::Right},
                                                              {"bottom", FillOrigin::Bottom}, {"top", FillOrigin::Top}}));
    }
    if (k.Has("fillAmount")) image.SetFillAmount(k.Number("fillAmount"));
    if (k.Has("clockwise")) image.SetFillClockwise(k.Bool("clockwise"));
    // Read after the sprite is set, and after BuildRect, so the sprite's size replaces a size
    // given in "rect".
    if (k.Has("nativeSize") && k.Bool("nativeSize")) {
        if (!image.GetSprite()) ctx.Fail("a native size needs a sprite");
        image.SetNativeSize();
    }
}

void Loader::BuildRawImage(const Json& e, GameObject& o, ElementContext& ctx) {
    const Json* section = Section(e, "rawImage", ctx);
    if (!section) return;
    Keys k{*section, ctx, "rawImage."};
    k.Only({"texture", "uvRect", "color", "raycast"});
    auto& raw = o.AddComponent<RawImage>();
    if (k.Has("texture")) {
        std::string path = k.String("texture");
        std::shared_ptr<Texture> texture = Texture::Load(path);
        if (!texture) ctx.Fail("unknown texture \"" + path + "\"");
        raw.SetTexture(std::move(texture));
    }
    if (k.Has("uvRect")) {
        const Json& v = k.At("uvRect");
        // All four numbers are checked first, so the reads below cannot meet another type.
        if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_number(); })) {
            ctx.Fail("needs [x, y, width, height]");
        }
        raw.SetUvRect({v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
    }
    if (k.Has("color")) raw.SetColor(k.Color("color"));
    if (k.Has("raycast")) raw.SetRaycastTarget(k.Bool("raycast"));
}

void Loader::BuildText(const Json& e, GameObject& o, ElementContext& ctx) {
    const Json* section = Section(e, "text", ctx);
    if (!section) return;
    Keys k{*section, ctx, "text."};
    k.Only({"text", "font", "size", "autoSize", "align", "wrap", "lineSpacing", "outline", "color", "raycast",
            "spriteSheet"});
    auto& text = o.AddComponent<Text>();
    if (k.Has("text")) text.SetText(k.String("text"));
    if (k.Has("font")) {
        std::string path = k.String("font");
        // The cache outlives this load, so a font is read and given its fall-backs only the first
        // time a layout names its path.
        auto& fonts = Cache().fonts;
        auto it = fonts.find(path);
        if (it == fonts.end()) {
            std::shared_ptr<Font> font;
            try {
                font = Font::Load(path);
            } catch (const ResourceError& err) {
                ctx.Fail(std::string("unknown font (") + err.what() + ")");
            }
            try {
                // Missing fall-back fonts are no reason to fail: the font is used and cached
                // anyway, and a warning is logged. A missing main font, above, stops the load.
                Text::AddScriptFallbacks(*font);
            } catch (const ResourceError& err) {
                Log::Warning(std::string("[Layout] ") + path + " without the other scripts: " + err.what());
            }
            it = fonts.emplace(path, std::move(font)).first;
        }
        text.SetFont(it->second);
    }
    if (k.Has("size")) text.SetFontSize(k.Number("size"));
    if (k.Has("autoSize")) {
        glm::vec2 range = k.Vec2("autoSize");
        text.SetAutoSize(true, range.x, range.y);
    }
    if (k.Has("align")) {
        std::string align = k.String("align");
        // An axis that is not mentioned keeps its default, so "center" alone means top and
        // centred.
        HorizontalAlignment h = HorizontalAlignment::Left;
        VerticalAlignment v = VerticalAlignment::Top;
        size_t start = 0;
        while (start < align.size()) {
            // Words may come in either order: "middle right" and "right middle" mean the same.
            // Extra spaces give empty words, which are skipped, and a later word for the same axis
            // replaces an earlier one.
            size_t end = align.find(' ', start);
            std::string word = align.substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? align.size() : end + 1;
            if (word == "left") h = HorizontalAlignment::Left;
            else if (word == "center") h = HorizontalAlignment::Center;
            else if (word == "right") h = HorizontalAlignment::Right;
            else if (word == "top") v = VerticalAlignment::Top;
            else if (word == "middle") v = VerticalAlignment::Middle;
            else if (word == "bottom") v = VerticalAlignment::Bottom;
            else if (!word.empty()) ctx.Fail("unknown alignment \"" + word + "\"");
        }
        text.SetAlignment(h, v);
    }
    if (k.Has("wrap")) text.SetWordWrap(k.Bool("wrap"));
    if (k.Has("lineSpacing")) text.SetLineSpacing(k.Number("lineSpacing"));
    if (k.Has("outline")) {
        const Json& outline = k.At("outline");
        // A plain true or false passes on no offset or colour. An object switches the outline on,
        // and a missing key falls back to one unit right and down or to half-transparent black.
        if (outline.is_boolean()) {
            text.SetOutline(outline.get<bool>());
        } else {
            Keys ok{outline, ctx, "text.outline."};
            if (!outline.is_object()) ctx.Fail("needs true, false or {offset, color}");
            ok.Only({"offset", "color"});
            glm::vec2 offset = ok.Has("offset") ? ok.Vec2("offset") : glm::vec2{1.0f, -1.0f};
            glm::vec4 color = ok.Has("color") ? ok.Color("color") : glm::vec4{0.0f, 0.0f, 0.0f, 0.5f};
            text.SetOutline(true, offset, color);
        }
    }
    if (k.Has("color")) text.SetColor(k.Color("color"));
    if (k.Has("raycast")) text.SetRaycastTarget(k.Bool("raycast"));
    if (k.Has("spriteSheet")) {
        text.SetSpriteSheet(ctx.SheetRef(k.At("spriteSheet")));
    } else if (!Cache().defaultTextSheet.empty()) {
        // The key is absent from the file, so the field is named by hand; otherwise a missing
        // default sheet would be reported under the last key read. Every text without its own
        // sheet depends on this default loading.
        ctx.SetField("text.spriteSheet");
        text.SetSpriteSheet(ctx.SheetRef(Cache().defaultTextSheet));
    }
}

void Loader::BuildButton(const Json& e, GameObject& o, ElementContext& ctx) {
    const Json* section = Section(e, "button", ctx);
    if (!section) return;
    Keys k{*section, ctx, "button."};
    k.Only({"transition", "target", "pressed", "disabled", "colors", "interactable"});
    auto& button = o.AddComponent<Button>();
    if (k.Has("transition")) {
        button.SetTransition(k.Enum<ButtonTransition>("transition", {{"none", ButtonTransition::None},
                                                                     {"colorTint", ButtonTransition::ColorTint},
                                                                     {"spriteSwap", ButtonTransition::SpriteSwap}}));
    }
    std::shared_ptr<Sprite> pressed, disabled;
    if (k.Has("pressed")) pressed = ctx.SpriteRef(k.At("pressed"));
    if (k.Has("disabled")) disabled = ctx.SpriteRef(k.At("disabled"));
    // One call sets both sprites, so when just one is given the other is passed as null.
    if (pressed || disabled) button.SetSprites(pressed, disabled);
    if (k.Has("colors")) {
        Keys c{k.At("colors"), ctx, "button.colors."};
        if (!c.object.is_object()) ctx.Fail("needs {normal, pressed, disabled}");
        c.Only({"normal", "pressed", "disabled"});
        // A colour left out gets a default: white for normal, a light gray for pressed, and the
        // same gray at half alpha for disabled.
        glm::vec4 normal = c.Has("normal") ? c.Color("normal") : glm::vec4{1.0f};
        glm::vec4 down = c.Has("pressed") ? c.Color("pressed") : glm::vec4{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 off = c.Has("disabled") ? c.Color("disabled") : glm::vec4{0.78f, 0.78f, 0.78f, 0.5f};
        button.SetColors(normal, down, off);
    }
    if (k.Has("interactable")) button.SetInteractable(k.Bool("interactable"));
    if (k.Has("target")) {
        // The target may be an element that is not built yet, so finding it is put off. JSON, file
        // and path are captured as copies because the element tree and ctx are gone by then; the
        // button and its object live on in the scene.
        Json target = k.At("target");
        _links.push_back([this, &button, &o, target, f = ctx.File(), p = ctx.Path()] {
            ElementContext link(*this, o, f, p);
            link.SetField("button.target");
            GameObject& t = link.Element(target);
            auto* g = t.GetComponent<Graphic>();
            // Any kind of graphic will do, be it image, raw image or text; an element without one
            // is an error.
            if (!g) link.Fail(PathOf(t) + " has no Graphic");
            button.SetTargetGraphic(g);
        });
    }
}

void Loader::BuildScroll(const Json& e, GameObject& o, ElementContext& ctx) {
    const Json* section = Section(e, "scroll", ctx);
    if (!section) return;
    Keys k{*section, ctx, "scroll."};
    k.Only({"content", "viewport", "horizontal", "vertical", "movement", "inertia", "deceleration", "elasticity"});
    auto& scroll = o.AddComponent<ScrollRect>();
    if (k.Has("horizontal")) scroll.SetHorizontal(k.Bool("horizontal"));
    if (k.Has("vertical")) scroll.SetVertical(k.Bool("vertical"));
    if (k.Has("movement")) {
        scroll.SetMovementType(k.Enum<MovementType>("movement", {{"unrestricted", MovementType::Unrestricted},
                                                                 {"elastic", MovementType::Elastic},
                                                                 {"clamped", MovementType::Clamped}}));
    }
    if (k.Has("inertia")) scroll.SetInertia(k.Bool("inertia"));
    if (k.Has("deceleration")) scroll.SetDecelerationRate(k.Number("deceleration"));
    if (k.Has("elasticity")) scroll.SetElasticity(k.Number("elasticity"));
    // Both keys work alike and are put off as the button's target is. The field name and the
    // choice of setter are settled now and captured by value.
    for (const char* key : {"content", "viewport"}) {
        if (!k.Has(key)) continue;
        Json target = k.At(key);
        std::string field = std::string("scroll.") + key;
        bool content = std::string_view(key) == "content";
        _links.push_back([this, &scroll, &o, target, field, content, f = ctx.File(), p = ctx.Path()] {
            ElementContext link(*this, o, f, p);
            link.SetField(field);
            auto* r = link.Element(target).GetComponent<RectTransform>();
            if (content) scroll.SetContent(r);
            else scroll.SetViewport(r);
        });
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------

GameObject& Layout::Load(std::string_view path, GameObject* parent) {
    GameObject::AddCloneListener(&RebindClone);
    // Declared before the loader and the try block, so it stays in force until the fields are
    // bound, or until the failed tree is destroyed.
    DeferAwake defer;
    Loader loader;
    try {
        GameObject& root = loader.LoadFile(path, parent, false);
        loader.BindAll();
        return root;
    } catch (...) {
        // The root is null if the failure came before the first object was created. Templates hang
        // below the root and go with it. The error is then passed on unchanged.
        if (loader.Root()) GameObject::Destroy(*loader.Root());
        throw;
    }
}

GameObject& Layout::Load(std::string_view path, GameObject* parent, Resolver& resolver) {
    // This outer guard outlasts the one inside the other Load, so it still holds while the
    // resolver injects the tree.
    DeferAwake defer;
    GameObject& root = Load(path, parent);
    resolver.InjectGameObject(root);
    return root;
}

// Returns the cached sheet or loads it on first use. A load that throws leaves the cache
// unchanged, so the next call tries again.
std::shared_ptr<SpriteSheet> Layout::Sheet(std::string_view name) {
    auto& sheets = Cache().sheets;
    auto it = sheets.find(std::string(name));
    if (it != sheets.end()) return it->second;
    std::shared_ptr<SpriteSheet> sheet = SpriteSheet::Load("UI/Atlases/" + std::string(name));
    sheets.emplace(std::string(name), sheet);
    return sheet;
}

void Layout::SetSheet(std::shared_ptr<SpriteSheet> sheet) {
    // The name is copied before the pointer is moved away. The sheet must not be null; it replaces
    // a cached one of the same name, and layouts then get it without reading a file.
    std::string name = sheet->Name();
    Cache().sheets[name] = std::move(sheet);
}

// Only the name is stored. The sheet is looked up when a text without its own "spriteSheet" is
// built, so a wrong name shows up there and not here. An empty name turns the default off.
void Layout::SetDefaultTextSheet(std::string name) { Cache().defaultTextSheet = std::move(name); }

// Also drops sheets added through SetSheet and the default text sheet's name, so both must be set
// again before layouts that rely on them are loaded.
void Layout::ClearCaches() {
    Cache().sheets.clear();
    Cache().fonts.clear();
    Cache().defaultTextSheet.clear();
}

} // namespace Engine::UI
