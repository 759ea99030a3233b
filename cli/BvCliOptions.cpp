// Option parsing shared by the commands; see BvCliOptions.h.
#include "BvCliOptions.h"

#include <charconv>

#include "CvTechniques.h"

namespace bvcli {

TOptions ParseOptions(const std::vector<std::string>& Args, std::size_t First,
                      const std::vector<std::string>& ValueNames,
                      const std::vector<std::string>& FlagNames) {
    TOptions options;
    for (std::size_t i = First; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
            continue;
        }
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            options.Positional.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (std::find(FlagNames.begin(), FlagNames.end(), name) != FlagNames.end()) {
            if (value) {
                throw EUsage("option " + name + " takes no value");
            }
            options.Flags.push_back(name);
        } else if (std::find(ValueNames.begin(), ValueNames.end(), name) != ValueNames.end()) {
            if (!value) {
                if (i + 1 >= Args.size()) {
                    throw EUsage("option " + name + " needs a value");
                }
                value = Args[++i];
            }
            options.Values.emplace_back(name, *value);
        } else {
            throw EUsage("unknown option " + name);
        }
    }
    return options;
}

std::uint64_t ParseNumber(const std::string& Name, const std::string& Text, std::uint64_t Min,
                          std::uint64_t Max) {
    std::uint64_t value = 0;
    const char* end = Text.data() + Text.size();
    const auto [ptr, ec] = std::from_chars(Text.data(), end, value);
    if (Text.empty() || ec != std::errc() || ptr != end || value < Min || value > Max) {
        throw EUsage(Name + " must be a whole number from " + std::to_string(Min) + " to " +
                     std::to_string(Max) + ", not '" + Text + "'");
    }
    return value;
}

TCvDifficulty ParseLevel(const std::string& Text) {
    static const char* const names[] = {"very-easy", "easy", "medium", "hard", "very-hard"};
    for (int i = 0; i < 5; ++i) {
        if (Text == names[i]) {
            return static_cast<TCvDifficulty>(i);
        }
    }
    throw EUsage("--level must be very-easy, easy, medium, hard or very-hard, not '" + Text + "'");
}

int ParseRating(const std::string& Name, const std::string& Text) {
    const auto dot = Text.find('.');
    const std::string whole = Text.substr(0, dot);
    const std::string tenth = dot == std::string::npos ? "0" : Text.substr(dot + 1);
    const auto digits = [](const std::string& Part, std::size_t MaxSize) {
        return !Part.empty() && Part.size() <= MaxSize &&
               std::all_of(Part.begin(), Part.end(),
                           [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    if (!digits(whole, 2) || !digits(tenth, 1)) {
        throw EUsage(Name + " must be a rating from 0.0 to 10.0 such as 4.2, not '" + Text + "'");
    }
    const int value = std::stoi(whole) * 10 + std::stoi(tenth);
    if (value > CvTechniqueRating(tqBeyond)) {
        throw EUsage(Name + " must be a rating from 0.0 to 10.0 such as 4.2, not '" + Text + "'");
    }
    return value;
}

std::string RatingText(int Tenths) {
    return std::to_string(Tenths / 10) + "." + std::to_string(Tenths % 10);
}
}  // namespace bvcli
