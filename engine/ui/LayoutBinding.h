#pragma once
// How a component registered for layout files declares its fields, and how each kind of field is
// read from its "bind" entry: an element path ("Panel/Ok"), a template ("@Templates/TextPoint"), a
// number, bool, text, colour ("#rrggbb" or [r, g, b, a]), sprite ("Sheet/name") or a list of them.
//
//   class MessagePopup : public Engine::Injectable<MessagePopup> {
//   public:
//       static void Fields(Engine::UI::Binder<MessagePopup>& b) {
//           b.Field("panel", &MessagePopup::_panel);          // RectTransform* ← "Panel"
//           b.Field("okButton", &MessagePopup::_okButton);    // Button* ← "Panel/Ok"
//           b.Optional("popIn", &MessagePopup::_popIn);       // float ← 0.3, kept when unbound
//       }
//   };
//   Engine::UI::LayoutTypes::Register<MessagePopup>("MessagePopup");

#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/ui/Sprite.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine::UI {

// A problem of a layout file; names the file, the element's path in it and the field or key.
class LayoutError : public std::runtime_error {
public:
    LayoutError(std::string file, std::string element, std::string field, const std::string& problem);
    const std::string& File() const { return _file; }
    const std::string& Element() const { return _element; }     // "" for the file's root element
    const std::string& Field() const { return _field; }         // The key or field; "" when none
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _element;
    std::string _field;
    std::string _problem;
};

// What a field reader sees while one component is bound: paths are taken from its element.
class BindContext {
public:
    virtual ~BindContext() = default;
    // The element a path or "@Templates/X" names; a wrong one fails naming the field.
    virtual GameObject& Element(const Json& value) = 0;
    virtual std::shared_ptr<Sprite> SpriteRef(const Json& value) = 0;           // "Sheet/name"
    virtual std::shared_ptr<SpriteSheet> SheetRef(const Json& value) = 0;      // "Sheet"
    virtual std::string PathOf(const GameObject& element) const = 0;             // For messages
    [[noreturn]] virtual void Fail(const std::string& problem) = 0;
};

std::string ShortTypeName(const std::type_info& type);            // "Engine::UI::Button" → "Button"
glm::vec4 ReadColor(const Json& value);                           // Throws std::invalid_argument

// Reads one kind of field and moves it onto a clone's own elements.
template <typename M, typename = void>
struct FieldCodec {
    static_assert(sizeof(M) == 0, "this field type cannot be bound from a layout");
};

template <typename M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M>>> {
    static void Read(const Json& v, BindContext& ctx, M& out) {
        if constexpr (std::is_same_v<M, bool>) {
            if (!v.is_boolean()) ctx.Fail("needs true or false");
            out = v.get<bool>();
        } else {
            if (!v.is_number()) ctx.Fail("needs a number");
            if constexpr (std::is_integral_v<M>) {
                if (!v.is_number_integer()) ctx.Fail("needs a whole number");
            }
            out = v.get<M>();
        }
    }
    static void Remap(M&, const CloneMap&) {}
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& v, BindContext& ctx, std::string& out) {
        if (!v.is_string()) ctx.Fail("needs a text");
        out = v.get<std::string>();
    }
    static void Remap(std::string&, const CloneMap&) {}
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(const Json& v, BindContext& ctx, V& out) {
        if constexpr (N == 4) {
            try {
                out = ReadColor(v);
            } catch (const std::invalid_argument& e) {
                ctx.Fail(e.what());
            }
        } else {
            if (!v.is_array() || v.size() != N) ctx.Fail("needs " + std::to_string(N) + " numbers");
            for (glm::length_t i = 0; i < N; ++i) {
                if (!v[static_cast<size_t>(i)].is_number()) ctx.Fail("needs " + std::to_string(N) + " numbers");
                out[i] = v[static_cast<size_t>(i)].get<float>();
            }
        }
    }
    static void Remap(V&, const CloneMap&) {}
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static void Read(const Json& v, BindContext& ctx, std::shared_ptr<Sprite>& out) { out = ctx.SpriteRef(v); }
    static void Remap(std::shared_ptr<Sprite>&, const CloneMap&) {}
};

