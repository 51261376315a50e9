#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/ui/LayoutGroup.h"

namespace mw {

/// Children side by side along one axis, first child at the left of a row or the top of a column. RowLayout and
/// ColumnLayout, below, are this class with its axis fixed, and the names that screens use.
class LinearLayout : public LayoutGroup {
public:
    /// Along the axis the children share the room equally, whatever sizes they have of their own.
    bool evenShares = false;
    /// With even shares, the part of the room a child alone takes, placed by the alignment: a single button of a row
    /// stays the same width whichever popup it is in, instead of stretching from edge to edge.
    float loneShare = 1;

    Vec2 Preferred() const override;
    void Arrange(const Rect& own) override;

    BOOST_DESCRIBE_CLASS(LinearLayout, (LayoutGroup), (evenShares, loneShare), (), ())

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    int axis_;                  // 0 for a row, 1 for a column
    std::vector<float> sizes_;  // each child's share along the axis, kept from one layout to the next
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
    std::string_view TypeName() const override { return "RowLayout"; }
    BOOST_DESCRIBE_CLASS(RowLayout, (LinearLayout), (), (), ())
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) { childAlignment = {0.5f, 1}; }
    std::string_view TypeName() const override { return "ColumnLayout"; }
    BOOST_DESCRIBE_CLASS(ColumnLayout, (LinearLayout), (), (), ())
};

}  // namespace mw
