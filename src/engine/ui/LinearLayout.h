#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/ui/LayoutGroup.h"

namespace mw {

/// Children side by side along one axis, first child at the left of a row or the top of a column.
class LinearLayout : public LayoutGroup {
public:
    Vec2 Preferred() const override;
    void Arrange(const Rect& own) override;

    BOOST_DESCRIBE_CLASS(LinearLayout, (LayoutGroup), (), (), ())

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    int axis_;  // 0 for a row, 1 for a column
};

class Row : public LinearLayout {
public:
    Row() : LinearLayout(0) {}
    std::string_view TypeName() const override { return "Row"; }
    BOOST_DESCRIBE_CLASS(Row, (LinearLayout), (), (), ())
};

class Column : public LinearLayout {
public:
    Column() : LinearLayout(1) { childAlignment = {0.5f, 1}; }
    std::string_view TypeName() const override { return "Column"; }
    BOOST_DESCRIBE_CLASS(Column, (LinearLayout), (), (), ())
};

}  // namespace mw
