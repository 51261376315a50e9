#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// What an inhabitant is: an ordinary civilian, a professional of a department, a quest figure, a minion or Santa.
enum class PeopleType {
    UNDEFINED = 1,
    CIVIL = 2,
    DOCTOR = 3,
    WORKER = 4,
    POLICE = 5,
    NURSE = 6,
    FARMER = 7,
    BUTCHER = 8,
    NUN = 9,
    BANDIT = 10,
    MARATHONRUNNER = 11,
    MINION_BUILDER = 14,
    MINION_GARDENER = 15,
    SANTA = 16,
};
BOOST_DESCRIBE_ENUM(PeopleType, UNDEFINED, CIVIL, DOCTOR, WORKER, POLICE, NURSE, FARMER, BUTCHER, NUN, BANDIT,
                    MARATHONRUNNER, MINION_BUILDER, MINION_GARDENER, SANTA)

}  // namespace Vornhollow
