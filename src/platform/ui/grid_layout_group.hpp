#pragma once
// Children in cells of `cellSize`, filled row by row (or column by column) from a corner; the
// number of columns follows from the width unless fixed by the constraint.
#include "platform/ui/layout_group.hpp"

namespace lt::platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis, LayoutSizes& out) const override;
    void SetLayout(int axis) override;

    // Columns and rows the children take at the current size.
    void CellCounts(int childCount, int& columns, int& rows) const;
};

}  // namespace lt::platform
