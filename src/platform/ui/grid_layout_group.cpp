/*
 * Places children in equal cells, ignoring the sizes they ask for. CalculateLayout reports the
 * space needed, and SetLayout first sizes the children on axis 0, then positions them on both axes
 * on axis 1. Both rely on CellCounts, which reads the group's current rectangle when the grid is
 * flexible. The width must therefore be settled before the vertical calls, or the row count is
 * based on an outdated width.
 */
#include "platform/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/transform.hpp"
#include "platform/ui/layout_utility.hpp"

namespace lt::platform {

void GridLayoutGroup::CalculateLayout(int axis, LayoutSizes& out) const {
    int count = static_cast<int>(LayoutUtility::LayoutChildren(rectTransform()).size());
    // At least 1, because it is used as a divisor.
    int n = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = n;
        } else if (constraint == Constraint::FixedRowCount) {
            // Integer division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            minColumns = preferredColumns = (count + n - 1) / n;
        } else {
            // Without a fixed count the group prefers a roughly square grid: 7 children give
            // ceil(2.65) = 3 columns, while the minimum stays at 1.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        // Each column is counted with a gap after it, and the last gap is taken off: 3 columns of
        // 100 with spacing 10 need 110 * 3 - 10 = 320, plus padding.
        out.min = padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x;
        out.preferred =
            padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x;
    } else {
        int columns = 1, rows = 1;
        // Height depends on how many columns fit the present width, so minimum and preferred are
        // the same.
        CellCounts(count, columns, rows);
        out.min = out.preferred = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    }
    out.flexible = -1;
}

// A fixed count sets one dimension and the children fill the other. A flexible grid fits as many
// cells as possible along the start axis, then derives the other count by rounding up. Neither
// result falls below 1, even with no children.
void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    int n = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = n;
        rows = std::max(1, (count + n - 1) / n);
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = n;
        columns = std::max(1, (count + n - 1) / n);
        return;
    }
    float width = RectSize(0), height = RectSize(1);
    if (startAxis == Axis::Horizontal) {
        // A cell step of zero or less cannot be divided by, so all children go in one row.
        // Otherwise one spacing is added because the last cell needs no gap: width 320, cell 100
        // and spacing 10 give 330 / 110 = 3. The 0.001 keeps float rounding from losing a column
        // that fits exactly.
        columns = cellSize.x + spacing.x <= 0
                      ? std::max(1, count)
                      : std::max(1, static_cast<int>(std::floor(
                                        (width - padding.horizontal() + spacing.x + 0.001f) /
                                        (cellSize.x + spacing.x))));
        rows = std::max(1, (count + columns - 1) / columns);
    } else {
        rows = cellSize.y + spacing.y <= 0
                   ? std::max(1, count)
                   : std::max(1, static_cast<int>(
                                     std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                (cellSize.y + spacing.y))));
        columns = std::max(1, (count + rows - 1) / rows);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutUtility::LayoutChildren(rectTransform());
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first, so that anything inside a cell lays out against the cell.
        for (auto* child : children) {
            // Anchored to the parent's top-left corner, so the size delta is the cell size
            // whatever the parent measures.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    int columns = 1, rows = 1;
    CellCounts(count, columns, rows);
    // The corner value packs two flags: 3 gives 3 % 2 = 1 and 3 / 2 = 1, so filling starts at the
    // bottom right.
    int cornerX = static_cast<int>(startCorner) % 2;  // 1: from the right
    int cornerY = static_cast<int>(startCorner) / 2;  // 1: from the bottom
    int cellsX = startAxis == Axis::Horizontal ? columns : std::max(1, (count + rows - 1) / rows);
    int cellsY =
        startAxis == Axis::Horizontal ? std::max(1, (count + columns - 1) / columns) : rows;
    // Counts just the cells in use: 2 children in a 5-column grid take 2 cells, so the alignment
    // offset is computed for those and not for three empty ones.
    cellsX = std::min(cellsX, std::max(1, count));
    cellsY = std::min(cellsY, std::max(1, count));
    Vec2 required{cellsX * cellSize.x + (cellsX - 1) * spacing.x,
                  cellsY * cellSize.y + (cellsY - 1) * spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            // With 3 columns, child 5 lands at x = 2, y = 1; the vertical start axis swaps the
            // roles and fills a column first.
            x = i % columns;
            y = i / columns;
        } else {
            x = i / rows;
            y = i % rows;
        }
        // Mirrors within the used cells: with cellsX at 3, x = 2 becomes 0. Using the same clamped
        // counts as the required size keeps the mirrored cells inside that block.
        if (cornerX == 1) x = cellsX - 1 - x;
        if (cornerY == 1) y = cellsY - 1 - y;
        LayoutUtility::SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                                         start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        LayoutUtility::SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                                         start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace lt::platform
