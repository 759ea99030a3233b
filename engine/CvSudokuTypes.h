// Basic types of the puzzle model: enumerations, the small number lists a cell
// carries, and the cell record itself.
//
// A cell's lists are stored inline so that a grid of 81 cells can be copied
// without touching the heap: the backtracking solver copies whole grids for
// every guess level.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "CvGridUnits.h"

enum TCvSudokuState : std::uint8_t { ssNone, ssSetup, ssLoad, ssGeneration, ssUserSolution };

enum TCvDifficulty : std::uint8_t { dlVeryEasy, dlEasy, dlMedium, dlHard, dlVeryHard };

// "Very Easy" .. "Very Hard", the levels' names as players read them; an
// empty text for a value outside the five (a puzzle without a level).
const char* CvDifficultyName(int Level);

// Raised by the logical solver for each number it places; a handler may set
// bContinue to false to stop the solver at once.
using TCvNumberDiscoveredEvent =
    std::function<void(int nRow, int nCol, int nNumber, bool& bContinue)>;

// An ordered list of small integers (a cell's pencil marks). Marks that are
// only edited through ToggleMark stay ascending and unique, so at most the ten
// values 0..9 can be in it.
class TCvNumberList {
public:
    static constexpr int Capacity = 10;

    int Count() const { return FCount; }
    bool Empty() const { return FCount == 0; }
    int operator[](int Index) const { return FItems[static_cast<std::size_t>(Index)]; }

    // Appends; a list that is already full ignores the value.
    void Add(int Value) {
        if (FCount < Capacity) {
            FItems[FCount++] = static_cast<std::int8_t>(Value);
        }
    }
    void Insert(int Index, int Value);
    void Delete(int Index);
    int IndexOf(int Value) const;
    bool Contains(int Value) const { return IndexOf(Value) >= 0; }
    // Deletes the first occurrence of Value; true when one was there.
    bool Remove(int Value);
    void Clear() { FCount = 0; }

    const std::int8_t* begin() const { return FItems.data(); }
    const std::int8_t* end() const { return FItems.data() + FCount; }

    friend bool operator==(const TCvNumberList& A, const TCvNumberList& B);

private:
    std::array<std::int8_t, Capacity> FItems{};
    std::uint8_t FCount = 0;
};

// A set of the numbers 1..9 as nine bits; bit n-1 stands for number n. A
// cell's possibles use it (they are always ascending and unique, because the
// candidate techniques only delete, so the set represents the list exactly),
// and so does the model's record of the numbers placed in all nine cells.
// Index access and iteration walk the set bits in ascending order.
class TCvNumberSet {
public:
    static constexpr std::uint16_t AllNumbers = 0x1FF;

    // Walks the set bits, lowest first; the value is the number.
    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = int;

        TIterator() = default;
        explicit TIterator(std::uint16_t Rest) : FRest(Rest) {}
        int operator*() const { return std::countr_zero(FRest) + 1; }
        TIterator& operator++() {
            FRest = static_cast<std::uint16_t>(FRest & (FRest - 1));
            return *this;
        }
        TIterator operator++(int) {
            TIterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(TIterator A, TIterator B) { return A.FRest == B.FRest; }

    private:
        std::uint16_t FRest = 0;
    };

    TCvNumberSet() = default;
    explicit TCvNumberSet(std::uint16_t Mask) : FMask(Mask) {}

    std::uint16_t Mask() const { return FMask; }
    int Count() const { return cvgrid::BitCount(FMask); }
    bool Empty() const { return FMask == 0; }
    bool Contains(int Number) const {
        return Number >= 1 && Number <= 9 && (FMask & Bit(Number)) != 0;
    }
    // The Index-th number in ascending order (0-based); 0 when out of range.
    int operator[](int Index) const;
    void Add(int Number) {
        if (Number >= 1 && Number <= 9) {
            FMask = static_cast<std::uint16_t>(FMask | Bit(Number));
        }
    }
    // Deletes Number; true when it was there.
    bool Remove(int Number) {
        if (!Contains(Number)) {
            return false;
        }
        FMask = static_cast<std::uint16_t>(FMask & ~Bit(Number));
        return true;
    }
    void Clear() { FMask = 0; }

    TIterator begin() const { return TIterator(FMask); }
    TIterator end() const { return TIterator(0); }

    static std::uint16_t Bit(int Number) { return static_cast<std::uint16_t>(1u << (Number - 1)); }

    friend bool operator==(TCvNumberSet A, TCvNumberSet B) { return A.FMask == B.FMask; }

private:
    std::uint16_t FMask = 0;
};

// The name the candidate code gives the set: a cell's possible numbers.
using TCvPossibleSet = TCvNumberSet;

// Who put a cell's number there; the values are the digits a puzzle file
// stores. A file may carry any digit in that place, and the loader keeps
// 3..9 as read, so that saving writes such a file back unchanged. Those
// values are well defined here (an enumeration with a fixed underlying type
// holds every value of that type). A cell that has one is neither a given
// nor the program's, so the rules, the view and the printout treat it as the
// player's.
enum class TCvOrigin : std::uint8_t { Given = 0, Player = 1, Program = 2 };

// One cell of the grid. Row and Col are set when the model creates the cell.
class TCvCellData {
public:
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    std::int32_t Number = 0;      // 0 = empty
    std::int32_t UndoNumber = 0;  // what Undo took out, Redo puts back
    std::int32_t Solution = 0;    // 0 = none stored
    std::int32_t MoveNo = 0;      // move number of the last write through SetNumber
    TCvOrigin Origin = TCvOrigin::Given;
    TCvNumberList Marks;
    TCvPossibleSet Possibles;
    std::vector<std::int32_t> RectCells;  // generator bookkeeping
    std::int32_t RectCount = 0;
    bool Hinted = false;

    // The per-cell step of Assign: everything except RectCells, RectCount
    // and Hinted.
    void CopyFrom(const TCvCellData& Source) {
        Row = Source.Row;
        Col = Source.Col;
        Number = Source.Number;
        UndoNumber = Source.UndoNumber;
        Solution = Source.Solution;
        MoveNo = Source.MoveNo;
        Origin = Source.Origin;
        Marks = Source.Marks;
        Possibles = Source.Possibles;
    }
};
