// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Grammar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

// The command of the grammar a line is, "move" or "put" and the words of a row, in UTF-16 or in
// UTF-8: found with a few comparisons of whole numbers rather than of characters, since the
// tools, the route and Show Commands ask it of every line of a long script. The index is made as
// the program is built.

namespace CommandIndex {

// Four characters as one number, the first in the lowest bits, so that they are compared in one
// step. The same for UTF-16 and for UTF-8, as every word of a command is ASCII.
template <typename Char> constexpr uint64_t Key(std::string_view word) {
    uint64_t key = 0;
    for (size_t k = 0; k < word.size(); ++k)
        key |= uint64_t(uint8_t(word[k])) << (8 * sizeof(Char) * k);
    return key;
}

// The four characters from `c` as Key makes them; the compiler joins the reads into one load.
template <typename Char> [[gnu::always_inline]] inline uint64_t Load(const Char* c) {
    constexpr int bits = 8 * sizeof(Char);
    const auto at = [c](int k) { return uint64_t(std::make_unsigned_t<Char>(c[k])); };
    return at(0) | at(1) << bits | at(2) << 2 * bits | at(3) << 3 * bits;
}

// A line is read four characters at a time: its first four, its verb's, then its last four,
// hashed with its length into a slot, and the fours after the first, which with the last four
// cover every character.
inline constexpr qsizetype ShortestLine = qsizetype(PutWord.size()) + 1;
inline constexpr qsizetype LongestLine = qsizetype(MoveWord.size()) + MostWords;
static_assert(ShortestLine > 4 && LongestLine <= 16);

// A command, "move" or "put" with the words of a row after it, and the characters it is made of
// after its first four, which are its verb's: in 32 bytes, so that a line reads one half of a
// cache line.
struct alignas(32) Slot {
    uint64_t lastFour = 0;
    uint64_t chunks[2] = {}; // from the fifth character on
    int8_t size = 0;         // no command is empty, so an empty slot matches nothing
    int8_t row = -1;
    StepKind kind = StepKind::Move;
    signed char x = 0, y = 0, z = 0;
};
static_assert(sizeof(Slot) == 32);
// Room enough that a multiplier parting every form is found in a few tries, within the steps a
// compiler takes to work out a constant.
inline constexpr int SlotBits = 8;
inline constexpr int CommandForms = 2 * CommandCount; // each row with "move" and with "put"
static_assert(CommandForms < (1 << SlotBits) / 2);

constexpr uint32_t SlotOf(uint64_t lastFour, qsizetype size, uint64_t multiplier) {
    return uint32_t(((lastFour ^ uint64_t(size) << 60) * multiplier) >> (64 - SlotBits));
}

// The characters of form `form`: a row's line, or the same with "put" for "move".
struct Form {
    std::array<char, LongestLine> chars{};
    qsizetype size = 0;
};
constexpr Form FormOf(int form) {
    const int row = form % CommandCount;
    const std::string_view verb = form < CommandCount ? MoveWord : PutWord;
    const std::string_view words = Commands[row].line.substr(MoveWord.size());
    Form made;
    std::copy(verb.begin(), verb.end(), made.chars.begin());
    std::copy(words.begin(), words.end(), made.chars.begin() + verb.size());
    made.size = qsizetype(verb.size() + words.size());
    return made;
}
template <typename Char> constexpr uint64_t LastFourOf(const Form& form) {
    return Key<Char>(std::string_view(form.chars.data() + form.size - 4, 4));
}

// A multiplier that gives every form a slot of its own.
template <typename Char> constexpr uint64_t Multiplier() {
    uint64_t multiplier = 0x9E3779B97F4A7C15;
    for (int tries = 0; tries < 1000; ++tries) {
        std::array<bool, 1 << SlotBits> taken{};
        bool apart = true;
        for (int form = 0; form < CommandForms && apart; ++form) {
            const Form chars = FormOf(form);
            const uint32_t slot = SlotOf(LastFourOf<Char>(chars), chars.size, multiplier);
            apart = !taken[slot];
            taken[slot] = true;
        }
        if (apart)
            return multiplier;
        multiplier = (multiplier * 6364136223846793005ULL + 1442695040888963407ULL) | 1;
    }
    return 0;
}
template <typename Char> inline constexpr uint64_t MultiplierOf = Multiplier<Char>();
// The first four characters of a command: "move", or "put " and no more.
template <typename Char> inline constexpr uint64_t MoveKey = Key<Char>(MoveWord.substr(0, 4));
template <typename Char> inline constexpr uint64_t PutKey = Key<Char>(PutWord.substr(0, 4));
static_assert(PutWord.size() == 4);
static_assert(MultiplierOf<char> != 0 && MultiplierOf<char16_t> != 0);

template <typename Char> constexpr std::array<Slot, 1 << SlotBits> Slots() {
    std::array<Slot, 1 << SlotBits> made{};
    for (int form = 0; form < CommandForms; ++form) {
        const Form chars = FormOf(form);
        const std::string_view text(chars.chars.data(), size_t(chars.size));
        const int row = form % CommandCount;
        const Command& command = Commands[row];
        Slot& slot = made[SlotOf(LastFourOf<Char>(chars), chars.size, MultiplierOf<Char>)];
        slot.lastFour = LastFourOf<Char>(chars);
        slot.size = int8_t(chars.size);
        for (size_t chunk = 0; chunk < 2; ++chunk)
            slot.chunks[chunk] = Key<Char>(text.substr(std::min(text.size(), 4 * chunk + 4), 4));
        slot.row = int8_t(row);
        slot.kind = form >= CommandCount          ? StepKind::Put
                    : command.gait == Gait::Sneak ? StepKind::Sneak
                                                  : StepKind::Move;
        slot.x = command.x;
        slot.y = command.y;
        slot.z = command.z;
    }
    return made;
}
// Hidden, as are the tables below, so that a shared library reads them without looking up where
// they are. A Windows DLL binds nothing it does not import, so there they are as they are.
#ifdef _WIN32
#define VELKAR_TABLE_HIDDEN
#else
#define VELKAR_TABLE_HIDDEN [[gnu::visibility("hidden")]]
#endif
template <typename Char>
inline constexpr std::array<Slot, 1 << SlotBits> SlotsOf VELKAR_TABLE_HIDDEN = Slots<Char>();

// Each row's line in the characters of the text, to be handed on as it is.
template <typename Char> struct Spelling {
    std::array<Char, LongestLine> chars{};
    qsizetype size = 0;
};
template <typename Char> constexpr std::array<Spelling<Char>, CommandCount> Spellings() {
    std::array<Spelling<Char>, CommandCount> spellings{};
    for (int row = 0; row < CommandCount; ++row) {
        const std::string_view line = Commands[row].line;
        std::copy(line.begin(), line.end(), spellings[size_t(row)].chars.begin());
        spellings[size_t(row)].size = qsizetype(line.size());
    }
    return spellings;
}
template <typename Char> inline constexpr auto SpellingsOf VELKAR_TABLE_HIDDEN = Spellings<Char>();

constexpr std::array<int, CommandCount> Backs() {
    std::array<int, CommandCount> backs{};
    for (int row = 0; row < CommandCount; ++row)
        backs[size_t(row)] = RowOfLine(Commands[row].back);
    return backs;
}
inline constexpr std::array<int, CommandCount> BacksOf VELKAR_TABLE_HIDDEN = Backs();

} // namespace CommandIndex

