// The cells in which two deployments differ: what veldra-cli diff lists and
// what the editor's comparison outlines.
#pragma once

#include <cstdint>
#include <vector>

#include "deploy/DeploymentText.h"

namespace veldra {

struct CellDifference {
    int column = 0;  // counted from 0
    int row = 0;
    std::uint8_t a = 0;  // the first deployment's value
    std::uint8_t b = 0;  // the second's
};

// Every cell of the 25 x 25 grid whose values differ, row by row from the
// top, each row from the left: the order in which the grid is read, as
// show prints it. The whole grid is compared, whatever the maps' extents,
// since cells outside an extent are saved back as they are too.
std::vector<CellDifference> DiffDeployments(const DeploymentBytes& a, const DeploymentBytes& b);

}  // namespace veldra
