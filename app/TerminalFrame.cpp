#include "app/TerminalFrame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "app/HudLine.h"
#include "app/ObjectGlyph.h"
#include "app/Snapshot.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

namespace app {
namespace {

constexpr float kColumnsPerUnit = 2.0f;

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name;
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

bool NamesPlace(const std::string& name) {
    for (const char* end : {"Field", "Area", "Machine", "Input", "Counter", "Zone", "Trough", "Table"})
        if (name.ends_with(end)) return true;
    return false;
}

TerminalFrame::Color ColorOf(ObjectGlyph::Kind kind) {
    switch (kind) {
        case ObjectGlyph::Stack:
            return TerminalFrame::Stack;
        case ObjectGlyph::Crop:
        case ObjectGlyph::Field:
            return TerminalFrame::Crop;
        case ObjectGlyph::Trough:
            return TerminalFrame::Stack;
        case ObjectGlyph::Animal:
            return TerminalFrame::Animal;
        case ObjectGlyph::Helper:
            return TerminalFrame::Helper;
        case ObjectGlyph::BuyZone:
        case ObjectGlyph::Trade:
            return TerminalFrame::BuyZone;
        case ObjectGlyph::Machine:
            return TerminalFrame::Machine;
    }
    return TerminalFrame::Plain;
}

bool IsBack(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("close") != std::string::npos || lower.find("back") != std::string::npos;
}

}  // namespace

void TerminalFrame::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign(static_cast<size_t>(width_) * height_, Cell{});
}

std::string TerminalFrame::Row(int y) const {
    std::string row(width_, ' ');
    for (int x = 0; x < width_; ++x) row[x] = at(x, y).ch;
    return row;
}

std::string TerminalFrame::ButtonPath(int n) const {
    return n >= 1 && n <= static_cast<int>(buttons_.size()) ? buttons_[n - 1] : std::string();
}

void TerminalFrame::Put(int x, int y, char ch, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cells_[static_cast<size_t>(y) * width_ + x] = {ch, color};
}

void TerminalFrame::Text(int x, int y, const std::string& text, Color color, int max_width) {
    const int n = std::min<int>(static_cast<int>(text.size()), max_width);
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        Put(x + i, y, c < 32 ? ' ' : static_cast<char>(c), color);
    }
}

void TerminalFrame::Draw(const engine::World& world) {
    std::fill(cells_.begin(), cells_.end(), Cell{});
    buttons_.clear();
    back_.clear();
    if (width_ == 0 || height_ == 0) return;

    GameManager* hub = GameManager::instance.get();
    const PlayerController* player = hub ? hub->playerController.get() : nullptr;
    const engine::Vector3 centre = player ? player->transform().position() : engine::Vector3{};
    const int mid_x = width_ / 2, mid_y = (height_ + 1) / 2;
    auto column = [&](float x) {
        return mid_x + static_cast<int>(std::lround((x - centre.x) * kColumnsPerUnit));
    };
    auto row = [&](float z) { return mid_y - static_cast<int>(std::lround(z - centre.z)); };

    // Crop patches and named places first, then the farm's objects by kind, then counters and
    // whatever moves (animals, helpers, customers), the player on top of all.
    struct Drawn {
        int x, y;
        ObjectGlyph glyph;
    };
    std::vector<Drawn> layers[3];
    std::vector<Drawn> places;  // named places without a kind of their own
    for (const engine::GameObject* go : world.objects()) {
        if (go->destroyed() || !go->activeInHierarchy()) continue;
        const engine::Vector3 p = go->transform().position();
        const int x = column(p.x), y = row(p.z);
        // Labels reach right of their character.
        if (y < 1 || y >= height_ || x >= width_ || x < -16) continue;
        if (std::optional<ObjectGlyph> glyph = GlyphOf(*go)) {
            const int layer = glyph->kind == ObjectGlyph::Crop ? 0
                              : glyph->kind == ObjectGlyph::Animal || glyph->kind == ObjectGlyph::Helper ||
                                      glyph->kind == ObjectGlyph::Trade
                                  ? 2
                                  : 1;
            layers[layer].push_back({x, y, std::move(*glyph)});
        } else if (!go->transform().parent() && NamesPlace(go->name)) {
            places.push_back({x, y, ObjectGlyph{'[', ObjectGlyph::Stack, go->name}});
        }
    }
    // A place whose spot an object of a kind takes (a field on its layout point) leaves it the
    // cell.
    std::vector<bool> taken(cells_.size(), false);
    for (const auto& layer : layers)
        for (const Drawn& d : layer)
            if (d.x >= 0 && d.x < width_) taken[static_cast<size_t>(d.y) * width_ + d.x] = true;
    for (const Drawn& d : places) {
        if (d.x >= 0 && d.x < width_ && taken[static_cast<size_t>(d.y) * width_ + d.x]) continue;
        const std::string& name = d.glyph.label;
        Put(d.x, d.y, '[', Place);
        Text(d.x + 1, d.y, name, Place, 12);
        Put(d.x + 1 + std::min<int>(12, static_cast<int>(name.size())), d.y, ']', Place);
    }
    for (const auto& layer : layers)
        for (const Drawn& d : layer) {
            const Color color = ColorOf(d.glyph.kind);
            Put(d.x, d.y, d.glyph.ch, color);
            if (d.glyph.label.empty()) continue;
            // Numbers stick to their character ("#3"), words stand apart ("M milking").
            const bool word = std::isalpha(static_cast<unsigned char>(d.glyph.label[0])) != 0;
            Text(d.x + (word ? 2 : 1), d.y, d.glyph.label, color, 16);
        }
    if (player) Put(mid_x, mid_y, '@', Player);

    // The HUD line: balances, level and its experience bar, the carried stack and the task.
    std::string hud;
    // Before its creation step the save manager holds no records yet.
    if (const GameSavedDataManager* saves = world.FindObjectOfType<GameSavedDataManager>(true);
        saves && saves->saveData) {
        const int need = hub ? hub->xpRquired : 0;
        const int filled = need > 0 ? std::clamp(saves->xp() * 10 / need, 0, 10) : 0;
        hud = "coins " + std::to_string(saves->coin()) + " | gems " + std::to_string(saves->gem()) +
              " | level " + std::to_string(saves->level()) + " [" + std::string(filled, '=') +
              std::string(10 - filled, ' ') + "]";
    }
    hud += HudLine(world);
    Text(0, 0, hud, Hud, width_);
    for (int x = static_cast<int>(hud.size()); x < width_; ++x) Put(x, 0, ' ', Hud);

    DrawWindow();
}

