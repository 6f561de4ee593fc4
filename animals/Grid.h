#pragma once
// The free cells of one pen rectangle, handed out as roaming targets so that roaming animals
// spread out. Cells are whole world units (x, y, z); spacing unitSize.
#include <compare>
#include <cstddef>
#include <set>
#include <vector>

class Grid {
  public:
    struct Point {
        int x = 0, y = 0, z = 0;
        auto operator<=>(const Point&) const = default;
    };

    // Cells start + (i, 0, j) for i = 0, unitSize, ... < size.x and j likewise < size.z, listed
    // x outer, z inner. A unitSize below 1 counts as 1.
    Grid(Point start, Point size, int unitSize);

    // Reserves a random free cell; false (point (0, 0, 0)) when every cell is taken.
    bool TryGetRandomFreePoint(Point& point);
    // Gives a cell back; a cell not of this grid, or one already free, changes nothing.
    void FreePoint(Point point);

    const std::vector<Point>& freePoints() const { return _freePoints; }
    std::size_t cellCount() const { return _allPoints.size(); }

  private:
    std::vector<Point> _freePoints;
    std::set<Point> _freePointSet;
    std::set<Point> _allPoints;
};
