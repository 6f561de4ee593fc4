/*
 * Drives the interface by object path and reports what it shows. The input functions build an
 * InterfaceEvent and either dispatch it at once, returning the EventSystem's answer, or queue it
 * and return nothing. The dump functions both start from Visible, which walks the canvases into a
 * flat JSON array with one node per object. dumpText reads that JSON back, so a key renamed in
 * Node must be renamed there too.
 */
#include "engine/ui/Ui.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {

using K = InterfaceEvent::Kind;

bool Now(K kind, const std::string& path, Vector2 pos = {}, Vector2 delta = {},
         const std::string& text = {}) {
    // The event is filled by position, so the arguments must keep the field order of
    // InterfaceEvent: kind, path, position, delta, text. Later relies on the same order.
    return EventSystem::current().Dispatch(InterfaceEvent{kind, path, pos, delta, text});
}

void Later(K kind, const std::string& path, Vector2 pos = {}, const std::string& text = {}) {
    EventSystem::current().Queue(InterfaceEvent{kind, path, pos, {}, text});
}

// Builds the path from the object up to the scene root, putting each parent's name in front, as in
// "Canvas/Window/Button". Siblings with the same name get the same path.
std::string PathOf(const GameObject& go) {
    std::string p = go.name;
    for (Transform* t = go.transform().parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

nlohmann::ordered_json ColorJson(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Describes one object without its children. The ordered JSON type keeps keys in the order they
// are added, so path and depth come first.
nlohmann::ordered_json Node(const GameObject& go, int depth) {
    nlohmann::ordered_json n;
    n["path"] = PathOf(go);
    n["depth"] = depth;
    if (auto* rt = go.GetComponent<RectTransform>()) {
        n["anchoredPosition"] = {rt->anchoredPosition.x, rt->anchoredPosition.y};
        // The size is the computed one, with the anchors' stretch included, not the raw sizeDelta.
        n["size"] = {rt->width(), rt->height()};
        Vector3 s = go.transform().localScale();
        // Written only when it differs from one, so on an object with a rectangle a missing key
        // means unscaled.
        if (s != Vector3::one()) n["scale"] = {s.x, s.y, s.z};
    }
    // A component adds at most one entry, under a key for its type. If an object holds two of the
    // same type, the later one overwrites the earlier.
    for (auto& cp : go.components()) {
        Component* c = cp.get();
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<Text*>(c)) {
            n["text"] = {{"text", t->text},
                         {"font", t->fontId},
                         {"size", t->fontSize},
                         {"rtl", t->isRightToLeftText},
                         {"color", ColorJson(t->color)}};
        } else if (auto* i = dynamic_cast<Image*>(c)) {
            n["image"] = {{"sprite", i->spriteId}, {"fill", i->fillAmount()}, {"color", ColorJson(i->color)}};
        } else if (auto* b = dynamic_cast<Button*>(c)) {
            n["button"] = {{"interactable", b->IsInteractable()}};
        } else if (auto* tg = dynamic_cast<Toggle*>(c)) {
            n["toggle"] = {{"isOn", tg->isOn()}, {"interactable", tg->IsInteractable()}};
        } else if (auto* sl = dynamic_cast<Slider*>(c)) {
            n["slider"] = {{"value", sl->value()}, {"min", sl->minValue}, {"max", sl->maxValue}};
        } else if (auto* sr = dynamic_cast<ScrollRect*>(c)) {
            n["scroll"] = {{"enabled", sr->enabled()}, {"vertical", sr->verticalNormalizedPosition()}};
        } else if (auto* f = dynamic_cast<InputField*>(c)) {
            // Shown as drawn: a password stays masked in dumps and logs.
            n["input"] = {{"text", f->displayText()}, {"focused", f->isFocused()}};
        }
    }
    return n;
}

// Adds a parent before its children, which lets the flat list be read as a tree through depth
// alone. An inactive object ends the walk there, so its whole subtree is left out.
void Walk(const GameObject& go, int depth, nlohmann::ordered_json& out) {
    if (go.destroyed() || !go.activeInHierarchy()) return;
    out.push_back(Node(go, depth));
    for (Transform* ch : go.transform().children()) Walk(ch->gameObject(), depth + 1, out);
}

nlohmann::ordered_json Visible() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    World* w = World::current();
    // Without a world the array is empty: dumpJson gives "[]" and dumpText an empty string.
    if (!w) return out;
    for (GameObject* go : w->objects()) {
        if (go->destroyed() || !go->activeInHierarchy()) continue;
        auto* canvas = go->GetComponent<Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        Transform* p = go->transform().parent();
        // The search starts at the parent, so a canvas does not find itself. Without this check a
        // nested canvas would be listed twice, the second time at depth 0.
        if (p && p->gameObject().GetComponentInParent<Canvas>()) continue;  // walked with its root
        Walk(*go, 0, out);
    }
    return out;
}

// Drops trailing zeros and keeps six significant digits: 100.0 prints as 100, and 1234567 as
// 1.23457e+06.
std::string Num(float v) {
    return fmt::format("{:g}", v);
}

}  // namespace

