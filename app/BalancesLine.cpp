/*
 * Reads the balances as the HUD shows them, already formatted, and takes the first text where a
 * balance has several. A missing text or an empty list prints as "?", so the line keeps its four
 * fields.
 */
#include "app/BalancesLine.h"

#include <fmt/format.h>

#include <vector>

#include "core/GameManager.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

std::string TextOf(const engine::Ref<engine::Text>& t) {
    const engine::Text* text = t.get();
    return text ? text->text : "?";
}

std::string FirstOf(const std::vector<engine::Ref<engine::Text>>& texts) {
    return texts.empty() ? "?" : TextOf(texts.front());
}

}  // namespace

std::string BalancesLine(const GameManager* hub) {
    if (!hub || !hub->inGame) return "";
    return fmt::format(" | level {} | coins {} | gems {} | seeds {}", TextOf(hub->LevelText),
                       FirstOf(hub->coinText), FirstOf(hub->gemText), FirstOf(hub->seedsText));
}

}  // namespace app