using CommandForm = CommandIndex::Slot;

// The command the line is, "move" or "put" and the words of a row; null when it is none.
template <typename Char>
[[gnu::always_inline]] inline const CommandForm* FindCommand(const Char* line, qsizetype size) {
    using namespace CommandIndex;
    if (size < ShortestLine || size > LongestLine)
        return nullptr;
    const uint64_t verb = Load(line);
    const bool put = verb == PutKey<Char>;
    if (!put && verb != MoveKey<Char>)
        return nullptr;
    const uint64_t lastFour = Load(line + size - 4);
    const Slot& slot = SlotsOf<Char>[SlotOf(lastFour, size, MultiplierOf<Char>)];
    if (slot.lastFour != lastFour || slot.size != size || (slot.kind == StepKind::Put) != put)
        return nullptr;
    if (size > 8 && Load(line + 4) != slot.chunks[0])
        return nullptr;
    if (size > 12 && Load(line + 8) != slot.chunks[1])
        return nullptr;
    return &slot;
}

// The row of a line of the grammar, with "move", or -1.
template <typename Char>
[[gnu::always_inline]] inline int RowOfCommand(const Char* line, qsizetype size) {
    const CommandForm* form = FindCommand(line, size);
    return form && form->kind != StepKind::Put ? form->row : -1;
}

// A row's line in the characters of the text, and the row of its way back.
template <typename Char> std::basic_string_view<Char> SpelledLine(int row) {
    const auto& spelling = CommandIndex::SpellingsOf<Char>[size_t(row)];
    return {spelling.chars.data(), size_t(spelling.size)};
}
constexpr int BackRow(int row) { return CommandIndex::BacksOf[size_t(row)]; }