bool press(const std::string& path) {
    return Now(K::Press, path);
}
bool pointerDown(const std::string& path, Vector2 position) {
    return Now(K::PointerDown, path, position);
}
bool pointerUp(const std::string& path, Vector2 position) {
    return Now(K::PointerUp, path, position);
}
bool beginDrag(const std::string& path, Vector2 position) {
    return Now(K::BeginDrag, path, position);
}
bool drag(const std::string& path, Vector2 position, Vector2 delta) {
    return Now(K::Drag, path, position, delta);
}
bool endDrag(const std::string& path, Vector2 position) {
    return Now(K::EndDrag, path, position);
}
bool enterText(const std::string& path, const std::string& text) {
    return Now(K::EnterText, path, {}, {}, text);
}

void queuePress(const std::string& path) {
    Later(K::Press, path);
}
void queuePointerDown(const std::string& path, Vector2 position) {
    Later(K::PointerDown, path, position);
}
void queuePointerUp(const std::string& path, Vector2 position) {
    Later(K::PointerUp, path, position);
}
void queueEnterText(const std::string& path, const std::string& text) {
    Later(K::EnterText, path, {}, text);
}

// Gives a single line without indentation. The library's dump() throws if a string, such as a
// label or an object name, is not valid UTF-8.
std::string dumpJson() {
    return Visible().dump();
}

// Writes one line per object. Strings are copied as they are, so a quote or line break inside a
// label appears unescaped; use dumpJson when the output has to be parsed.
std::string dumpText() {
    std::string out;
    for (const auto& n : Visible()) {
        // Two spaces per level: a node at depth 2 starts after 4 spaces.
        out += std::string(static_cast<size_t>(n["depth"].get<int>()) * 2, ' ');
        out += n["path"].get<std::string>();
        // Node writes position and size together, so this one check covers both.
        if (n.contains("anchoredPosition")) {
            out += fmt::format(" pos=({},{}) size=({},{})", Num(n["anchoredPosition"][0]),
                               Num(n["anchoredPosition"][1]), Num(n["size"][0]), Num(n["size"][1]));
        }
        if (n.contains("text")) out += fmt::format(" text=\"{}\"", n["text"]["text"].get<std::string>());
        if (n.contains("image")) {
            out += fmt::format(" image={} fill={}", n["image"]["sprite"].get<std::string>(),
                               Num(n["image"]["fill"]));
        }
        // Only buttons show the disabled state here; for a toggle it appears only in the JSON.
        if (n.contains("button"))
            out += n["button"]["interactable"].get<bool>() ? " [button]" : " [button, disabled]";
        if (n.contains("toggle")) out += n["toggle"]["isOn"].get<bool>() ? " [toggle on]" : " [toggle off]";
        if (n.contains("slider")) out += fmt::format(" slider={}", Num(n["slider"]["value"]));
        if (n.contains("scroll")) out += fmt::format(" scroll={}", Num(n["scroll"]["vertical"]));
        if (n.contains("input")) out += fmt::format(" input=\"{}\"", n["input"]["text"].get<std::string>());
        out += '\n';
    }
    return out;
}

}  // namespace engine::ui
