#pragma once

#include <vector>

#include "Plan.h"

namespace cities {

/// One stretch of road between two junctions of the city's streets.
struct RoadPiece {
    enum class Kind {
        Street,    // the 50 m along a block
        Median,    // across a boulevard's median
        Bridge,    // over a river
        Rails,     // over a railway
        Diagonal,  // across a block, corner to corner
    };
    Kind kind = Kind::Street;
    int from = 0, to = 0;  // junctions
    Vec3f middle;
    bool alongX = false;  // runs east-west
    float yaw = 0;        // the direction it runs in, for a diagonal road; 0 or 90 on the grid
    float length = 0;     // kerb to kerb between its junctions
    bool closed = false;  // paved for people, no cars
    bool tram = false;
    const PlanTransit* transit = nullptr;
};

/// The roads of a plan: every junction on land and the pieces that join them, in a fixed order.
class Streets {
public:
    explicit Streets(const Plan& plan);

    const std::vector<Vec3f>& junctions() const { return junctions_; }
    const std::vector<RoadPiece>& pieces() const { return pieces_; }
    /// The piece whose middle is `at`; none when no road runs there.
    const RoadPiece* PieceAt(Vec3f at) const;
    /// The junctions that cars reach from the first one that an open road touches; empty without roads.
    std::vector<bool> Reached() const;

private:
    void Along(const Plan& plan, bool alongX);
    void Diagonals(const Plan& plan);
    int JunctionAt(Vec3f at) const;

    std::vector<Vec3f> junctions_;
    std::vector<RoadPiece> pieces_;
};

}  // namespace cities
