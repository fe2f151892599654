// The words that the analysis pass and the Turbo Pascal output recognise. They are entered as
// plain identifiers before anything is read, in this order, so that they have the name numbers
// 1 .. 32; ranges of these numbers are tested, so the order matters.
#pragma once

#include <array>
#include <string_view>

namespace zuv::progen {

inline constexpr int kWordTpIfdef = 1;
inline constexpr int kWordTpElse = 2;
inline constexpr int kWordTpEndif = 3;
inline constexpr int kWordTpSplit = 4;
inline constexpr int kWordTpJoin = 5;
inline constexpr int kWordTpUnit = 6;
inline constexpr int kWordTpBody = 7;
inline constexpr int kWordTpMain = 8;
inline constexpr int kWordTpAuto = 9;
inline constexpr int kWordTpImp = 10;
inline constexpr int kWordTpInt = 11;
inline constexpr int kWordInterface = 12;
inline constexpr int kWordImplementation = 13;
inline constexpr int kWordUses = 14;
inline constexpr int kWordUnit = 15;
inline constexpr int kWordProgram = 16;
inline constexpr int kWordFunction = 17;
inline constexpr int kWordProcedure = 18;
inline constexpr int kWordConstructor = 19;
inline constexpr int kWordDestructor = 20;
inline constexpr int kWordForward = 21;
inline constexpr int kWordExternal = 22;
inline constexpr int kWordNear = 23;
inline constexpr int kWordFar = 24;
inline constexpr int kWordInline = 25;
inline constexpr int kWordBegin = 26;
inline constexpr int kWordAsm = 27;
inline constexpr int kWordObject = 28;
inline constexpr int kWordRecord = 29;
inline constexpr int kWordCase = 30;
inline constexpr int kWordEnd = 31;
inline constexpr int kWordVar = 32;

inline constexpr std::array<std::string_view, 32> kOutputKeywords = {
    "TP_ifdef", "TP_else",   "TP_endif",       "TP_split",    "TP_join",
    "TP_unit",  "TP_body",   "TP_main",        "TP_auto",     "TP_imp",
    "TP_int",   "interface", "implementation", "uses",        "unit",
    "program",  "function",  "procedure",      "constructor", "destructor",
    "forward",  "External",  "Near",           "Far",         "Inline",
    "begin",    "asm",       "object",         "record",      "case",
    "end",      "var"};

}  // namespace zuv::progen
