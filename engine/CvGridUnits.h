// The 27 units of the grid (rows, columns, regions) as tables of cell
// indices, for the fast paths that work on a grid as 81 numbers row by row
// (index = (Row - 1) * 9 + (Col - 1)).
//
// Units 0..8 are the rows, 9..17 the columns, 18..26 the regions band by band
// (rows 1-3 first, left region first), each region's cells row by row. This is
// also the order in which the identical-set sweep visits them.
#pragma once

#include <array>
#include <cstdint>

namespace cvgrid {

using TUnit = std::array<std::uint8_t, 9>;

constexpr std::array<TUnit, 27> MakeUnits() {
    std::array<TUnit, 27> units{};
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            units[i][j] = static_cast<std::uint8_t>(i * 9 + j);
            units[9 + i][j] = static_cast<std::uint8_t>(j * 9 + i);
            units[18 + i][j] =
                static_cast<std::uint8_t>(((i / 3) * 3 + j / 3) * 9 + (i % 3) * 3 + j % 3);
        }
    }
    return units;
}

inline constexpr std::array<TUnit, 27> Units = MakeUnits();

}  // namespace cvgrid
