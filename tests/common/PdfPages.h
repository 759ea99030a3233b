// Reading a PDF file the way the tests need it, without a PDF library: the
// number of page objects and the paper size. Qt's writer keeps the page
// dictionaries uncompressed, so plain text search finds them.
#pragma once

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

inline std::string BVReadFileBytes(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Page objects: "/Type /Page" but not the page tree's "/Type /Pages".
inline int BVPdfPageCount(const std::string& Pdf) {
    int count = 0;
    const std::string key = "/Type /Page";
    for (auto at = Pdf.find(key); at != std::string::npos; at = Pdf.find(key, at + 1)) {
        const auto next = at + key.size();
        if (next >= Pdf.size() || Pdf[next] != 's') {
            ++count;
        }
    }
    return count;
}

// The first page's paper as "W x H" in whole points, e.g. "595 x 842" for A4.
inline std::string BVPdfPaper(const std::string& Pdf) {
    static const std::regex box(R"(/MediaBox \[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::smatch match;
    if (!std::regex_search(Pdf, match, box)) {
        return {};
    }
    return std::to_string(static_cast<int>(std::stod(match[1]) + 0.5)) + " x " +
           std::to_string(static_cast<int>(std::stod(match[2]) + 0.5));
}
