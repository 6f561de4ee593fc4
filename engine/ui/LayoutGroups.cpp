/*
 * Stacks children in a column, a row or a grid. SetLayout and preferredSize walk the same
 * LayoutChildren list and must agree on measuring, spacing and column count, or the reported size
 * would not match the placement.
 */
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::SetLayout() {
    float y = padding.top;
    for (RectTransform* c : LayoutChildren()) {
        Vector2 s = Measure(*c);
        PlaceTopLeft(*c, {padding.left, y}, s);
        // With padding.top 10, spacing 5 and heights 20 and 30, the children start at y 10 and 35;
        // the spacing added after the last one is never used.
        y += s.y + spacing;
    }
}

Vector2 VerticalLayoutGroup::preferredSize() const {
    auto kids = LayoutChildren();
    float w = 0, h = 0;
    for (RectTransform* c : kids) {
        Vector2 s = Measure(*c);
        w = std::max(w, s.x);
        h += s.y;
    }
    // The check for an empty list matters because size() is unsigned: 0 - 1 would wrap to a huge
    // count.
    if (!kids.empty()) h += spacing * static_cast<float>(kids.size() - 1);
    return {padding.left + w + padding.right, padding.top + h + padding.bottom};
}

void HorizontalLayoutGroup::SetLayout() {
    float x = padding.left;
    for (RectTransform* c : LayoutChildren()) {
        Vector2 s = Measure(*c);
        PlaceTopLeft(*c, {x, padding.top}, s);
        x += s.x + spacing;
    }
}

Vector2 HorizontalLayoutGroup::preferredSize() const {
    auto kids = LayoutChildren();
    float w = 0, h = 0;
    for (RectTransform* c : kids) {
        Vector2 s = Measure(*c);
        h = std::max(h, s.y);
        w += s.x;
    }
    if (!kids.empty()) w += spacing * static_cast<float>(kids.size() - 1);
    return {padding.left + w + padding.right, padding.top + h + padding.bottom};
}

int GridLayoutGroup::Columns(int count) const {
    // At least 1, because n is a divisor below.
    int n = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return n;
        case Constraint::FixedRowCount:
            // Rounds up, so the count is an upper limit on rows: 7 children with n = 3 give 3
            // columns and 3 rows, but 4 children give 2 columns and only 2 rows.
            return std::max(1, (count + n - 1) / n);
        case Constraint::Flexible:
            break;
    }
    float width = 0;
    if (auto* rt = GetComponent<RectTransform>()) width = rt->width();
    float inner = width - padding.left - padding.right;
    // One spacing is added to the width because the last column has no gap after it: inner 300,
    // cells of 90 and spacing 10 give 310 / 100, so 3 columns.
    int fit = static_cast<int>(std::floor((inner + spacing.x) / std::max(1e-3f, cellSize.x + spacing.x)));
    return std::max(1, fit);
}

void GridLayoutGroup::SetLayout() {
    auto kids = LayoutChildren();
    int cols = Columns(static_cast<int>(kids.size()));
    for (size_t i = 0; i < kids.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        // Each child gets cellSize instead of its measured size, so preferred sizes have no effect
        // in a grid. With 3 columns, child 4 lands in column 1, row 1.
        PlaceTopLeft(
            *kids[i],
            {padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y)},
            cellSize);
    }
}

Vector2 GridLayoutGroup::preferredSize() const {
    auto kids = LayoutChildren();
    int n = static_cast<int>(kids.size());
    int cols = Columns(n);
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Only filled columns count: 2 children in a 5-column grid need the width of 2.
    int usedCols = std::min(cols, n);
    float w = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {padding.left + w + padding.right, padding.top + h + padding.bottom};
}

}  // namespace engine
