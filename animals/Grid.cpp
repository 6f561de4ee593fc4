/*
 * Free cells are kept twice, in a list for drawing by index and in a set for quick lookup, and
 * both must change together. A third set remembers the whole grid, so returned points can be
 * checked.
 */
#include "animals/Grid.h"

#include <algorithm>

#include "engine/Random.h"

Grid::Grid(Point start, Point size, int unitSize) {
    const int step = std::max(1, unitSize);
    // A size of 5 with step 2 gives offsets 0, 2 and 4.
    for (int i = 0; i < size.x; i += step) {
        for (int j = 0; j < size.z; j += step) {
            const Point p{start.x + i, start.y, start.z + j};
            _freePoints.push_back(p);
            _freePointSet.insert(p);
            _allPoints.insert(p);
        }
    }
}

bool Grid::TryGetRandomFreePoint(Point& point) {
    if (_freePoints.empty()) {
        point = {};
        return false;
    }
    const int index = engine::Random::Range(0, static_cast<int>(_freePoints.size()));
    point = _freePoints[static_cast<size_t>(index)];
    _freePoints.erase(_freePoints.begin() + index);
    _freePointSet.erase(point);
    return true;
}

void Grid::FreePoint(Point point) {
    // A duplicate in the list could hand one cell to two animals.
    if (!_allPoints.contains(point) || _freePointSet.contains(point)) return;
    _freePoints.push_back(point);
    _freePointSet.insert(point);
}
