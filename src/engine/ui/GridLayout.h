#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/ui/LayoutGroup.h"

namespace mw {

/// Children in cells of one size, filling rows from the top left; `columns` 0 fits as many as the width takes.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{200, 200};
    Vec2 cellSpacing{0, 0};
    int columns = 0;

    std::string_view TypeName() const override { return "GridLayout"; }
    Vec2 Preferred() const override;
    void Arrange(const Rect& own) override;

    BOOST_DESCRIBE_CLASS(GridLayout, (LayoutGroup), (cellSize, cellSpacing, columns), (), ())

private:
    int ColumnsFor(float width, std::size_t count) const;
};

}  // namespace mw
