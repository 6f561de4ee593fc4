#pragma once
// Fills equal cells row by row from the upper-left corner (canvas units). The column count is
// fixed, follows a fixed row count, or is as many cells as fit the width.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 preferredSize() const override;
    int columns() const { return Columns(static_cast<int>(LayoutChildren().size())); }

  private:
    int Columns(int count) const;
};

}  // namespace engine
