#pragma once

/// The range of level numbers the game plays. A level set repeats its main levels without end, so
/// the bound is not the set's size but one far beyond any player's reach that keeps arithmetic on
/// a level number clear of the int range. Numbers from outside (the command line, the saved
/// progress, a level request) are checked against it where they enter.
struct LevelNumbers {
    static constexpr int First = 1;
    static constexpr int Last = 1'000'000;

    static constexpr bool Contains(int levelNumber) { return levelNumber >= First && levelNumber <= Last; }
    /// The level after `levelNumber`; the last number is followed by itself.
    static constexpr int Next(int levelNumber) {
        return levelNumber < First ? First : levelNumber < Last ? levelNumber + 1 : Last;
    }
};