template <>
struct FieldCodec<std::shared_ptr<SpriteSheet>> {
    static void Read(const Json& v, BindContext& ctx, std::shared_ptr<SpriteSheet>& out) { out = ctx.SheetRef(v); }
    static void Remap(std::shared_ptr<SpriteSheet>&, const CloneMap&) {}
};

template <>
struct FieldCodec<GameObject*> {
    static void Read(const Json& v, BindContext& ctx, GameObject*& out) { out = &ctx.Element(v); }
    static void Remap(GameObject*& p, const CloneMap& map) {
        if (GameObject* c = map.Find(p)) p = c;
    }
};

template <>
struct FieldCodec<Transform*> {
    static void Read(const Json& v, BindContext& ctx, Transform*& out) { out = &ctx.Element(v).GetTransform(); }
    static void Remap(Transform*& p, const CloneMap& map) {
        if (GameObject* c = p ? map.Find(&p->GetGameObject()) : nullptr) p = &c->GetTransform();
    }
};

template <typename U>
struct FieldCodec<U*, std::enable_if_t<std::is_base_of_v<Component, U>>> {
    static void Read(const Json& v, BindContext& ctx, U*& out) {
        GameObject& element = ctx.Element(v);
        out = element.GetComponent<U>();
        if (!out) ctx.Fail(ctx.PathOf(element) + " has no " + ShortTypeName(typeid(U)));
    }
    static void Remap(U*& p, const CloneMap& map) {
        if (Component* c = p ? map.Find(static_cast<const Component*>(p)) : nullptr) p = dynamic_cast<U*>(c);
    }
};

template <typename E>
struct FieldCodec<std::vector<E>> {
    static void Read(const Json& v, BindContext& ctx, std::vector<E>& out) {
        if (!v.is_array()) ctx.Fail("needs a list");
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) FieldCodec<E>::Read(v[i], ctx, out[i]);
    }
    static void Remap(std::vector<E>& list, const CloneMap& map) {
        for (E& e : list) FieldCodec<E>::Remap(e, map);
    }
};

template <typename E, size_t N>
struct FieldCodec<std::array<E, N>> {
    static void Read(const Json& v, BindContext& ctx, std::array<E, N>& out) {
        if (!v.is_array() || v.size() != N) ctx.Fail("needs a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) FieldCodec<E>::Read(v[i], ctx, out[i]);
    }
    static void Remap(std::array<E, N>& list, const CloneMap& map) {
        for (E& e : list) FieldCodec<E>::Remap(e, map);
    }
};

// One declared field of a component type.
struct LayoutField {
    std::string name;
    bool optional = false;
    std::function<void(Component&, const Json&, BindContext&)> read;
    std::function<void(Component&, const CloneMap&)> remap;
};

// Collects the fields a component type declares in its static Fields(Binder<T>&).
template <typename T>
class Binder {
public:
    explicit Binder(std::vector<LayoutField>& fields) : _fields(fields) {}

    template <typename M>
    Binder& Field(std::string name, M T::*member) { return Add(std::move(name), member, false); }    // Must be bound
    template <typename M>
    Binder& Optional(std::string name, M T::*member) { return Add(std::move(name), member, true); }  // Keeps its value when unbound

private:
    template <typename M>
    Binder& Add(std::string name, M T::*member, bool optional) {
        LayoutField f;
        f.name = std::move(name);
        f.optional = optional;
        f.read = [member](Component& c, const Json& v, BindContext& ctx) {
            FieldCodec<M>::Read(v, ctx, static_cast<T&>(c).*member);
        };
        f.remap = [member](Component& c, const CloneMap& map) { FieldCodec<M>::Remap(static_cast<T&>(c).*member, map); };
        _fields.push_back(std::move(f));
        return *this;
    }
    std::vector<LayoutField>& _fields;
};

} // namespace Engine::UI
