// Option parsing shared by bvsudoku-cli's commands. Usage errors raise
// EUsage, which the tool reports with exit status 2.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CvSudokuTypes.h"

namespace bvcli {

class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TOptions {
    std::vector<std::string> Positional;
    std::vector<std::pair<std::string, std::string>> Values;
    std::vector<std::string> Flags;
    bool Help = false;

    std::optional<std::string> Value(const std::string& Name) const {
        std::optional<std::string> result;
        for (const auto& [name, value] : Values) {
            if (name == Name) {
                result = value;
            }
        }
        return result;
    }
    bool Flag(const std::string& Name) const {
        return std::find(Flags.begin(), Flags.end(), Name) != Flags.end();
    }
};

// Splits Args from First on into positional arguments, flags and options
// with a value ("--name value" or "--name=value"); anything else is a usage
// error. "--help" and "-h" set Help.
TOptions ParseOptions(const std::vector<std::string>& Args, std::size_t First,
                      const std::vector<std::string>& ValueNames,
                      const std::vector<std::string>& FlagNames);
// A whole number in Min..Max; Name is the option named in the error.
std::uint64_t ParseNumber(const std::string& Name, const std::string& Text, std::uint64_t Min,
                          std::uint64_t Max);
// very-easy, easy, medium, hard or very-hard.
TCvDifficulty ParseLevel(const std::string& Text);
// A rating on the command line ("4", "4.2") in tenths, 0.0 to 10.0.
int ParseRating(const std::string& Name, const std::string& Text);
// Tenths as "4.2".
std::string RatingText(int Tenths);

}  // namespace bvcli