void TerminalFrame::DrawWindow() {
    using Assets::Brimvale::Scripts::UI::UIManager;
    GameManager* hub = GameManager::instance.get();
    const UIManager* ui = hub ? hub->uiManager.get() : nullptr;
    const engine::GameObject* open = nullptr;
    if (ui)
        for (const auto& w : ui->m_WindowsInUse)
            if (const auto* window = w.get(); window && window->gameObject().activeInHierarchy())
                open = &window->gameObject();
    if (!open) return;

    std::vector<std::string> lines{open->name};
    for (const engine::Text* text : open->GetComponentsInChildren<engine::Text>())
        if (!text->text.empty() && !text->gameObject().GetComponent<engine::Selectable>() &&
            !(text->gameObject().transform().parent() &&
              text->gameObject().transform().parent()->gameObject().GetComponent<engine::Selectable>()))
            lines.push_back(text->text);
    for (const engine::Selectable* button : open->GetComponentsInChildren<engine::Selectable>()) {
        if (!button->IsInteractable() || buttons_.size() >= 9) continue;
        const engine::GameObject& go = button->gameObject();
        std::string label = go.name;
        if (const engine::Text* t = go.GetComponentInChildren<engine::Text>(); t && !t->text.empty())
            label = t->text;
        buttons_.push_back(PathOf(go));
        if (back_.empty() && IsBack(go.name)) back_ = buttons_.back();
        lines.push_back("[" + std::to_string(buttons_.size()) + "] " + label);
    }

    int inner = 0;
    for (const auto& l : lines) inner = std::max(inner, static_cast<int>(l.size()));
    inner = std::min(inner, width_ - 4);
    const int h = std::min<int>(static_cast<int>(lines.size()) + 2, height_ - 1);
    // At the right edge, clear of the player in the middle.
    const int left = std::max(0, width_ - inner - 5), top = 1 + (height_ - 1 - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < inner + 4; ++x) {
            const bool edge_y = y == 0 || y == h - 1, edge_x = x == 0 || x == inner + 3;
            Put(left + x, top + y, edge_y && edge_x ? '+' : edge_y ? '-' : edge_x ? '|' : ' ', Panel);
        }
    for (int i = 0; i < static_cast<int>(lines.size()) && i < h - 2; ++i)
        Text(left + 2, top + 1 + i, lines[i], Panel, inner);
}

}  // namespace app
