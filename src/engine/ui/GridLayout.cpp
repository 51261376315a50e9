/*
 * Places children in equal cells, row by row from the top left. Arrange takes the column count
 * from the width it is given, measures the block of cells, aligns it in the padded room and hands
 * each child its cell. Preferred knows no width, so with columns at 0 it asks for all children in
 * a single row.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mw {

MW_REGISTER_COMPONENT(GridLayout);

int GridLayout::ColumnsFor(float width, std::size_t count) const {
    if (columns > 0) return columns;
    // Cells have one gap fewer than their number, so one gap is added before dividing: a width of
    // 1000 with cells of 200 and gaps of 20 gives 1020 / 220, so 4 columns.
    const float room = width - padding.x - padding.y + cellSpacing.x;
    const int fitting = static_cast<int>(std::floor(room / (cellSize.x + cellSpacing.x)));
    // A width too narrow for one cell still gets a column, which also keeps the divisions by the
    // column count valid.
    return std::clamp(fitting, 1, std::max(1, static_cast<int>(count)));
}

Vec2 GridLayout::Preferred() const {
    const auto count = Placed().size();
    if (count == 0) return {padding.x + padding.y, padding.z + padding.w};
    const int across = columns > 0 ? columns : static_cast<int>(count);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int down = static_cast<int>((count + across - 1) / across);
    const auto span = [](int cells, float cell, float gap) { return static_cast<float>(cells) * (cell + gap) - gap; };
    return {span(std::min<int>(across, static_cast<int>(count)), cellSize.x, cellSpacing.x) + padding.x + padding.y,
            span(down, cellSize.y, cellSpacing.y) + padding.z + padding.w};
}

void GridLayout::Arrange(const Rect& own) {
    const auto& children = Placed();
    if (children.empty()) return;
    const int across = ColumnsFor(own.Size().x, children.size());
    // With fewer children than columns, only the filled columns count, so a short single row is
    // aligned by its real width.
    const int used = std::min<int>(across, static_cast<int>(children.size()));
    const int down = static_cast<int>((children.size() + across - 1) / across);
    const Vec2 block{static_cast<float>(used) * (cellSize.x + cellSpacing.x) - cellSpacing.x,
                     static_cast<float>(down) * (cellSize.y + cellSpacing.y) - cellSpacing.y};
    const Vec2 room{own.Size().x - padding.x - padding.y, own.Size().y - padding.z - padding.w};
    // A block larger than the room gets no free space, so it starts at the top left padding and
    // runs over to the right and below.
    const Vec2 free = glm::max(room - block, Vec2(0));
    // With y up, an alignment of 1 keeps the block at the top and 0 lowers it by all the free
    // height.
    const Vec2 topLeft{own.min.x + padding.x + free.x * childAlignment.x,
                       own.max.y - padding.z - free.y * (1 - childAlignment.y)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % across;
        const int row = static_cast<int>(i) / across;
        // The corner is the cell's lower left, hence one cell height below the top of its row.
        const Vec2 min{topLeft.x + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
                       topLeft.y - static_cast<float>(row) * (cellSize.y + cellSpacing.y) - cellSize.y};
        children[i]->GetComponent<RectTransform>()->PlaceAt(own, {min, min + cellSize});
    }
}

}  // namespace mw
